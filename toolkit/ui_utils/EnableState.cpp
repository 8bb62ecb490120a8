/*
 * Passes its own enabling and disabling on to the listed objects, then raises the matching event,
 * so handlers run after the objects have been switched.
 */
#include "toolkit/ui_utils/EnableState.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

void EnableState::Fields(engine::FieldVisitor& v) { v("gameObjects", gameObjects); }

void EnableState::OnEnable() {
    for (auto& g : gameObjects)
        if (g) g->SetActive(true);
    onEnableAction.Invoke();
}

void EnableState::OnDisable() {
    for (auto& g : gameObjects)
        if (g) g->SetActive(false);
    onDisableAction.Invoke();
}

ENGINE_REGISTER_AS(engine::Component, EnableState, "EnableState")
