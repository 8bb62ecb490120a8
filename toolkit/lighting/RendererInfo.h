#pragma once
// Which lightmap of its object a renderer uses, and where on it.

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

struct RendererInfo {
    engine::Handle<engine::Renderer> renderer;
    int lightmapIndex = 0;
    engine::Vector4 lightmapOffsetScale{1, 1, 0, 0};

    void Fields(engine::FieldVisitor& v) {
        v("renderer", renderer);
        v("lightmapIndex", lightmapIndex);
        v("lightmapOffsetScale", lightmapOffsetScale);
    }
};
