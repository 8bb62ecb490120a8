/*
 * Drives the intro overlay from the countdown's remaining time. StepRaceCountdownTimer turns that
 * into elapsed time, computes the alphas and positions of the corner and side pieces from it, and
 * starts the dataFades as time marks are passed. Step advances those fades separately, so both
 * calls are needed. Initialize resets oldTime, which arms the marks for another countdown.
 */
#include "race_view/hud/Canvas_CinematicStart.h"

#include <optional>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/hud/HudTools.h"

ENGINE_REGISTER_AS(engine::Component, Canvas_CinematicStart, "Canvas_CinematicStart")

namespace {
// The corners' alpha at elapsed time t: fading in from 1 s, out from 4.85 s; none between and after.
std::optional<float> CornerAlpha(float t) {
    if (t < Canvas_CinematicStart::partOneStart) return 0.0f;
    // The fade takes half a second: 1.25 s gives 0.5 and 1.5 s gives 1.
    if (t <= Canvas_CinematicStart::partTwoStart) return (t - Canvas_CinematicStart::partOneStart) * 2;
    if (t >= Canvas_CinematicStart::partThreeStart && t <= Canvas_CinematicStart::totalDuration)
        return 1 - (t - Canvas_CinematicStart::partThreeStart) * 2;
    // No value tells the callers to leave the alpha as last set, so the pieces stay visible
    // between the two fades.
    return std::nullopt;
}
constexpr float kFlyOff = 5.1f;
constexpr float kDiagonal = 0.70711f;
}  // namespace

void Canvas_CinematicStart::Fields(engine::FieldVisitor& v) {
    v("startCarText", startCarText);
    v("startCarTextSilver", startCarTextSilver);
    v("startCarTextGold", startCarTextGold);
    v("startCarTextEvo", startCarTextEvo);
    v("musicText", musicText);
    v("stageText", stageText);
    v("starImages", starImages);
    v("fadeGroup", fadeGroup);
    v("corner1", corner1);
    v("corner2", corner2);
    v("side1", side1);
    v("side2", side2);
    v("corner1CanvasGroup", corner1CanvasGroup);
    v("corner2CanvasGroup", corner2CanvasGroup);
    v("side1CanvasGroup", side1CanvasGroup);
    v("side2CanvasGroup", side2CanvasGroup);
    v("dataFades", dataFades);
    v("fadeCurve", fadeCurve);
}

void Canvas_CinematicStart::Initialize() {
    oldTime = 0;
    for (auto& fade : dataFades)
        if (fade) fade->Initialize();
}

void Canvas_CinematicStart::Step() {
    for (auto& fade : dataFades)
        if (fade) fade->Step();
}

void Canvas_CinematicStart::Transition(int index, bool show) {
    if (index < 0 || index >= static_cast<int>(dataFades.size()) || !dataFades[index]) return;
    if (show)
        dataFades[index]->Show();
    else
        dataFades[index]->Hide();
}

void Canvas_CinematicStart::StepRaceCountdownTimer(float timeLeft) {
    // Fade takes the time left, unlike the pieces below, so fadeCurve is read from its late end
    // towards 0.
    Fade(timeLeft);
    const float elapsed = totalDuration - timeLeft;
    Corner1(elapsed);
    Corner2(elapsed);
    Side1(elapsed);
    Side2(elapsed);
    if (elapsed == oldTime) return;
    // True on the call in which elapsed reaches or passes the mark, so a long frame skips nothing:
    // going from 0.9 to 1.6 fires both the 1.0 and the 1.5 mark.
    const auto crossed = [&](float mark) { return elapsed >= mark && oldTime < mark; };
    if (crossed(partOneStart)) {
        Transition(0, true);
        Transition(4, true);
    }
    if (crossed(partTwoStart)) Transition(1, true);
    if (crossed(2.0f)) Transition(2, true);
    if (crossed(2.5f)) Transition(3, true);
    if (crossed(partThreeStart))
        for (int i = 0; i < 5; ++i) Transition(i, false);
    // Stored after the last comparison, because each mark above needs the previous call's time.
    oldTime = elapsed;
}

void Canvas_CinematicStart::Fade(float time) { hud::SetAlpha(fadeGroup, fadeCurve.Evaluate(time)); }

void Canvas_CinematicStart::Corner1(float time) {
    const std::optional<float> a = CornerAlpha(time);
    if (!a) return;
    hud::SetAlpha(corner1CanvasGroup, *a);
    // Both sides share corner 1's alpha; Side1 and Side2 only move them.
    hud::SetAlpha(side1CanvasGroup, *a);
    hud::SetAlpha(side2CanvasGroup, *a);
}

void Canvas_CinematicStart::Corner2(float time) {
    const std::optional<float> a = CornerAlpha(time);
    if (!a) return;
    hud::SetAlpha(corner2CanvasGroup, *a);
    // Only the fade-in moves the corner; the fade-out changes its alpha alone.
    if (time < partOneStart || time > partTwoStart) return;
    // Corner 2 slides in by its own width, from just off its place to its place.
    const float w = corner2 ? corner2->size().x : 0;
    // A width of 300 and an alpha of 0.5 give x = -150.
    Place(corner2, {hud::Clamp01(*a) * w - w, 0});
}

void Canvas_CinematicStart::Place(const engine::Handle<engine::ui::RectTransform>& rt, engine::Vector2 at) {
    if (!rt) return;
    rt->anchoredPosition = at;
    rt->Apply();
}

void Canvas_CinematicStart::Side1(float time) {
    if (!side1) return;
    if (time <= kFlyOff) {
        const float u = hud::Clamp01(time / totalDuration);
        // Runs from (-7, -50) at 0 s to about (88, 45) at 5.1 s.
        Place(side1, {100 * u - 50 + 43, 100 * u - 50});
        return;
    }
    // Adds to the last position instead of computing it from the time, so the distance depends on
    // one call per frame: 0.02 s moves about 21 units on each axis.
    const float d = SIDE_FLY_SPEED * kDiagonal * engine::Time::deltaTime();
    Place(side1, side1->anchoredPosition + engine::Vector2{d, d});
}

void Canvas_CinematicStart::Side2(float time) {
    if (!side2) return;
    if (time <= kFlyOff) {
        const float u = hud::Clamp01(time / totalDuration);
        // Runs against side 1, from (211, 50) to about (116, -45).
        Place(side2, {50 - 100 * u + 161, 50 - 100 * u});
        return;
    }
    const float d = SIDE_FLY_SPEED * kDiagonal * engine::Time::deltaTime();
    Place(side2, side2->anchoredPosition - engine::Vector2{d, d});
}
