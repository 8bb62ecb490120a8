/*
 * Hands out the quality setting's pipeline when it is set, otherwise a default asset built on
 * first request and kept until the program exits.
 */
#include "engine/render/GraphicsSettings.h"

#include <memory>

#include "engine/render/QualitySettings.h"

namespace engine {

RenderPipelineAsset* GraphicsSettings::defaultRenderPipeline() {
    static auto asset = std::make_unique<RenderPipelineAsset>("Default Pipeline");
    return asset.get();
}

RenderPipelineAsset* GraphicsSettings::currentRenderPipeline() {
    if (RenderPipelineAsset* a = QualitySettings::renderPipeline.get()) return a;
    return defaultRenderPipeline();
}

}  // namespace engine
