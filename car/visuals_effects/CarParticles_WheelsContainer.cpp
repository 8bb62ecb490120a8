/*
 * Registers the container and exposes its list of wheel particle sets to visitors.
 */
#include "car/visuals_effects/CarParticles_WheelsContainer.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, CarParticles_WheelsContainer)

void CarParticles_WheelsContainer::Fields(engine::FieldVisitor& v) {
    v("wheelsParticles", wheelsParticles);
}
