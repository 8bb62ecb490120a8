/*
 * Drives the main stream and the list of extras through separate calls, so neither group follows
 * the other.
 */
#pragma once
// Slipstream particles of a car: the draft stream and its visual extras.

#include <vector>

#include "car/visuals_effects/CarParticleOps.h"
#include "engine/core/Component.h"

class CarParticles_Draft : public engine::Component {
public:
    using PS = engine::Handle<engine::ParticleSystem>;
    PS draftParticle;
    std::vector<PS> visualParticles;

    void Play() { CarParticleOps::Play(draftParticle.get()); }
    void Stop() { CarParticleOps::Stop(draftParticle.get()); }
    void Clear() { CarParticleOps::Clear(draftParticle.get()); }
    // Starts the extras only; an empty list does nothing, and CarParticleOps passes over an entry
    // without a particle system.
    void Play_A() {
        for (auto& p : visualParticles) CarParticleOps::Play(p.get());
    }
    void Clear_A() {
        for (auto& p : visualParticles) CarParticleOps::Clear(p.get());
    }
    void Deactivate() { Clear(); }
    void Fields(engine::FieldVisitor& v) override;
};
