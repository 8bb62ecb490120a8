#pragma once
// The screen after a race: the finishing position, the coins earned with the offer to multiply them by
// watching a video, and the continue button. Its clock runs on unscaled time, so its buttons unlock after
// 1.25 s even while the race's clock is paused.

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "meta/menus/MenuBase.h"

namespace engine {
class Sprite;
}
namespace engine::ui {
class CanvasGroup;
class Image;
class UiGradient;
class RectTransform;
class Text;
}  // namespace engine::ui
class MenuBase_RaceResult_Finish;
class MenuBase_RaceResult_RewardLerp;

class MenuBase_RaceResult : public MenuBase {
public:
    static constexpr int kStyles = 4;  // first, second, third, any later place
    static constexpr const char* kVideoPlacement = "race_reward_multiplier";

    engine::Handle<engine::ui::CanvasGroup> loading;
    engine::Handle<engine::ui::CanvasGroup> backgroundCanvasGroup;
    engine::Handle<MenuBase_RaceResult_Finish> finish;
    engine::Handle<engine::Transform> posPivot;
    engine::Handle<engine::ui::Image> posBgImage;
    engine::Handle<engine::ui::Text> posText;
    engine::Handle<engine::ui::UiGradient> posTextGradient;
    std::vector<engine::Handle<engine::GameObject>> effects;
    engine::Handle<engine::Transform> rewardPivot;
    engine::Handle<engine::ui::Text> rewardValueText;
    engine::Handle<engine::ui::RectTransform> rewardRect;
    engine::Handle<engine::ui::Text> rewardMultiplierText;
    engine::Handle<MenuBase_RaceResult_RewardLerp> rewardLerp;
    engine::Handle<engine::Transform> tapToContinuePivot;
    engine::Handle<engine::ui::CanvasGroup> button;
    engine::Handle<engine::GameObject> addImage;
    engine::AnimationCurve backgroundAlphaCurve, posPivotSizeCurve;
    float posPivotDelay = -0.5f, rewardPivotDelay = -0.5f, ttsPivotDelay = -0.5f;
    std::vector<engine::Handle<engine::Sprite>> bgSprites;
    std::vector<engine::Color> posTextColorA, posTextColorB;
    // The text code of each position (entry position - 1).
    std::vector<std::string> posStrings;
    float enableButtonTime = 1.25f;
    float timer = 0;
    bool onFTUEStep = false;
    engine::Event<> onTapToContinueAction, onMultiplyAction;

    static int Return_Style(int _position);
    void ApplyPos(int _position);
    void ApplyReward(int _coins);
    void X3Normal();
    void OnFTUEStep();
    void Call_Multiply();
    void Call_Tap();
    void Loding(bool _on);
    // Whether the buttons take taps now.
    bool Return_ButtonsOpen() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void OnMultiplied();
    engine::Task<void> LeaveNextFrame();
    bool leaving_ = false;
    bool multiplied_ = false;
};
