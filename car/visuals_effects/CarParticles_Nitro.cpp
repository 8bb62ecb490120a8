/*
 * Drives the nitro visuals from two switches and a per-frame step. OnNitro starts or stops the
 * wind and turns on the flame sprites; Step then moves each flame's scale towards its stored size,
 * or towards zero once nitro is off. Initialize must run first, since it stores the sizes that
 * Step grows to.
 */
#include "car/visuals_effects/CarParticles_Nitro.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "toolkit/ui_utils/SpriteLoop.h"

ENGINE_REGISTER(engine::Component, CarParticles_Nitro)

void CarParticles_Nitro::Initialize(const std::vector<engine::Transform*>& pivots) {
    flameParticleSizes.clear();
    for (size_t i = 0; i < nitroFlamesParticle.size(); ++i) {
        engine::Transform* flame = nitroFlamesParticle[i].get();
        engine::Transform* pivot = i < pivots.size() ? pivots[i] : nullptr;
        // One size is pushed for every flame, used or not, so both lists share an index. With
        // three flames and two pivots the third is deactivated and gets size zero.
        if (flame && pivot) {
            flame->SetLocalPosition(pivot->localPosition());
            flame->SetLocalRotation(pivot->localRotation());
            flame->gameObject()->SetActive(true);
            flameParticleSizes.push_back(pivot->localScale());
        } else {
            if (flame) flame->gameObject()->SetActive(false);
            flameParticleSizes.push_back(vZero);
        }
    }
    EnableFlameSprites(false);
}

void CarParticles_Nitro::EnableFlameSprites(bool enable) {
    updateFlames = enable;
    for (auto& s : flamesSprites)
        if (s) s->SetEnabled(enable);
}

void CarParticles_Nitro::OnNitro(bool on) {
    nitroActivated = on;
    // Only switching on is done here: after nitro ends Step still needs updateFlames to shrink the
    // flames, and it disables the sprites itself.
    if (on) EnableFlameSprites(true);
    NitroFlamesContainer_Play();
    on ? NitroWind_Play() : NitroWind_Stop();
}

void CarParticles_Nitro::OnHeavyNitro(bool on) {
    heavyNitroActivated = on;
    on ? SecondNitro_Play() : SecondNitro_Stop();
}

void CarParticles_Nitro::OnTeleport() {
    if (!nitroActivated) return;
    NitroWindLoop_Stop();
    RestartWindLoop();
}

engine::Task<void> CarParticles_Nitro::RestartWindLoop() {
    // The handle is tested after the wait because the component may be gone, or nitro may have
    // ended, by the next frame.
    engine::Handle<CarParticles_Nitro> self(this);
    co_await engine::NextFrame();
    if (self && self->nitroActivated) self->NitroWindLoop_Play();
}

void CarParticles_Nitro::Step() {
    if (!updateFlames) return;
    if (nitroActivated) {
        for (auto& f : nitroFlames)
            if (f) f->Step();
    } else if (!nitroFlamesParticle.empty() && nitroFlamesParticle[0] &&
               nitroFlamesParticle[0]->localScale() == vZero) {
        EnableFlameSprites(false);
    }
    // Limits how far a scale moves in one frame. At a deltaTime of 0.02 the step is 0.08, so
    // growing from zero to (1, 1, 1), a length of about 1.73, takes 22 frames.
    const float step = 4 * engine::Time::deltaTime();
    for (size_t i = 0; i < nitroFlamesParticle.size(); ++i) {
        engine::Transform* flame = nitroFlamesParticle[i].get();
        if (!flame) continue;
        const engine::Vector3 target =
            nitroActivated && i < flameParticleSizes.size() ? flameParticleSizes[i] : vZero;
        const engine::Vector3 d = target - flame->localScale();
        const float len = glm::length(d);
        // A distance within one step snaps to the target, so the scale does not overshoot and
        // reaches exactly the zero that the test above compares with.
        flame->SetLocalScale(len <= step || len == 0 ? target : flame->localScale() + d / len * step);
    }
}

void CarParticles_Nitro::Clear() {
    NitroWind_Clear();
    NitroWindLoop_Clear();
    NitroFlamesContainer_Clear();
    EnableFlameSprites(false);
}

void CarParticles_Nitro::Fields(engine::FieldVisitor& v) {
    v("nitroWindParticle", nitroWindParticle);
    v("nitroWindLoopParticle", nitroWindLoopParticle);
    v("nitroFlamesContainerParticle", nitroFlamesContainerParticle);
    v("nitroFlamesParticle", nitroFlamesParticle);
    v("nitroFlames", nitroFlames);
    v("flamesSprites", flamesSprites);
    v("secondNitroParticle", secondNitroParticle);
}
