#include "race_view/visuals_car/RaceVisualsCar_Config.h"

#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/visuals_car/RaceVisualsCarEffects_Config.h"
#include "race_view/visuals_car/RaceVisualsCarModel_Config.h"

// The race's three car-visual configuration assets, found by name when content names them.
ENGINE_REGISTER(engine::Object, RaceVisualsCar_Config)
ENGINE_REGISTER(engine::Object, RaceVisualsCarModel_Config)
ENGINE_REGISTER(engine::Object, RaceVisualsCarEffects_Config)
