/*
 * Lowers the time scale step by step while the warning is up and sets the final one when it
 * closes. The component's enabled state is the switch: Show_Warning turns Update on, and Close
 * turns it off so that it can't overwrite the scale the chosen button sets.
 */
#include "race_view/hud/Canvas_FPSWarning.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, Canvas_FPSWarning, "Canvas_FPSWarning")

void Canvas_FPSWarning::Fields(engine::FieldVisitor& v) {
    v("canvasController", canvasController);
    v("optionsButton", optionsButton);
    v("continueButton", continueButton);
}

void Canvas_FPSWarning::Awake() {
    BindButtons(true);
    // Asleep until something shows the warning.
    SetEnabled(false);
}

void Canvas_FPSWarning::BindButtons(bool on) {
    if (optionsButton) optionsButton->pointerClickEvent.Connect(on, {this, &Canvas_FPSWarning::Call_OptionsOpened});
    if (continueButton) continueButton->pointerClickEvent.Connect(on, {this, &Canvas_FPSWarning::Call_Continue});
}

void Canvas_FPSWarning::Show_Warning(engine::Delegate<void()> openOptions) {
    nextTimeScale = START_TIME_SCALE;
    SetEnabled(true);
    onOpenOptions = std::move(openOptions);
    if (canvasController) canvasController->Define_CanvasState(true);
}

void Canvas_FPSWarning::TimeStop_Step() {
    // Both are tested, so a scale raised elsewhere is put back to 0 while the warning is open.
    if (nextTimeScale == 0 && engine::Time::timeScale() == 0) return;
    nextTimeScale -= 0.5f * engine::Time::deltaTime();
    // Gives the exact 0 that the test above compares with, and catches a step below zero.
    if (nextTimeScale <= 0.001f) nextTimeScale = 0;
    engine::Time::SetTimeScale(nextTimeScale);
}

void Canvas_FPSWarning::Close(float timeScale) {
    SetEnabled(false);
    engine::Time::SetTimeScale(timeScale);
    if (canvasController) canvasController->Define_CanvasState(false);
}

void Canvas_FPSWarning::Call_OptionsOpened() {
    // Time stays stopped when the options open; only continuing sets the scale to 1.
    Close(0);
    if (onOpenOptions) onOpenOptions();
}

void Canvas_FPSWarning::Call_Continue() { Close(1); }
