#pragma once
// The ground surfaces the cars tell apart, in ground-index order, and the material of walls. Published
// through `instance` when the configuration is assigned at scene load.

#include <vector>

#include "car/gameplay/GroundMaterialFrictions.h"
#include "engine/core/Object.h"

class GroundMaterials_Config : public engine::Object {
public:
    static inline engine::Handle<GroundMaterials_Config> instance;

    engine::Handle<engine::PhysicMaterial> wallPhysicMaterial;
    std::vector<GroundMaterialFrictions> frictions;

    void Fields(engine::FieldVisitor& v) {
        v("wallPhysicMaterial", wallPhysicMaterial);
        v("frictions", frictions);
    }
};
