/*
 * Registers the visual-car holder among the engine's component types.
 */
#include "race_view/visuals_car/VisualCar_Controller.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, VisualCar_Controller)
