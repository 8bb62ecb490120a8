/*
 * Registers the flip effect among the engine's volume components.
 */
#include "race_view/visuals_world/FlipEffectComponent.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::VolumeComponent, FlipEffectComponent, "FlipEffectComponent")
