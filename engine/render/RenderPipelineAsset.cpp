#include "engine/render/RenderPipelineAsset.h"

#include <algorithm>
#include <memory>

#include "engine/render/QualitySettings.h"

namespace engine {

void RenderPipelineAsset::SetRenderScale(float scale) {
    renderScale_ = std::clamp(scale, 0.1f, 2.0f);
}

RenderPipelineAsset* GraphicsSettings::defaultRenderPipeline() {
    static auto asset = std::make_unique<RenderPipelineAsset>("Default Pipeline");
    return asset.get();
}

RenderPipelineAsset* GraphicsSettings::currentRenderPipeline() {
    if (RenderPipelineAsset* a = QualitySettings::renderPipeline.get()) return a;
    return defaultRenderPipeline();
}

}  // namespace engine
