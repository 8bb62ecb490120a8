/*
 * Runs the tier-up card from a single clock: showing the screen calls Play, which rewinds the
 * clock and hides the groups, and Update then advances it and poses the parts from their curves.
 * The button's unlocking and the two sounds are marks on that same clock. A confirming tap only
 * raises onConfirmAction, so leaving the screen is up to the listener.
 */
#include "meta/screens/MenuBase_TierUp.h"

#include "toolkit/ui_language/Text_Controller.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "meta/screens/ScreenText.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/ui_button/CustomButton_Controller.h"

namespace {
void Slide(const engine::Handle<engine::Transform>& t, float x) {
    screens::PlaceLocal(t.get(), {x, 0, 0});
}
}  // namespace

void MenuBase_TierUp::Fields(engine::FieldVisitor& v) {
    MenuBase::Fields(v);
    v("carText", carText);
    v("tierText", tierText);
    v("pivotA", pivotA);
    v("pivotACanvasGroup", pivotACanvasGroup);
    v("pivotB", pivotB);
    v("pivotBCanvasGroup", pivotBCanvasGroup);
    v("pivotC", pivotC);
    v("pivotCCanvasGroup", pivotCCanvasGroup);
    v("pivotD", pivotD);
    v("pivotECanvasGroup", pivotECanvasGroup);
    v("button", button);
    v("pivotAModifier", pivotAModifier);
    v("pivotBModifier", pivotBModifier);
    v("pivotCModifier", pivotCModifier);
    v("pivotDModifier", pivotDModifier);
    v("pivotEModifier", pivotEModifier);
    v("pivotAPosCurve", pivotAPosCurve);
    v("pivotAAlphaCurve", pivotAAlphaCurve);
    v("pivotCShakeCurve", pivotCShakeCurve);
    v("pivotCSizeCurve", pivotCSizeCurve);
    v("pivotCAlphaCurve", pivotCAlphaCurve);
    v("pivotDSizeCurve", pivotDSizeCurve);
    v("pivotEAlphaCurve", pivotEAlphaCurve);
    v("enableButtonTime", enableButtonTime);
    v("sfxA", sfxA);
    v("sfxB", sfxB);
}

void MenuBase_TierUp::ApplyCar(const std::string& _car, int _tier) {
    screens::ShowCode(carText, _car);
    if (tierText) tierText->SetText(std::to_string(_tier));
}

// Both flags must drop together with the clock: a leftover confirmed_ would make the next showing
// ignore its tap, and a leftover open_ would accept one before the unlock mark.
void MenuBase_TierUp::Play() {
    timer = 0;
    open_ = false;
    confirmed_ = false;
    screens::SetAlpha(pivotACanvasGroup, 0);
    screens::SetAlpha(pivotBCanvasGroup, 0);
    screens::SetAlpha(pivotCCanvasGroup, 0);
    screens::SetAlpha(pivotECanvasGroup, 0);
    if (button) button->Set_EnabledState(false);
}

void MenuBase_TierUp::Call_Confirm() {
    if (!open_ || confirmed_) return;
    // Set before the event goes out, so a listener that calls back into this method cannot raise
    // it twice.
    confirmed_ = true;
    if (button) button->Set_EnabledState(false);
    onConfirmAction.Invoke();
}

void MenuBase_TierUp::Update() {
    const float previous = timer;
    timer += engine::Time::deltaTime();
    // Each modifier shifts one part's own time. With the clock at 1.0, a modifier of -0.3 samples
    // that part's curves at 0.7, so the part runs 0.3 s late and its curves see negative times at
    // the start.
    const float tA = timer + pivotAModifier, tB = timer + pivotBModifier, tC = timer + pivotCModifier,
                tD = timer + pivotDModifier, tE = timer + pivotEModifier;
    Slide(pivotA, pivotAPosCurve.Evaluate(tA));
    screens::SetAlpha(pivotACanvasGroup, pivotAAlphaCurve.Evaluate(tA));
    // B reuses A's position and alpha curves; only its modifier sets the two apart.
    Slide(pivotB, pivotAPosCurve.Evaluate(tB));
    screens::SetAlpha(pivotBCanvasGroup, pivotAAlphaCurve.Evaluate(tB));
    if (pivotC) {
        // A fresh random offset each frame, no longer than the curve's value. It replaces the
        // position instead of adding to it, so the part rests at its origin once the curve is 0.
        const engine::Vector2 shake = engine::Random::insideUnitCircle() * pivotCShakeCurve.Evaluate(tC);
        screens::PlaceLocal(pivotC.get(), {shake.x, shake.y, 0});
    }
    screens::SetScale(pivotC, pivotCSizeCurve.Evaluate(tC));
    screens::SetAlpha(pivotCCanvasGroup, pivotCAlphaCurve.Evaluate(tC));
    screens::SetScale(pivotD, pivotDSizeCurve.Evaluate(tD));
    screens::SetAlpha(pivotECanvasGroup, pivotEAlphaCurve.Evaluate(tE));
    // The marks are tested on the plain clock, so the pivot modifiers move neither the unlocking
    // nor the sounds.
    if (screens::Crossed(previous, timer, enableButtonTime)) {
        open_ = true;
        if (button && !confirmed_) button->Set_EnabledState(true);
    }
    if (screens::Crossed(previous, timer, sfxA)) Audio_System::PlaySfx(kSounds, "TierUp - Enter");
    if (screens::Crossed(previous, timer, sfxB)) Audio_System::PlaySfx(kSounds, "TierUp - Complete");
}
