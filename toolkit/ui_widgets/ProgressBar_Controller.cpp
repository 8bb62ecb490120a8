/*
 * Shows, hides and fills the one loading bar: the static calls pass on to the registered instance,
 * whose methods write to those widgets that are bound and skip the others.
 */
#include "toolkit/ui_widgets/ProgressBar_Controller.h"

#include "engine/core/TypeRegistry.h"

ProgressBar_Controller* ProgressBar_Controller::instance = nullptr;

void ProgressBar_Controller::Fields(engine::FieldVisitor& v) {
    v("loadingContainer", loadingContainer);
    v("loadingSlider", loadingSlider);
    v("loadingText", loadingText);
    v("loadingTextExtra", loadingTextExtra);
}

void ProgressBar_Controller::Do_Define_LoadingProgress(bool state) {
    if (instance) instance->Define_LoadingProgress(state);
}

void ProgressBar_Controller::Do_Define_LoadingProgress(float progress, const std::string& text, const std::string& extra) {
    if (instance) instance->Define_LoadingProgress(progress, text, extra);
}

// Hiding sets only the container's alpha, so the component stays enabled and registered, and the
// last fill and texts remain.
void ProgressBar_Controller::Define_LoadingProgress(bool state) {
    if (loadingContainer) loadingContainer->alpha = state ? 1 : 0;
}

// Reporting progress also makes the bar visible, so no separate show call is needed first.
void ProgressBar_Controller::Define_LoadingProgress(float progress, const std::string& text, const std::string& extra) {
    if (loadingContainer) loadingContainer->alpha = 1;
    if (loadingSlider) loadingSlider->SetFillAmount(progress);
    if (loadingText) loadingText->SetText(text);
    if (loadingTextExtra) loadingTextExtra->SetText(extra);
}

ENGINE_REGISTER_AS(engine::Component, ProgressBar_Controller, "ProgressBar_Controller")
