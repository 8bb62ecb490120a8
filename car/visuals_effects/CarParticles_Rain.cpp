/*
 * Registers the rain component, whose behaviour comes entirely from CarParticles_Weather.
 */
#include "car/visuals_effects/CarParticles_Rain.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, CarParticles_Rain)
