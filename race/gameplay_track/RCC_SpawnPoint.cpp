/*
 * Registers the start-place marker, which has no behaviour of its own.
 */
#include "race/gameplay_track/RCC_SpawnPoint.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RCC_SpawnPoint)
