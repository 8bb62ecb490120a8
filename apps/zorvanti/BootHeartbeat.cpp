/*
 * Registers the component with the engine's type registry, naming its base class.
 */
#include "apps/zorvanti/BootHeartbeat.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, BootHeartbeat)
