#pragma once
// One listed ground surface: its physics material. Its position in the list is the ground index.

#include "engine/core/Fields.h"
#include "engine/physics/PhysicMaterial.h"

class GroundMaterialFrictions {
public:
    engine::Handle<engine::PhysicMaterial> groundMaterial;

    void Fields(engine::FieldVisitor& v) { v("groundMaterial", groundMaterial); }
};
