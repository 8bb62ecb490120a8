/*
 * Fades the indicator in and out through one canvas group and pulses an aura through another.
 * Approach calls set the flag, icon and position, while Step does the fading, so the end of an
 * approach shows as a fade-out and not as a cut.
 */
#include "race_view/hud/RaceData_ApproachIndicator.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/hud/HudTools.h"

ENGINE_REGISTER_AS(engine::Component, RaceData_ApproachIndicator, "RaceData_ApproachIndicator")

void RaceData_ApproachIndicator::Fields(engine::FieldVisitor& v) {
    v("canvasGroup", canvasGroup);
    v("auraCanvasGroup", auraCanvasGroup);
    v("indicatorRectTransform", indicatorRectTransform);
    v("elementImage", elementImage);
    v("alphaSpeed", alphaSpeed);
}

void RaceData_ApproachIndicator::Initialize(bool _mirror) {
    carApproaching = false;
    hud::SetAlpha(canvasGroup, 0);
    mirror = _mirror;
}

void RaceData_ApproachIndicator::Reset_Animation() {
    alphaValue = 0;
    rising = false;
    hud::ShowIcon(elementImage, nullptr);
}

void RaceData_ApproachIndicator::OnCarApproach(float offset, const std::string& element) {
    if (!carApproaching) Reset_Animation();
    carApproaching = true;
    // The icon was cleared when the approach began, so it is looked up once and then kept; a
    // lookup that gave nothing is tried again on the next report.
    if (elementImage && !elementImage->sprite())
        hud::ShowIcon(elementImage, Return_ElementSprite ? Return_ElementSprite(element) : nullptr);
    if (engine::ui::RectTransform* rt = indicatorRectTransform.get()) {
        // An offset of 2 slides to 100, or to -100 when mirrored.
        rt->anchoredPosition.x = offset * OFFSET_SCALE * (mirror ? -1.0f : 1.0f);
        rt->Apply();
    }
}

void RaceData_ApproachIndicator::Step() {
    const float dt = engine::Time::deltaTime();
    if (carApproaching) {
        if (rising) {
            alphaValue += dt * alphaSpeed;
            if (alphaValue >= 1) rising = false;
        } else {
            alphaValue -= dt * alphaSpeed;
            if (alphaValue <= 0) rising = true;
        }
        hud::SetAlpha(auraCanvasGroup, alphaValue);
    }
    if (engine::ui::CanvasGroup* g = canvasGroup.get()) {
        const float target = carApproaching ? 1.0f : 0.0f;
        // A full fade takes 0.25 s, and the min and max below stop it exactly at the target.
        const float step = dt * 4;
        g->alpha = g->alpha < target ? std::min(target, g->alpha + step) : std::max(target, g->alpha - step);
    }
}
