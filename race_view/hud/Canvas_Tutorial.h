#pragma once
// The tutorial race's panels, one per phase: the controls choice, the crash tutorial shown from its own
// scene's camera, and the nitro lesson that ends once the player fires the nitro.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RawImage.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_utils/CanvasController.h"

class Canvas_Tutorial : public engine::Component {
public:
    static constexpr uint8_t NO_PHASE = 99;
    static constexpr uint8_t NITRO_PHASE = 2;

    engine::Handle<CanvasController> canvasController;
    engine::Handle<engine::ui::GraphicRaycaster> graphicRaycaster;
    std::vector<engine::Handle<CanvasController>> phaseGroups;
    engine::Handle<engine::ui::RawImage> crashTutorial;
    engine::Handle<CustomButton_Controller> nitroButton;
    // The choice buttons (on-screen buttons, tilt, on-screen without help) and the controls that end a
    // phase's panel, bound while the canvas lives.
    engine::Handle<CustomButton_Controller> pressAButton, pressBButton, pressCButton;
    std::vector<engine::Handle<CustomButton_Controller>> endPhaseButtons;
    engine::Delegate<void()> onEndPhase;
    uint8_t currentPhase = NO_PHASE;

    engine::Event<int, bool> onInputModeAction;
    engine::Event<int> onTutorialPhaseAction;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override { BindButtons(true); }
    void OnDestroy() override { BindButtons(false); }

    void Initialize(CustomButton_Controller* nitro);
    void OnStartPhase(uint8_t phase, engine::Delegate<void()> onEndTutorialPhase);
    void EndPhase();
    void OnStep();
    void Call_PressA() { Choose(0, true); }
    void Call_PressB() { Choose(1, true); }
    void Call_PressC() { Choose(0, false); }

private:
    void Choose(int mode, bool automatic);
    void Group(uint8_t phase, bool on);
    void BindButtons(bool on);
};
