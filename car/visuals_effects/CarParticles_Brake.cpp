/*
 * Registers the brake particle component and exposes its particle field to visitors.
 */
#include "car/visuals_effects/CarParticles_Brake.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, CarParticles_Brake)

void CarParticles_Brake::Fields(engine::FieldVisitor& v) {
    v("brakeParticle", brakeParticle);
}
