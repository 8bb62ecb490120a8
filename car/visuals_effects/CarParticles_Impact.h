/*
 * Plays a single burst at a point given beforehand: the caller sets Position, then calls Play, and
 * Deactivate removes what is still alive.
 */
#pragma once
// The burst where two cars hit each other.

#include <vector>

#include "car/visuals_effects/CarParticleOps.h"
#include "engine/core/Component.h"

class CarParticles_Impact : public engine::Component {
public:
    using PS = engine::Handle<engine::ParticleSystem>;
    PS impactParticle;

    void Play() { CarParticleOps::Play(impactParticle.get()); }
    void Clear() { CarParticleOps::Clear(impactParticle.get()); }
    void Position(const engine::Vector3& _position);
    void Deactivate() { Clear(); }
    void Fields(engine::FieldVisitor& v) override;
};
