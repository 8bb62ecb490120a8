/*
 * Registers the race's own effects type, whose behaviour is entirely inherited.
 */
#include "race_view/visuals_car/RaceVisualsCarEffects_Controller.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RaceVisualsCarEffects_Controller)
