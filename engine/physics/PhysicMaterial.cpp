#include "engine/physics/PhysicMaterial.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Object, engine::PhysicMaterial, "PhysicMaterial")
