/*
 * Registers the destruction burst component and exposes its one particle field to visitors.
 */
#include "car/visuals_effects/CarParticles_Destroy.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, CarParticles_Destroy)

void CarParticles_Destroy::Fields(engine::FieldVisitor& v) {
    v("destroyParticle", destroyParticle);
}
