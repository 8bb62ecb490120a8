/*
 * Drives the pause panel: OnPause opens or closes it, the button calls act on it, and Step moves
 * it. The flags show and hide, with their timers, pick what Step does, and the slide-in goes first
 * when both are set. Resuming is delayed: Call_Resume starts the slide-out, and Step raises the
 * resume event once RESUME_DELAY has passed. The canvas itself is switched off when OnPause(false)
 * arrives.
 */
#include "race_view/hud/Canvas_Pause.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/hud/Canvas_RaceData.h"
#include "race_view/hud/HudTools.h"
#include "race_view/hud/RaceHud_References.h"

ENGINE_REGISTER_AS(engine::Component, Canvas_Pause, "Canvas_Pause")

void Canvas_Pause::Fields(engine::FieldVisitor& v) {
    v("canvasController", canvasController);
    v("stageText", stageText);
    v("mainGroup", mainGroup);
    v("hiddenGroup", hiddenGroup);
    v("leftPivot", leftPivot);
    v("rightPivot", rightPivot);
    v("fadeCanvasGroup", fadeCanvasGroup);
    v("quitButtonCanvasGroup", quitButtonCanvasGroup);
    v("dataFades", dataFades);
    v("resumeButton", resumeButton);
    v("restartButton", restartButton);
    v("settingsButton", settingsButton);
    v("quitButton", quitButton);
    v("hideButton", hideButton);
    v("showButton", showButton);
}

void Canvas_Pause::BindButtons(bool on) {
    // One table serves connecting and disconnecting, so OnDestroy undoes the same pairs that Awake
    // made. It holds pointers to the handles, and an unset handle is skipped.
    const std::pair<engine::Handle<CustomButton_Controller>*, void (Canvas_Pause::*)()> bindings[] = {
        {&resumeButton, &Canvas_Pause::Call_Resume}, {&restartButton, &Canvas_Pause::Call_Restart},
        {&settingsButton, &Canvas_Pause::Call_Settings}, {&quitButton, &Canvas_Pause::Call_Quit},
        {&hideButton, &Canvas_Pause::Call_Hide}, {&showButton, &Canvas_Pause::Call_Show}};
    for (auto& [button, call] : bindings)
        if (*button) (*button)->pointerClickEvent.Connect(on, {this, call});
}

void Canvas_Pause::ForEachFade(void (Visual_DataFade::*step)()) {
    for (auto& fade : dataFades)
        if (fade) (fade.get()->*step)();
}

// Alpha alone would hide the group yet leave it taking touches, so input and raycast blocking
// follow the same state.
void Canvas_Pause::Define_GroupState(const engine::Handle<engine::ui::CanvasGroup>& group, bool state) {
    if (!group) return;
    group->alpha = state ? 1 : 0;
    group->interactable = group->blocksRaycasts = state;
}

void Canvas_Pause::Initialize(bool ftueEnabled) {
    if (quitButtonCanvasGroup) quitButtonCanvasGroup->Define_CanvasState(!ftueEnabled);
    Define_GroupState(hiddenGroup, false);
    ForEachFade(&Visual_DataFade::Initialize);
}

void Canvas_Pause::OnPause(bool state) {
    if (canvasController) canvasController->Define_CanvasState(state);
    if (!state) return;
    showTimer = 0;
    show = true;
    ForEachFade(&Visual_DataFade::Show);
}

// t = 0 with both halves in place, 1 with both outside the screen.
void Canvas_Pause::Slide(float t) {
    if (rightPivot) rightPivot->SetLocalPosition({SLIDE * t, 0, 0});
    if (leftPivot) leftPivot->SetLocalPosition({-SLIDE * t, 0, 0});
    hud::SetAlpha(fadeCanvasGroup, 1 - t);
}

void Canvas_Pause::Step() {
    const float dt = hud::RealDelta();
    if (show) {
        showTimer += dt;
        // Here t runs from 1 down to 0: at 0.175 s it is 0.5, so each half stands 250 units out
        // and the fade group's alpha is 0.5.
        Slide(1 - hud::Clamp01(showTimer / SHOW_DURATION));
        if (showTimer >= SHOW_DURATION) show = false;
    } else if (hide) {
        hideTimer += dt;
        Slide(hud::Clamp01(hideTimer / HIDE_DURATION));
        // The slide is complete at 0.35 s and the clamp holds t at 1 until 0.45 s. The flag drops
        // before the event, so a listener finds the hide already over.
        if (hideTimer >= RESUME_DELAY) {
            hide = false;
            onButtonCall_ResumeAction.Invoke();
        }
    }
    ForEachFade(&Visual_DataFade::Step);
}

void Canvas_Pause::Call_Resume() {
    hideTimer = 0;
    hide = true;
    ForEachFade(&Visual_DataFade::Hide);
}

namespace {
// Gives an empty handle when the HUD references or the race data canvas are absent;
// Define_GroupState ignores it, so callers need no check.
engine::Handle<engine::ui::CanvasGroup> GameHideGroup() {
    RaceHud_References* refs = RaceHud_References::Return_Instance();
    Canvas_RaceData* data = refs ? refs->Return_CanvasRaceData() : nullptr;
    return data ? data->gameHideGroup : engine::Handle<engine::ui::CanvasGroup>();
}
}  // namespace

void Canvas_Pause::Call_Hide() {
    Define_GroupState(mainGroup, false);
    Define_GroupState(GameHideGroup(), false);
    Define_GroupState(hiddenGroup, true);
}

void Canvas_Pause::Call_Show() {
    Define_GroupState(mainGroup, true);
    Define_GroupState(GameHideGroup(), true);
    Define_GroupState(hiddenGroup, false);
}
