#pragma once
// The screen that presents the new tier's car: it loads the car-unlock scene with its bundle, lets the scene
// present the car, then shows the car's name and tier; its confirm button unloads everything again.

#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "meta/menus/MenuBase.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui
class FlashTween;
class Text_Controller;

class MenuBase_CarUnlock : public MenuBase {
public:
    static constexpr const char* ASSET_BUNDLE = "carunlock (metagame)";
    static constexpr const char* SCENE = "CarUnlock";
    static constexpr double kConfirmWaitMs = 100;

    engine::Handle<engine::ui::CanvasGroup> loading;
    engine::Handle<FlashTween> flashTween;
    engine::Handle<Text_Controller> carText;
    engine::Handle<engine::ui::Text> tierText;
    engine::Handle<engine::Transform> pivotA, pivotB;
    engine::Handle<engine::ui::CanvasGroup> pivotACanvasGroup, pivotBCanvasGroup;
    float pivotAModifier = 0, pivotBModifier = 0;
    engine::AnimationCurve pivotAPosCurve, pivotAAlphaCurve;
    bool showTexts = false;
    float timer = 0;
    engine::Event<> onCarUnlockLoadedAction, onConfirmAction;

    void Show() override;
    void ApplyCar(const std::string& _car, int _tier);
    engine::Task<void> LoadCarUnlockAsync();
    engine::Task<void> UnLoadCarUnlockAsync();
    // The unlock presentation has ended.
    void OnComplete();
    // Unloads once: taps before the scene is up, or while it unloads, do nothing.
    void Call_Confirm();
    void Loding(bool _on);
    bool Return_Busy() const { return busy_; }

    void OnEnable() override;
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void Texts(float t);
    bool busy_ = false;
    bool loaded_ = false;
};
