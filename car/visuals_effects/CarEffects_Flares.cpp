/*
 * Places a car's light flares on its model and switches their renderers. Initialize positions the
 * flares, gives each light set one shared material and sets the draw queue; until it has run,
 * flareActive keeps the renderers from being enabled. Front and brake light changes are stored and
 * then UpdateFlares works out the three light sets again from both states, while nitro is switched
 * directly.
 */
#include "car/visuals_effects/CarEffects_Flares.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

ENGINE_REGISTER(engine::Component, CarEffects_Flares)

namespace {

// Each flare child takes the matching light point of the model; flares beyond its points switch off.
void Place(engine::Transform* own, engine::Transform* model) {
    // Without a container or model points, the flares keep their present state.
    if (!own || !model) return;
    for (int i = 0; i < own->childCount(); ++i) {
        engine::Transform* flare = own->GetChild(i);
        // With four flares and two model points, flares 0 and 1 are placed and 2 and 3 go dark.
        // Positions are copied as local ones, so container and model node must share the same pose
        // for them to coincide.
        if (i < model->childCount()) {
            flare->SetLocalPosition(model->GetChild(i)->localPosition());
            flare->gameObject()->SetActive(true);
        } else {
            flare->gameObject()->SetActive(false);
        }
    }
}

// The whole set draws with one material: the first renderer's, kept once found.
void Share(CarEffects_Flares::Set& set, engine::Handle<engine::Material>& kept, bool keepFirstFound) {
    // The first entry is the source, so a set whose first renderer is missing is left unshared.
    if (set.empty() || !set[0]) return;
    if (!kept || !keepFirstFound) kept = set[0]->sharedMaterial();
    for (auto& r : set)
        if (r) r->SetSharedMaterial(kept.get());
}

}  // namespace

void CarEffects_Flares::Initialize(engine::Transform* front, engine::Transform* rearSides,
                                   engine::Transform* rearCenter, engine::Transform* nitro, bool) {
    flareActive = true;
    Place(frontFlaresContainer.get(), front);
    Place(rearSidesFlaresContainer.get(), rearSides);
    Place(rearCenterFlaresContainer.get(), rearCenter);
    Place(nitroFlaresContainer.get(), nitro);
    Share(frontFlares, frontLightsFlareMaterial, true);
    Share(rearSidesFlares, rearSideLightsFlareMaterial, false);
    Share(rearCenterFlares, rearCenterLightsFlareMaterial, false);
    // Must follow the Share calls, which fill these handles. The queue is set on shared materials,
    // so it affects whatever else draws with them.
    for (auto* m : {frontLightsFlareMaterial.get(), rearSideLightsFlareMaterial.get(),
                    rearCenterLightsFlareMaterial.get()})
        if (m) m->SetRenderQueue(4000);
    // Nitro flares keep their own materials, so each one is visited.
    for (auto& r : nitroFlares)
        if (r)
            for (engine::Material* m : r->GetSharedMaterials())
                if (m) m->SetRenderQueue(4000);
}

void CarEffects_Flares::RendererState(const Set& set, bool state) {
    for (auto& r : set)
        if (r) r->SetEnabled(state && flareActive);
}

void CarEffects_Flares::UpdateFlares() {
    RendererState(frontFlares, frontOn);
    RendererState(rearCenterFlares, brakesOn);
    // The rear side flares serve as both tail and brake lights: releasing the brake leaves them
    // lit while the front lights are on.
    RendererState(rearSidesFlares, brakesOn || frontOn);
}

void CarEffects_Flares::OnCarFrontLights(bool v) {
    frontOn = v;
    UpdateFlares();
}

void CarEffects_Flares::OnCarBrakeLights(bool v) {
    brakesOn = v;
    UpdateFlares();
}

// Turns off the renderers but keeps frontOn and brakesOn, so the next light change shows the
// stored states again.
void CarEffects_Flares::Clear() {
    RendererState(frontFlares, false);
    RendererState(rearSidesFlares, false);
    RendererState(rearCenterFlares, false);
    RendererState(nitroFlares, false);
}

void CarEffects_Flares::Fields(engine::FieldVisitor& v) {
    v("frontFlaresContainer", frontFlaresContainer);
    v("frontFlares", frontFlares);
    v("rearSidesFlaresContainer", rearSidesFlaresContainer);
    v("rearSidesFlares", rearSidesFlares);
    v("rearCenterFlaresContainer", rearCenterFlaresContainer);
    v("rearCenterFlares", rearCenterFlares);
    v("nitroFlaresContainer", nitroFlaresContainer);
    v("nitroFlares", nitroFlares);
}
