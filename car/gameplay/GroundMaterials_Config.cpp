/*
 * Registers the ground surface configuration with the engine's type registry.
 */
#include "car/gameplay/GroundMaterials_Config.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Object, GroundMaterials_Config)
