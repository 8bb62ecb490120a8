/*
 * Hands the tunnel-light materials to the containers' renderers and forwards light switching to a
 * container by index. Initialize must run before ChangeTunnelMat, which takes the always-on
 * material stored there.
 */
#include "race_view/visuals_world/VisualTunnel_Controller.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, VisualTunnel_Controller)

namespace {
void Give(engine::MeshRenderer* r, engine::Material* m) {
    if (r) r->SetSharedMaterial(m);
}
}  // namespace

void VisualTunnel_Controller::Initialize(engine::Material* light, engine::Material* lightAlways,
                                         engine::Material* lightOff) {
    deadLight = light;
    deadLightAlways = lightAlways;
    deadLightOff = lightOff;
    // Written once into the material that all the covers share, not per cover.
    if (lightOff) lightOff->SetFloat("_Alpha", 0.99f);
    for (auto& c : deadLight_Containers) {
        if (!c) continue;
        Give(c->entry.get(), light);
        Give(c->exit.get(), light);
        Give(c->hideTunnel.get(), lightOff);
    }
}

Tunnel_Container* VisualTunnel_Controller::At(int index) const {
    // An index out of range gives null just like an empty slot, so with a single container the
    // calls for index 1 do nothing.
    if (index < 0 || index >= static_cast<int>(deadLight_Containers.size())) return nullptr;
    return deadLight_Containers[index].get();
}

void VisualTunnel_Controller::Enable_DeadLights(int index, bool enableExit) {
    if (Tunnel_Container* c = At(index)) c->Enable_DeadLights(enableExit);
}

void VisualTunnel_Controller::Disable_DeadLights(int index) {
    if (Tunnel_Container* c = At(index)) c->Disable_DeadLights();
}

void VisualTunnel_Controller::ChangeTunnelMat() {
    for (auto& c : deadLight_Containers) {
        if (!c) continue;
        // The remembered flags decide, not whether the renderer is enabled: a light hidden by
        // Disable_DeadLights still takes the material, and the light not chosen keeps its own.
        if (c->isEntryEnable) Give(c->entry.get(), deadLightAlways.get());
        if (c->isExitEnable) Give(c->exit.get(), deadLightAlways.get());
    }
}

void VisualTunnel_Controller::Enable_Puddle() {
    for (auto& c : deadLight_Containers)
        if (c) c->Enable_Puddle();
}

void VisualTunnel_Controller::Fields(engine::FieldVisitor& v) {
    v("deadLight_Containers", deadLight_Containers);
}
