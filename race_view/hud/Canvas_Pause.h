#pragma once
// The pause panel: its halves slide in over a fading backdrop on real time while the race stands, and its
// buttons resume (after the panel has slid out), restart, open the settings, quit, or hide the panel.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_transitions/Visual_DataFade.h"
#include "toolkit/ui_utils/CanvasController.h"

class Canvas_Pause : public engine::Component {
public:
    static constexpr float SHOW_DURATION = 0.35f;
    static constexpr float HIDE_DURATION = 0.35f;
    // The resume is asked for this long after the slide-out began, a little after it ends.
    static constexpr float RESUME_DELAY = 0.45f;
    static constexpr float SLIDE = 500;

    engine::Handle<CanvasController> canvasController, quitButtonCanvasGroup;
    engine::Handle<engine::ui::Text> stageText;
    engine::Handle<engine::ui::CanvasGroup> mainGroup, hiddenGroup, fadeCanvasGroup;
    engine::Handle<engine::Transform> leftPivot, rightPivot;
    std::vector<engine::Handle<Visual_DataFade>> dataFades;
    // The panel's buttons, each bound to its call while the panel lives.
    engine::Handle<CustomButton_Controller> resumeButton, restartButton, settingsButton, quitButton, hideButton,
        showButton;
    bool show = false, hide = false;
    float showTimer = 0, hideTimer = 0;

    engine::Event<> onButtonCall_ResumeAction, onButtonCall_RestartAction, onButtonCall_SettingsAction,
        onButtonCall_QuitAction;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override { BindButtons(true); }
    void OnDestroy() override { BindButtons(false); }

    void Initialize(bool ftueEnabled);
    void OnPause(bool state);
    void Step();
    static void Define_GroupState(const engine::Handle<engine::ui::CanvasGroup>& group, bool state);

    void Call_Resume();
    void Call_Restart() { onButtonCall_RestartAction.Invoke(); }
    void Call_Settings() { onButtonCall_SettingsAction.Invoke(); }
    void Call_Quit() { onButtonCall_QuitAction.Invoke(); }
    void Call_Hide();
    void Call_Show();

private:
    void BindButtons(bool on);
    void Slide(float t);
    void ForEachFade(void (Visual_DataFade::*step)());
};
