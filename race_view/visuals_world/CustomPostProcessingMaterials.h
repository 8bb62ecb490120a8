#pragma once
// The materials of the custom post-processing pass, published once by the game's configuration.
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

class CustomPostProcessingMaterials : public engine::Object {
public:
    static constexpr const char* kResourceName = "CustomPostProcessingMaterials";
    static inline engine::Handle<CustomPostProcessingMaterials> _instance;

    engine::Handle<engine::Material> customEffect;

    // The published materials, or none.
    static CustomPostProcessingMaterials* Instance() { return _instance.get(); }
    void Fields(engine::FieldVisitor& v);
};
