/*
 * Registers the race's car model among the engine's component types.
 */
#include "race_view/visuals_car/RaceVisualsCarModel_Controller.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RaceVisualsCarModel_Controller)
