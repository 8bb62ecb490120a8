/*
 * Switches a list of mesh renderers on or off together, ignoring the transform passed in; the
 * initial visibility goes through the same PlayerState call as later changes.
 */
#include "race_view/visuals_world/RaceAction_Renderer.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"

ENGINE_REGISTER(engine::Component, RaceAction_Renderer)

void RaceAction_Renderer::PlayerState(bool state, engine::Transform*) {
    for (auto& r : meshRenderers)
        if (r) r->SetEnabled(state);
}

void RaceAction_Renderer::Initialize() {
    if (!dontInitialize) PlayerState(initializedEnable, nullptr);
}

void RaceAction_Renderer::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("meshRenderers", meshRenderers);
    v("dontInitialize", dontInitialize);
    v("initializedEnable", initializedEnable);
}
