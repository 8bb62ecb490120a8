/*
 * Remembers which light was chosen apart from whether it is drawn: Enable_DeadLights writes the
 * two flags, Disable_DeadLights leaves them alone, and Enable_Puddle reads one.
 */
#include "race_view/visuals_world/Tunnel_Container.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, Tunnel_Container)

namespace {
void Show(engine::MeshRenderer* r, bool on) {
    if (r) r->SetEnabled(on);
}
}  // namespace

void Tunnel_Container::Enable_DeadLights(bool enableExit) {
    isExitEnable = enableExit;
    isEntryEnable = !enableExit;
    Show(exit.get(), enableExit);
    Show(entry.get(), !enableExit);
}

void Tunnel_Container::Disable_DeadLights() {
    Show(exit.get(), false);
    Show(entry.get(), false);
}

// Follows the remembered choice, so the puddle is switched off where the entry light was chosen,
// and can still show after both lights were hidden.
void Tunnel_Container::Enable_Puddle() {
    Show(puddle.get(), isExitEnable);
}

void Tunnel_Container::Fields(engine::FieldVisitor& v) {
    v("exit", exit);
    v("entry", entry);
    v("hideTunnel", hideTunnel);
    v("puddle", puddle);
    v("isExitEnable", isExitEnable);
    v("isEntryEnable", isEntryEnable);
}
