#pragma once
// The project's default render pipeline asset, and the one in use now (the quality override when set).

#include "engine/render/RenderPipelineAsset.h"

namespace engine {

class GraphicsSettings {
public:
    static RenderPipelineAsset* defaultRenderPipeline();
    static RenderPipelineAsset* currentRenderPipeline();
};

}  // namespace engine
