/*
 * Shows or hides a canvas by the settings' debug flag on each enable; with the component's own
 * `debugMode` off, the canvas is left alone.
 */
#include "shell/menu_options/DebugMode.h"

#include "engine/core/TypeRegistry.h"
#include "shell/general/SettingsData.h"
#include "toolkit/ui_utils/CanvasController.h"

ENGINE_REGISTER(engine::Component, DebugMode)

void DebugMode::OnEnable() {
    if (debugMode) UpdateUIState(SettingsData::instance && SettingsData::instance->debugMode);
}

void DebugMode::UpdateUIState(bool _state) {
    if (CanvasController* c = canvasController.get()) c->Define_CanvasState(_state);
}
