/*
 * Applies one on/off state to a page and to the components listed with it, a list that can be
 * filled by hand or by GetAllChildrenBehaviours.
 */
#include "toolkit/ui_utils/CanvasController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

void CanvasController::Fields(engine::FieldVisitor& v) {
    v("canvas", canvas);
    v("canvasGroup", canvasGroup);
    v("components", components);
}

void CanvasController::Define_CanvasState(bool state) {
    if (canvas) {
        // The canvas takes precedence: the group is touched only when no canvas is set.
        canvas->SetEnabled(state);
    } else if (canvasGroup) {
        canvasGroup->alpha = state ? 1 : 0;
        canvasGroup->blocksRaycasts = state;
        canvasGroup->interactable = state;
    }
    for (auto& c : components) {
        if (!c) {
            engine::Log::Error("NULL SLOT");
            // An empty slot is logged and skipped, so the rest still switch.
            continue;
        }
        c->SetEnabled(state);
    }
}

void CanvasController::GetAllChildrenBehaviours() {
    // Cleared first so that a repeated call does not list components twice.
    components.clear();
    for (engine::Component* c : gameObject()->GetComponentsInChildren<engine::Component>(true)) {
        if (dynamic_cast<engine::Transform*>(c)) continue;  // the transform is not a behaviour
        components.emplace_back(c);
    }
}

ENGINE_REGISTER_AS(engine::Component, CanvasController, "CanvasController")
