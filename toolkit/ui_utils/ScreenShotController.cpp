/*
 * Registers a component type that adds no behaviour of its own.
 */
#include "toolkit/ui_utils/ScreenShotController.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, ScreenShotController, "ScreenShotController")
