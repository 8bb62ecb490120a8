/*
 * Registers the empty component type with the engine's type registry.
 */
#include "car/visuals_model/VisualCarModel_Aileron.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, VisualCarModel_Aileron)
