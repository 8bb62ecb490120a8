#pragma once
// Holds materials and shaders that every build must carry, so that nothing strips them; it does nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

class ShaderVariants : public engine::Component {
public:
    std::vector<engine::Handle<engine::Material>> alwaysIncludeMaterials;
    std::vector<engine::Handle<engine::Shader>> alwaysIncludeShaders;

    void Fields(engine::FieldVisitor& v) override;
};
