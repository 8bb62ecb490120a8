/*
 * Counts player steps and flips one shared emission flag, applying it to the first material of
 * each mesh through a private copy, so other objects using that material do not blink.
 */
#include "race_view/actions/RaceAction_BlinkGlow.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "race_view/actions/OwnMaterial.h"

ENGINE_REGISTER(engine::Component, RaceAction_BlinkGlow)

RaceAction_BlinkGlow::RaceAction_BlinkGlow() = default;
// Defined here, where Material is a complete type, as destroying the owned copies requires.
RaceAction_BlinkGlow::~RaceAction_BlinkGlow() = default;

void RaceAction_BlinkGlow::PlayerState(bool state, engine::Transform*) {
    if (state) counter = 0;
}

void RaceAction_BlinkGlow::Player_Step() {
    // With a blinkRate of 2, two steps only count and the third switches, so the glow changes
    // every 3 steps.
    if (counter < blinkRate) {
        ++counter;
        return;
    }
    // One state for the whole sign, so its meshes blink together whatever glow they were authored with.
    emissionEnabled = !emissionEnabled;
    for (auto& mesh : meshes) {
        engine::Material* m = mesh ? OwnMaterial(*mesh, 0, owned_) : nullptr;
        if (!m) continue;
        if (emissionEnabled)
            m->EnableKeyword(kEmissionKeyword);
        else
            m->DisableKeyword(kEmissionKeyword);
    }
    counter = 0;
}

void RaceAction_BlinkGlow::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("meshes", meshes);
    v("blinkRate", blinkRate);
    v("counter", counter);
    v("emissionEnabled", emissionEnabled);
}
