/*
 * Registers the snow component, which adds nothing to its base CarParticles_Weather.
 */
#include "car/visuals_effects/CarParticles_Snow.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, CarParticles_Snow)
