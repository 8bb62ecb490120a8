/*
 * Turns a pointer click into `onClick`, dropping it while the button is disabled or not
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeRegistry.h"

namespace engine::ui {

void Button::OnPointerClick(PointerEventData& data) {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    onClick.Invoke();
}

ENGINE_REGISTER_AS(engine::Component, Button, "Button")

}  // namespace engine::ui
