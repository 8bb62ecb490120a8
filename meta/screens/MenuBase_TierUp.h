#pragma once
// The screen that celebrates a completed car: an animated card with the car's name and tier, two sounds, and
// a confirm button that unlocks after 1.25 s and takes one tap.

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Event.h"
#include "meta/menus/MenuBase.h"

namespace engine::ui {
class CanvasGroup;
class Text;
}  // namespace engine::ui
class CustomButton_Controller;
class Text_Controller;

class MenuBase_TierUp : public MenuBase {
public:
    static constexpr const char* kSounds = "UI (Meta)";

    engine::Handle<Text_Controller> carText;
    engine::Handle<engine::ui::Text> tierText;
    engine::Handle<engine::Transform> pivotA, pivotB, pivotC, pivotD;
    engine::Handle<engine::ui::CanvasGroup> pivotACanvasGroup, pivotBCanvasGroup, pivotCCanvasGroup, pivotECanvasGroup;
    engine::Handle<CustomButton_Controller> button;
    float pivotAModifier = 0, pivotBModifier = 0, pivotCModifier = 0, pivotDModifier = 0, pivotEModifier = 0;
    engine::AnimationCurve pivotAPosCurve, pivotAAlphaCurve, pivotCShakeCurve, pivotCSizeCurve, pivotCAlphaCurve,
        pivotDSizeCurve, pivotEAlphaCurve;
    float enableButtonTime = 1.25f;
    float sfxA = 0.5f;
    float sfxB = 1.0f;
    float timer = 0;
    engine::Event<> onConfirmAction;

    void ApplyCar(const std::string& _car, int _tier);
    void Play();
    // Raises the confirmation once per showing, and only after the button unlocked.
    void Call_Confirm();

    void OnEnable() override { Play(); }
    void Update() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    bool open_ = false;
    bool confirmed_ = false;
};
