/*
 * Runs the tutorial one phase at a time. OnStartPhase opens a phase's panel and keeps the action
 * to run at its end; a button press, an input choice or the nitro check in OnStep leads to
 * EndPhase, which closes the panel and runs that action. The shared state is currentPhase, with
 * NO_PHASE meaning idle.
 */
#include "race_view/hud/Canvas_Tutorial.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, Canvas_Tutorial, "Canvas_Tutorial")

void Canvas_Tutorial::Fields(engine::FieldVisitor& v) {
    v("canvasController", canvasController);
    v("graphicRaycaster", graphicRaycaster);
    v("phaseGroups", phaseGroups);
    v("crashTutorial", crashTutorial);
    v("nitroButton", nitroButton);
    v("pressAButton", pressAButton);
    v("pressBButton", pressBButton);
    v("pressCButton", pressCButton);
    v("endPhaseButtons", endPhaseButtons);
}

void Canvas_Tutorial::BindButtons(bool on) {
    if (pressAButton) pressAButton->pointerClickEvent.Connect(on, {this, &Canvas_Tutorial::Call_PressA});
    if (pressBButton) pressBButton->pointerClickEvent.Connect(on, {this, &Canvas_Tutorial::Call_PressB});
    if (pressCButton) pressCButton->pointerClickEvent.Connect(on, {this, &Canvas_Tutorial::Call_PressC});
    for (auto& b : endPhaseButtons)
        if (b) b->pointerClickEvent.Connect(on, {this, &Canvas_Tutorial::EndPhase});
}

void Canvas_Tutorial::Initialize(CustomButton_Controller* nitro) {
    nitroButton = engine::Handle<CustomButton_Controller>(nitro);
    if (canvasController) canvasController->Define_CanvasState(true);
}

void Canvas_Tutorial::Group(uint8_t phase, bool on) {
    // With three panels, phases 0 to 2 reach one, while a larger number such as 99 does nothing.
    if (phase < phaseGroups.size() && phaseGroups[phase]) phaseGroups[phase]->Define_CanvasState(on);
}

// Expects the previous phase to have ended: it does not close an open panel, and the stored end
// action is replaced.
void Canvas_Tutorial::OnStartPhase(uint8_t phase, engine::Delegate<void()> onEndTutorialPhase) {
    currentPhase = phase;
    onTutorialPhaseAction.Invoke(phase);
    Group(phase, true);
    onEndPhase = std::move(onEndTutorialPhase);
    if (graphicRaycaster) graphicRaycaster->SetEnabled(true);
}

void Canvas_Tutorial::EndPhase() {
    // Only a running phase can end: a stray press never reaches past the last panel.
    if (currentPhase == NO_PHASE) return;
    Group(currentPhase, false);
    currentPhase = NO_PHASE;
    onTutorialPhaseAction.Invoke(NO_PHASE);
    // Moved to a local and cleared before it runs, since the action may call OnStartPhase, which
    // stores the next phase's action in onEndPhase.
    engine::Delegate<void()> end = std::move(onEndPhase);
    onEndPhase = {};
    // Pointer input goes off first, so a phase the end action starts keeps its own.
    if (graphicRaycaster) graphicRaycaster->SetEnabled(false);
    if (end) end();
}

void Canvas_Tutorial::OnStep() {
    if (currentPhase == NITRO_PHASE && nitroButton && !nitroButton->Return_EnabledState()) EndPhase();
}

void Canvas_Tutorial::Choose(int mode, bool automatic) {
    if (currentPhase == NO_PHASE) return;
    // Reported before the phase ends, so listeners have the choice before the end action starts
    // what follows.
    onInputModeAction.Invoke(mode, automatic);
    EndPhase();
}
