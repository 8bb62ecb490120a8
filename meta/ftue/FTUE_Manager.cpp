/*
 * Walks through the tutorial with `currentStep_` as an index into `selectionsSteps`. Showing a
 * step listens to its button, places the arrow and turns the overlay on; the press takes all of
 * that back and moves the index on by one. The press does not show the next step, which takes
 * another call of `Show_FTUE_Step`. `Initialize` has to run first for the saved step to count.
 */
#include "meta/ftue/FTUE_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "meta/ftue/SelectionArrow.h"
#include "shell/general/MetaData.h"
#include "toolkit/ui_button/CustomButton_Controller.h"
#include "toolkit/ui_utils/CanvasController.h"

void FTUE_Manager::Initialize() {
    currentStep_ = MetaData::instance ? MetaData::instance->ftueStep : 0;
}

void FTUE_Manager::Show_FTUE_Step() {
    // Keeps the index valid for the list access below; a negative one would turn into a huge
    // `size_t`.
    if (Finished() || currentStep_ < 0) return;
    int shown = currentStep_;
    if (shown == kUpgradeStep && MetaData::instance && MetaData::instance->coins <= 0) {
        // In memory only: the saved step stays.
        shown = 0;
        // The next press then counts from 0 to 1, which is below `kUpgradeStep`, so it is not
        // saved either.
        currentStep_ = 0;
    }
    if (shown == kMultiplierStep) onMultiplierStep.Invoke();
    CustomButton_Controller* button = selectionsSteps[static_cast<size_t>(shown)].get();
    // A step shown again while it is still up keeps its one listener, so a press advances it once.
    StopListening();
    if (button) {
        button->pointerClickEvent.Add(this, &FTUE_Manager::OnClickFTUE);
        listening_ = engine::Handle<CustomButton_Controller>(button);
    }
    // The arrow prefers the button's pivot object and falls back to the button itself.
    engine::GameObject* target = !button ? nullptr
                                 : button->pivot ? button->pivot->gameObject()
                                                 : button->gameObject();
    if (selectionArrow && target) selectionArrow->Show(target, SelectionArrow::AxisMovement::Vertical, 0, 0);
    if (canvasController) canvasController->Define_CanvasState(true);
}

void FTUE_Manager::OnClickFTUE() {
    StopListening();
    ++currentStep_;
    // Pressing step 0 gives 1 and saves nothing; pressing step 1 gives 2 and is the first press to
    // be saved.
    if (currentStep_ >= kUpgradeStep) SaveFTUEStep();
    if (selectionArrow) selectionArrow->Hide();
    if (canvasController) canvasController->Define_CanvasState(false);
}

void FTUE_Manager::SaveFTUEStep() {
    if (!MetaData::instance) return;
    MetaData::instance->ftueStep = currentStep_;
    MetaData::Save();
}

void FTUE_Manager::ResetFTUE() {
    currentStep_ = 0;
    SaveFTUEStep();
}

void FTUE_Manager::StopListening() {
    if (listening_) listening_->pointerClickEvent.Remove(this, &FTUE_Manager::OnClickFTUE);
    listening_ = {};
}

// Otherwise the button would keep a listener on a destroyed manager.
void FTUE_Manager::OnDestroy() { StopListening(); }

void FTUE_Manager::Fields(engine::FieldVisitor& v) {
    v("selectionArrow", selectionArrow);
    v("selectionsSteps", selectionsSteps);
    v("canvasController", canvasController);
}

ENGINE_REGISTER(engine::Component, FTUE_Manager)
