#pragma once
// One climate's reflection: the light set's name it answers and the cube texture for the probe.
#include <string>

#include "engine/core/Fields.h"
#include "engine/render/Texture.h"

struct SEM_Cubemap_Data {
    std::string specialEffect;
    engine::Handle<engine::Texture> cubemap;

    void Fields(engine::FieldVisitor& v) {
        v("specialEffect", specialEffect);
        v("cubemap", cubemap);
    }
};
