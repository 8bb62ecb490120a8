/*
 * Registers the material with the type registry under engine::Object.
 */
#include "engine/physics/PhysicMaterial.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Object, engine::PhysicMaterial)
