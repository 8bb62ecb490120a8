/*
 * Registers the impact component and moves its particle system to a world position.
 */
#include "car/visuals_effects/CarParticles_Impact.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, CarParticles_Impact)

void CarParticles_Impact::Fields(engine::FieldVisitor& v) {
    v("impactParticle", impactParticle);
}

// Must run before Play for the burst to start at the hit.
void CarParticles_Impact::Position(const engine::Vector3& _position) {
    if (impactParticle) impactParticle->transform()->SetPosition(_position);
}
