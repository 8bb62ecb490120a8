/*
 * Keeps a canvas group's alpha in step with the show-interface setting, read once on enable and
 * then followed through SettingsUpdater's event.
 */
#include "shell/menu_options/ShowUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/general/SettingsData.h"
#include "shell/settings/SettingsUpdater.h"

ENGINE_REGISTER(engine::Component, ShowUI)

void ShowUI::OnEnable() {
    if (!listening_) SettingsUpdater::onShowUiAction.Add(listener_);
    listening_ = true;
    UpdateUIState(SettingsData::instance && SettingsData::instance->showUi);
}

void ShowUI::OnDisable() {
    // OnDestroy also lands here, so the flag turns a second call into a no-op.
    if (listening_) SettingsUpdater::onShowUiAction.Remove(listener_);
    listening_ = false;
}

void ShowUI::UpdateUIState(bool _state) {
    if (engine::ui::CanvasGroup* group = canvasGroup.get()) group->alpha = _state ? 1.0f : 0.0f;
}
