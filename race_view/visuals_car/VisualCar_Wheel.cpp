/*
 * Registers the wheel marker so that templates can carry it.
 */
#include "race_view/visuals_car/VisualCar_Wheel.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, VisualCar_Wheel)
