/*
 * Plays one particle system on request and clears it on deactivation.
 */
#pragma once
// The burst of a destroyed car.

#include <vector>

#include "car/visuals_effects/CarParticleOps.h"
#include "engine/core/Component.h"

class CarParticles_Destroy : public engine::Component {
public:
    using PS = engine::Handle<engine::ParticleSystem>;
    PS destroyParticle;

    // Starts the system without checking whether it is already running, unlike the brake
    // particles.
    void Play() { CarParticleOps::Play(destroyParticle.get()); }
    void Clear() { CarParticleOps::Clear(destroyParticle.get()); }
    void Deactivate() { Clear(); }
    void Fields(engine::FieldVisitor& v) override;
};
