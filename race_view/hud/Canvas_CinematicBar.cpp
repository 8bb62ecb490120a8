/*
 * Slides two bars between the canvas edge and one bar height beyond it, driven by one progress
 * value from 0 (out) to 1 (in). Set_TargetState picks the direction and hooks Step to the HUD's
 * static step event; Step unhooks itself once the value reaches its end. A new target in mid-slide
 * turns the bars around from where they are.
 */
#include "race_view/hud/Canvas_CinematicBar.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "race_view/hud/HudTools.h"
#include "race_view/hud/RaceHud_Manager.h"

ENGINE_REGISTER_AS(engine::Component, Canvas_CinematicBar, "Canvas_CinematicBar")

void Canvas_CinematicBar::Fields(engine::FieldVisitor& v) {
    v("canvasGroup", canvasGroup);
    v("upperFade", upperFade);
    v("lowerFade", lowerFade);
    v("canvasRect", canvasRect);
}

void Canvas_CinematicBar::SetY(const engine::Handle<engine::ui::RectTransform>& rt, float y) {
    if (!rt) return;
    rt->anchoredPosition = {0, y};
    rt->Apply();
}

float Canvas_CinematicBar::Return_CanvasHeight(bool upper) const {
    const float half = Height(canvasRect) / 2;
    return upper ? half : -half;
}

float Canvas_CinematicBar::Return_Target(bool upper, float barHeight, bool hidden) const {
    return Return_CanvasHeight(upper) + (hidden ? (upper ? barHeight : -barHeight) : 0);
}

engine::Vector3 Canvas_CinematicBar::Return_Vector3(bool upper, float barHeight, bool hidden) const {
    return {0, Return_Target(upper, barHeight, hidden), 0};
}

void Canvas_CinematicBar::Set_TargetState(bool state, bool instant) {
    targetState = state;
    if (instant) {
        // This leaves lerpValue alone, and the next Step recomputes both positions from it. With
        // state true and lerpValue 0 the bars begin outside and slide in.
        const float h = Height(canvasRect) / 2;
        SetY(upperFade, h + (state ? Height(upperFade) : 0));
        SetY(lowerFade, -h - (state ? Height(lowerFade) : 0));
    }
    OnActivate();
}

void Canvas_CinematicBar::OnActivate() {
    if (isEnabled) return;
    isEnabled = true;
    hud::SetAlpha(canvasGroup, 1);
    RaceHud_Manager::stepAction.Add(this, &Canvas_CinematicBar::Step);
}

void Canvas_CinematicBar::OnDeactivate() {
    if (!isEnabled) return;
    isEnabled = false;
    hud::SetAlpha(canvasGroup, targetState ? 1 : 0);
    // Destruction comes through here too, so the static event keeps no call into a destroyed
    // component.
    RaceHud_Manager::stepAction.Remove(this, &Canvas_CinematicBar::Step);
}

void Canvas_CinematicBar::Step() {
    const float d = SLIDE_SPEED * hud::RealDelta();
    lerpValue = hud::Clamp01(targetState ? lerpValue + d : lerpValue - d);
    const float h = Height(canvasRect) / 2;
    const float up = Height(upperFade), low = Height(lowerFade);
    // With a canvas 1080 high and a bar of 100, the upper y is 640 at progress 0, 590 at 0.5 and
    // 540 at 1.
    SetY(upperFade, h + up - up * lerpValue);
    SetY(lowerFade, -h - low + low * lerpValue);
    if ((targetState && lerpValue >= 1) || (!targetState && lerpValue <= 0)) OnDeactivate();
}
