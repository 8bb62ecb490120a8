#pragma once
// A reflection probe of a scene: the cube of surroundings that shiny surfaces near it reflect, baked by
// the engine or given as a custom texture.

#include "engine/core/Component.h"
#include "engine/render/Texture.h"

namespace engine {

class ReflectionProbe : public Component {
public:
    enum class Mode { Baked, Custom };
    Mode mode = Mode::Custom;
    float intensity = 1;
    Handle<Texture> customBakedTexture;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
