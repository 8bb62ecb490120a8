/*
 * Registers the component type; it only holds data.
 */
#include "meta/demo/DemoRaceConfigs.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, DemoRaceConfigs)
