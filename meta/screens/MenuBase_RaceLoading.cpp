/*
 * Fills in the world, track, race number and tip, and plays the travelling picture from one scaled
 * timer. OnEnable and Play set the timer to zero and call ResetVisuals; Update then advances the
 * timer and hands its earlier value to Animate. One-time steps fire when the timer passes their
 * mark, while position, rotation, scale and the glow and background alphas are read from curves
 * each frame.
 */
#include "meta/screens/MenuBase_RaceLoading.h"

#include <algorithm>

#include "toolkit/ui_language/Text_Controller.h"
#include "engine/ui/RectTransform.h"
#include "engine/bundles/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/menus/WorldRender.h"
#include "meta/screens/ScreenText.h"
#include "toolkit/ui_transitions/FlashTween.h"

void MenuBase_RaceLoading::Fields(engine::FieldVisitor& v) {
    MenuBase::Fields(v);
    v("worldTextRect", worldTextRect);
    v("worldText", worldText);
    v("trackText", trackText);
    v("raceTextRect", raceTextRect);
    v("raceText", raceText);
    v("renderImageA", renderImageA);
    v("renderImageB", renderImageB);
    v("pivotA", pivotA);
    v("pivotB", pivotB);
    v("mainPivot", mainPivot);
    v("renderACanvasGroup", renderACanvasGroup);
    v("renderBCanvasGroup", renderBCanvasGroup);
    v("backgroundCanvasGroup", backgroundCanvasGroup);
    v("splashGlowCanvasGroup", splashGlowCanvasGroup);
    v("flashTween", flashTween);
    v("vfx", vfx);
    v("tipText", tipText);
    v("timeMultiplier", timeMultiplier);
    v("swapTime", swapTime);
    v("flashTweenTime", flashTweenTime);
    v("vfxTime", vfxTime);
    v("pivotPosLerpCurve", pivotPosLerpCurve);
    v("pivotRotYCurve", pivotRotYCurve);
    v("pivotScaleCurve", pivotScaleCurve);
    v("backgroundAlpha", backgroundAlpha);
    v("splashGlowAlphaCurve", splashGlowAlphaCurve);
    v("totalTips", totalTips);
}

// The text codes use the lower-case world name, so "Coast" with track 3 gives coast_3, but the
// picture is looked up with the name as passed in. Both images get the same picture because
// Animate switches from A to B midway.
void MenuBase_RaceLoading::ApplyData(const std::string& _world, int _track, int _race) {
    // World names are text codes in lower case, as the main menu shows them.
    const std::string world = screens::Lower(_world);
    screens::ShowCode(worldText, world);
    screens::ShowCode(trackText, world + "_" + std::to_string(_track));
    screens::Rebuild(worldTextRect);
    if (raceText) raceText->SetText(std::to_string(_race));
    screens::Rebuild(raceTextRect);
    engine::Sprite* picture = WorldRender::Return_Render(_world, _track);
    if (renderImageA) renderImageA->SetSprite(picture);
    if (renderImageB) renderImageB->SetSprite(picture);
}

// The upper bound passed is one past the last tip number: three tips give Range(1, 4). With no
// tips the text stays as it was.
void MenuBase_RaceLoading::ApplyTip() {
    if (totalTips < 1) return;
    screens::ShowCode(tipText, Return_TipCode(engine::Random::Range(1, totalTips + 1)));
}

// Puts the picture back at pivot A, unrotated and at full size, with image A showing. The timer is
// not touched, so a caller that wants a replay must zero it as well, or the next Animate carries
// on from the old time.
void MenuBase_RaceLoading::ResetVisuals() {
    if (mainPivot) {
        if (pivotA) screens::PlaceWorld(mainPivot.get(), pivotA->position());
        mainPivot->SetLocalEulerAngles({0, 0, 0});
        mainPivot->SetLocalScale({1, 1, 1});
    }
    screens::SetAlpha(renderACanvasGroup, 1);
    screens::SetAlpha(renderBCanvasGroup, 0);
    screens::SetAlpha(backgroundCanvasGroup, 0);
    screens::SetAlpha(splashGlowCanvasGroup, 0);
    if (flashTween) flashTween->ForceHide();
    if (vfx) vfx->SetActive(false);
}

void MenuBase_RaceLoading::Play() {
    timer = 0;
    ResetVisuals();
}

void MenuBase_RaceLoading::OnEnable() {
    if (flashTween) flashTween->ForceHide();
    timer = 0;
    ResetVisuals();
    ApplyTip();
}

void MenuBase_RaceLoading::OnDisable() { ResetVisuals(); }

void MenuBase_RaceLoading::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) {
        timer = 0;
        ResetVisuals();
    }
    // The old value is kept so that Animate can tell which marks this frame passed, even when none
    // is hit exactly. The marks are in scaled time: at a multiplier of 1.25, a swapTime of 0.5
    // comes after 0.4 real seconds.
    const float previous = timer;
    timer += engine::Time::deltaTime() * timeMultiplier;
    Animate(previous);
    // Stepped after Animate, so a flash started in this frame also gets its first step in it.
    if (flashTween) flashTween->Step();
}

void MenuBase_RaceLoading::Animate(float previous) {
    if (screens::Crossed(previous, timer, swapTime)) {
        screens::SetAlpha(renderACanvasGroup, 0);
        screens::SetAlpha(renderBCanvasGroup, 1);
    }
    if (screens::Crossed(previous, timer, flashTweenTime) && flashTween) flashTween->Show();
    if (screens::Crossed(previous, timer, vfxTime) && vfx) vfx->SetActive(true);
    if (mainPivot && pivotA && pivotB) {
        // The clamp keeps the picture between the two pivots even if the curve overshoots. A share
        // of 0.25 between x 0 and x 8 puts it at x 2. The pivots are read afresh each frame, so
        // the path follows them if the layout moves.
        const float share = std::clamp(pivotPosLerpCurve.Evaluate(timer), 0.f, 1.f);
        const engine::Vector3 a = pivotA->position(), b = pivotB->position();
        screens::PlaceWorld(mainPivot.get(), a + (b - a) * share);
        mainPivot->SetLocalEulerAngles({0, pivotRotYCurve.Evaluate(timer), 0});
        const float s = pivotScaleCurve.Evaluate(timer);
        mainPivot->SetLocalScale({s, s, s});
    }
    screens::SetAlpha(backgroundCanvasGroup, backgroundAlpha.Evaluate(timer));
    screens::SetAlpha(splashGlowCanvasGroup, splashGlowAlphaCurve.Evaluate(timer));
}
