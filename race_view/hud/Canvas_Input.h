#pragma once
// The HUD's touch controls: steering, brake, throttle and skill buttons that the race's inputs poll, and the
// pause, camera and automatic-driving buttons raised as events once per press.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiShine.h"
#include "race/presentation/ICanvas_Input.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_transitions/Visual_QuickFlash.h"
#include "toolkit/ui_utils/CanvasController.h"

class ButtonGlow;

class Canvas_Input : public engine::Component, public ICanvas_Input {
public:
    using Controller = engine::Handle<CanvasController>;
    using ButtonRef = engine::Handle<CustomButton_Controller>;
    static constexpr int NO_TUTORIAL_PHASE = 99;
    static constexpr const char* NITRO_SKILL = "Nitro";

    Controller canvasController, inputsCanvasController, steeringButtonsGroup, brakeButtonsGroup,
        throttleButtonsGroup, skillButtonsGroup, pauseButtonCanvas, changeCameraPositionButtonCanvas,
        changeAiButtonCanvas;
    ButtonRef leftUiButton, rightUiButton, leftBrakeButton, rightBrakeButton, leftThrottleButton,
        rightThrottleButton, leftNitroButton, rightNitroButton, pauseButton, changeCameraPositionButton,
        changeAiButton;
    engine::Handle<engine::ui::RectTransform> leftUiRectTransform, rightUiRectTransform;
    std::vector<engine::Handle<Visual_QuickFlash>> quickFlashes;
    engine::Handle<engine::ui::CanvasGroup> leftSkillCanvasGroup, rightSkillCanvasGroup;
    engine::Handle<engine::ui::Image> leftSkillProgressImage, rightSkillProgressImage;
    engine::Handle<engine::ui::UiShine> leftSkillShiny, rightSkillShiny;
    engine::Handle<engine::Transform> leftSkillPivot, rightSkillPivot;
    engine::Handle<ButtonGlow> rightButtonGlow;
    engine::Handle<engine::ui::Image> changeAiImage;

    std::string leftSkillKey, rightSkillKey, leftSkillName, rightSkillName;
    bool wasPressingChangePositionButton = false, wasPressingChangeAiButton = false, raceStart = false;
    int tutorialPhase = NO_TUTORIAL_PHASE;
    // The developer keys for the camera (B) and automatic driving (N); live in development builds only.
#ifdef NDEBUG
    bool debugKeys = false;
#else
    bool debugKeys = true;
#endif

    engine::Event<> onButtonCall_PauseAction, onButtonCall_ChangePositionAction, onButtonCall_ChangeAI;

    void Fields(engine::FieldVisitor& v) override;

    void Initialize(bool ftueEnabled);
    void Step();
    void OnPause(bool isPaused);
    void OnPlayerChangeAI(bool on);
    void OnRaceStart();
    void OnCloseFinishStart() { Show(false); }
    void OnOpenRaceEnd() { Show(false); }
    void OnPlayerDeath() { Show(false); }
    void OnPlayerCarReselect(int) { Show(true); }
    void OnNitroGained() override;
    void OnNitroActivated(bool state) override;
    void SkillState(const std::string& skill, bool enabled);
    void SkillProgress(const std::string& skill, float progress);
    void SkillShiny(const std::string& skill);
    void SkillGrow(const std::string& skill);
    void UpdateSkillsUI(const std::string& skillAKey, const std::string& skillBKey, const std::string& skillAName,
                        const std::string& skillBName);
    void OnTutorialPhase(int phase);
    void Set_SkillButtonsState(bool state);
    void UpdateTimeScale() {}

    // Lays out the steering and brake buttons of the running HUD by the input settings; bound to the
    // settings' input-mode and automatic-brake changes.
    static void UpdateSteeringUI();
    // The same on this canvas.
    void LayoutSteering();

private:
    void Show(bool state);
    enum class Slot { None, Left, Right };
    Slot SlotOf(const std::string& skill) const;
    bool Pressed(const ButtonRef& button) const;
};
