/*
 * Registers the start-grid container with the engine's type registry.
 */
#include "race/gameplay_track/RCC_SpawnPointContainer.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RCC_SpawnPointContainer)
