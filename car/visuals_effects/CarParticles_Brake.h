/*
 * Starts and stops one particle system from the brake signal, and removes its live particles on
 * deactivation.
 */
#pragma once
// Particles of a braking car.

#include <vector>

#include "car/visuals_effects/CarParticleOps.h"
#include "engine/core/Component.h"

class CarParticles_Brake : public engine::Component {
public:
    using PS = engine::Handle<engine::ParticleSystem>;
    PS brakeParticle;

    void Play() { CarParticleOps::PlayIfStopped(brakeParticle.get()); }
    void Stop() { CarParticleOps::StopIfPlaying(brakeParticle.get()); }
    void Clear() { CarParticleOps::Clear(brakeParticle.get()); }
    bool IsPlaying() const { return brakeParticle && brakeParticle->isPlaying(); }
    // Repeating the same value changes nothing: Play acts only on a stopped system and Stop only
    // on a playing one.
    void OnCarBrake(bool _brake) { _brake ? Play() : Stop(); }
    void Deactivate() { Clear(); }
    void Fields(engine::FieldVisitor& v) override;
};
