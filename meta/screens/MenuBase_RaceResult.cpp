/*
 * Shows the finishing place and reward, scales the blocks in over time and takes the player's
 * choice to multiply the reward or go on. OnEnable resets the run and closes the buttons, and
 * Update plays the curves and opens the buttons once enableButtonTime is passed. Call_Multiply
 * leads to OnMultiplied at once or after a video, and Call_Tap leaves through LeaveNextFrame. The
 * flags multiplied_ and leaving_ hold each choice to once per opening.
 */
#include "meta/screens/MenuBase_RaceResult.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/bundles/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGradient.h"
#include "meta/data/Meta_Config.h"
#include "meta/screens/MenuBase_RaceResult_Finish.h"
#include "meta/screens/MenuBase_RaceResult_RewardLerp.h"
#include "meta/screens/ScreenText.h"
#include "online/ads/MetaAdvertisement.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/language/Language_System.h"

namespace {
// Gives null for an index outside the list, so lists filled with too few entries leave the
// matching visual unchanged. The pointer refers into the list and must not be kept past a change
// to it.
template <class T>
const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

void MenuBase_RaceResult::Fields(engine::FieldVisitor& v) {
    MenuBase::Fields(v);
    v("loading", loading);
    v("backgroundCanvasGroup", backgroundCanvasGroup);
    v("finish", finish);
    v("posPivot", posPivot);
    v("posBgImage", posBgImage);
    v("posText", posText);
    v("posTextGradient", posTextGradient);
    v("effects", effects);
    v("rewardPivot", rewardPivot);
    v("rewardValueText", rewardValueText);
    v("rewardRect", rewardRect);
    v("rewardMultiplierText", rewardMultiplierText);
    v("rewardLerp", rewardLerp);
    v("tapToContinuePivot", tapToContinuePivot);
    v("button", button);
    v("addImage", addImage);
    v("backgroundAlphaCurve", backgroundAlphaCurve);
    v("posPivotSizeCurve", posPivotSizeCurve);
    v("posPivotDelay", posPivotDelay);
    v("rewardPivotDelay", rewardPivotDelay);
    v("ttsPivotDelay", ttsPivotDelay);
    v("bgSprites", bgSprites);
    v("posTextColorA", posTextColorA);
    v("posTextColorB", posTextColorB);
    v("posStrings", posStrings);
    v("enableButtonTime", enableButtonTime);
}

// Place 1 maps to style 0, and places beyond the last style share that style. A place of 0 or less
// also gets style 0.
int MenuBase_RaceResult::Return_Style(int _position) { return std::clamp(_position - 1, 0, kStyles - 1); }

// The style is clamped but the text index is not, so a late place can share the last look and
// still show its own text or number. Only the effect whose index equals the style is left active.
void MenuBase_RaceResult::ApplyPos(int _position) {
    const int style = Return_Style(_position);
    if (posBgImage)
        if (const auto* sprite = At(bgSprites, style)) posBgImage->SetSprite(sprite->get());
    if (posText) {
        // A place the texts do not cover shows its number.
        if (const std::string* code = At(posStrings, _position - 1)) {
            posText->SetText(Language_System::Return_StringFromXmlWithCode(*code));
        } else {
            DebugLog_System::DebugLog("RaceResult", "No position text for place " + std::to_string(_position),
                                      DebugLog_System::DebugLogType::Warning);
            posText->SetText(std::to_string(_position));
        }
    }
    if (posTextGradient) {
        if (const auto* top = At(posTextColorA, style)) posTextGradient->colorTop = *top;
        if (const auto* bottom = At(posTextColorB, style)) posTextGradient->colorBottom = *bottom;
    }
    for (size_t i = 0; i < effects.size(); ++i)
        if (effects[i]) effects[i]->SetActive(static_cast<int>(i) == style);
}

void MenuBase_RaceResult::ApplyReward(int _coins) {
    if (rewardValueText) rewardValueText->SetText(std::to_string(_coins));
    screens::Rebuild(rewardRect);
}

// Falls back to a factor of 3 when there is no config, so the label is never left without a
// number.
void MenuBase_RaceResult::X3Normal() {
    const int factor = Meta_Config::instance ? Meta_Config::instance->raceRewardAdMultipluer : 3;
    if (rewardMultiplierText) rewardMultiplierText->SetText("x" + std::to_string(factor));
    if (rewardLerp) rewardLerp->Normal();
}

// Makes the next multiply free of a video and hides the ad image to match; Call_Multiply uses up
// the flag and shows the image again.
void MenuBase_RaceResult::OnFTUEStep() {
    onFTUEStep = true;
    if (addImage) addImage->SetActive(false);
}

// The timer test holds even when no button group is assigned. With one assigned, the group must
// also be interactable and visible.
bool MenuBase_RaceResult::Return_ButtonsOpen() const {
    return timer >= enableButtonTime && !leaving_ && (!button || (button->interactable && button->alpha > 0));
}

void MenuBase_RaceResult::Call_Multiply() {
    if (!Return_ButtonsOpen() || multiplied_) return;
    if (onFTUEStep) {
        onFTUEStep = false;
        if (addImage) addImage->SetActive(true);
        OnMultiplied();
        return;
    }
    // The video can end after this screen has been destroyed, so the callback holds a handle and
    // tests it.
    engine::Handle<MenuBase_RaceResult> self(this);
    MetaAdvertisement::Video(kVideoPlacement, [self] {
        if (self) self->OnMultiplied();
    });
}

// multiplied_ is set here, not when the video is requested, so a video that does not lead to this
// call leaves the offer open. The guard makes repeated callbacks count once.
void MenuBase_RaceResult::OnMultiplied() {
    if (multiplied_) return;
    multiplied_ = true;
    if (rewardLerp) rewardLerp->Effect();
    onMultiplyAction.Invoke();
}

void MenuBase_RaceResult::Call_Tap() {
    if (!Return_ButtonsOpen()) return;
    leaving_ = true;
    Loding(true);
    engine::Task<void> leave = LeaveNextFrame();
}

// The loading cover is already switched on, and the wait gives it a frame to appear before the
// listeners start their work.
engine::Task<void> MenuBase_RaceResult::LeaveNextFrame() {
    engine::Handle<MenuBase_RaceResult> self(this);
    co_await engine::NextFrame();
    if (self) onTapToContinueAction.Invoke();
}

void MenuBase_RaceResult::Loding(bool _on) { screens::SetOpen(loading, _on); }

// onFTUEStep is not reset, so it can be set before the screen is enabled. The scales start at 0 to
// keep the blocks from showing at full size before the first Update.
void MenuBase_RaceResult::OnEnable() {
    timer = 0;
    leaving_ = false;
    multiplied_ = false;
    if (backgroundCanvasGroup) backgroundCanvasGroup->alpha = 0;
    screens::SetScale(posPivot, 0);
    screens::SetScale(rewardPivot, 0);
    screens::SetScale(tapToContinuePivot, 0);
    if (finish) finish->Play();
    screens::SetOpen(button, false);
}

void MenuBase_RaceResult::OnDisable() { Loding(false); }

// Unscaled time keeps the screen moving while the game's time scale is zero. The three blocks
// share one size curve and the delays are added to its time, so a negative value starts a block
// later: at -0.5, the curve's zero point is reached half a second in.
void MenuBase_RaceResult::Update() {
    const float previous = timer;
    const float delta = engine::Time::unscaledDeltaTime();
    timer += delta;
    if (backgroundCanvasGroup) backgroundCanvasGroup->alpha = backgroundAlphaCurve.Evaluate(timer);
    screens::SetScale(posPivot, posPivotSizeCurve.Evaluate(posPivotDelay + timer));
    screens::SetScale(rewardPivot, posPivotSizeCurve.Evaluate(rewardPivotDelay + timer));
    screens::SetScale(tapToContinuePivot, posPivotSizeCurve.Evaluate(ttsPivotDelay + timer));
    if (finish) finish->Step(delta);
    // Opens the buttons only in the frame that crosses the mark, so later changes to the group are
    // not overwritten. With a mark of 1.5, a step from 1.49 to 1.51 opens them. The mark must be
    // above 0, because the timer starts at 0 and the test needs a frame that begins before it.
    if (previous < enableButtonTime && enableButtonTime <= timer) screens::SetOpen(button, true);
}
