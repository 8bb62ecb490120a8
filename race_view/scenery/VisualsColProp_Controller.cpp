/*
 * Swaps a prop's meshes for an effect on a hit and brings the meshes back on reset; the reset
 * leaves the effect itself alone.
 */
#include "race_view/scenery/VisualsColProp_Controller.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

ENGINE_REGISTER(engine::Component, VisualsColProp_Controller)

void VisualsColProp_Controller::ShowRenderers(bool on) {
    for (auto& r : deactivateRenderers)
        if (r) r->SetEnabled(on);
}

void VisualsColProp_Controller::PlayVFX() {
    if (engine::ParticleSystem* p = effect.get()) {
        // A second hit starts the effect again instead of finding it already playing.
        p->Stop(true, false);
        p->Play();
    }
    // This stands outside the effect test, so a prop without an effect still disappears when hit.
    ShowRenderers(false);
}

void VisualsColProp_Controller::OnReset() {
    ShowRenderers(true);
}

void VisualsColProp_Controller::Fields(engine::FieldVisitor& v) {
    v("effect", effect);
    v("deactivateRenderers", deactivateRenderers);
}
