/*
 * Switches canvas groups and objects on or off; a hidden group's object stays active, whereas
 * Deactivate switches off the object itself.
 */
#include "shell/general/ExtensionMethods.h"

#include "engine/core/GameObject.h"

void ExtensionMethods::SetActive(engine::ui::CanvasGroup& canvasGroup, bool state) {
    canvasGroup.alpha = state ? 1.0f : 0.0f;
    canvasGroup.interactable = state;
    canvasGroup.blocksRaycasts = state;
}

void ExtensionMethods::Deactivate(engine::Component& _component) {
    _component.gameObject()->SetActive(false);
}
