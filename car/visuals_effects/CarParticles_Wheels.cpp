/*
 * Registers the wheel particle set and exposes its ground name, both particle lists and the skid
 * flag to visitors.
 */
#include "car/visuals_effects/CarParticles_Wheels.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, CarParticles_Wheels)

void CarParticles_Wheels::Fields(engine::FieldVisitor& v) {
    v("groundTypeName", groundTypeName);
    v("baseParticles", baseParticles);
    v("driftParticles", driftParticles);
    v("baseSkid", baseSkid);
}
