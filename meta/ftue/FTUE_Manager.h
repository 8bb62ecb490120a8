#pragma once
// The tutorial steps of a new player: the arrow and the tutorial overlay on one button at a time (the race
// button, the result screen's multiplier, a stat upgrade), advanced when that button is pressed. The step
// is kept in the progress record from the third step on; the meta controller decides when to show it.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Fields.h"

class CanvasController;
class CustomButton_Controller;
class SelectionArrow;

class FTUE_Manager : public engine::Component {
public:
    // The step whose button is the result screen's multiplier.
    static constexpr int kMultiplierStep = 1;
    // The step whose button needs coins; without coins the first step is shown in its place.
    static constexpr int kUpgradeStep = 2;

    engine::Handle<SelectionArrow> selectionArrow;
    engine::List<engine::Handle<CustomButton_Controller>> selectionsSteps;
    engine::Handle<CanvasController> canvasController;
    // The result screen's tutorial mode (its multiplier free, its video badge hidden); the boot scene
    // connects it to the result screen.
    engine::Event<> onMultiplierStep;

    int CurrentStep() const { return currentStep_; }
    void SetCurrentStep(int _step) { currentStep_ = _step; }
    // Whether every step was taken.
    bool Finished() const { return currentStep_ >= static_cast<int>(selectionsSteps.size()); }

    // The step of the progress record.
    void Initialize();
    void Show_FTUE_Step();
    // The shown step's button was pressed (its own action runs as well).
    void OnClickFTUE();
    // Writes the step into the progress record and saves it.
    void SaveFTUEStep();
    void ResetFTUE();

    void OnDestroy() override;
    void Fields(engine::FieldVisitor& v) override;

private:
    void StopListening();

    int currentStep_ = 0;
    // The button whose click is being listened to; at most one at a time.
    engine::Handle<CustomButton_Controller> listening_;
};
