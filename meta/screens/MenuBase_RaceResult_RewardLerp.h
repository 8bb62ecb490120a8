#pragma once
// The reward's two looks on the result screen: plain (with the multiplier offer beside it) and highlighted
// once the multiplier was granted.

#include "engine/core/Component.h"

namespace engine::ui {
class CanvasGroup;
class Text;
class UiOutline;
class UiShadow;
}  // namespace engine::ui

class MenuBase_RaceResult_RewardLerp : public engine::Component {
public:
    static constexpr float kNormalLeftX = -130;

    engine::Handle<engine::Transform> leftPivot;
    engine::Handle<engine::ui::Text> rewardText;
    engine::Handle<engine::ui::UiOutline> rewardOutline;
    engine::Handle<engine::ui::UiShadow> rewardShadow;
    engine::Handle<engine::ui::CanvasGroup> centerCanvasGroup, rightCanvasGroup;

    void Normal();
    void Effect();

    void Fields(engine::FieldVisitor& v) override;

private:
    void Look(float leftX, float sideAlpha, float green);
};
