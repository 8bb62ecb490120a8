/*
 * Switches the reward block between two fixed looks, with no blending over time: Normal and Effect
 * each hand one set of values to Look. Look sets every value that differs between them, so the
 * looks can be applied repeatedly and in either order.
 */
#include "meta/screens/MenuBase_RaceResult_RewardLerp.h"

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "meta/screens/ScreenText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiOutline.h"
#include "engine/ui/UiShadow.h"

void MenuBase_RaceResult_RewardLerp::Fields(engine::FieldVisitor& v) {
    v("leftPivot", leftPivot);
    v("rewardText", rewardText);
    v("rewardOutline", rewardOutline);
    v("rewardShadow", rewardShadow);
    v("centerCanvasGroup", centerCanvasGroup);
    v("rightCanvasGroup", rightCanvasGroup);
}

void MenuBase_RaceResult_RewardLerp::Look(float leftX, float sideAlpha, float green) {
    if (leftPivot) {
        engine::Vector3 p = leftPivot->localPosition();
        p.x = leftX;
        screens::PlaceLocal(leftPivot.get(), p);
    }
    if (centerCanvasGroup) centerCanvasGroup->alpha = sideAlpha;
    if (rightCanvasGroup) rightCanvasGroup->alpha = sideAlpha;
    if (rewardText) rewardText->color = {0, green, 0, 1};
    // The green amount doubles as the switch: 0 gives black text without outline or shadow, 1
    // gives green text with both.
    const bool effects = green > 0;
    if (rewardOutline) rewardOutline->SetEnabled(effects);
    if (rewardShadow) rewardShadow->SetEnabled(effects);
}

void MenuBase_RaceResult_RewardLerp::Normal() { Look(kNormalLeftX, 1, 0); }
void MenuBase_RaceResult_RewardLerp::Effect() { Look(0, 0, 1); }
