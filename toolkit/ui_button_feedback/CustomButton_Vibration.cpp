/*
 * Adds an empty click handler to the button at start and removes it at destruction, through the
 * button remembered in `connected_`.
 */
#include "toolkit/ui_button_feedback/CustomButton_Vibration.h"

#include "engine/core/TypeRegistry.h"

void CustomButton_Vibration::Start() {
    if (!customButton) return;
    customButton->pointerClickEvent.Add(this, &CustomButton_Vibration::OnClick);
    connected_ = customButton;
}

void CustomButton_Vibration::OnDestroy() {
    if (connected_) connected_->pointerClickEvent.Remove(this, &CustomButton_Vibration::OnClick);
}

ENGINE_REGISTER_AS(engine::Component, CustomButton_Vibration, "CustomButton_Vibration")
