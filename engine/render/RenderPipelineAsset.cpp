/*
 * Keeps the render scale within bounds: 3 is stored as 2.
 */
#include "engine/render/RenderPipelineAsset.h"

#include <algorithm>

namespace engine {

void RenderPipelineAsset::SetRenderScale(float scale) {
    renderScale_ = std::clamp(scale, 0.1f, 2.0f);
}

}  // namespace engine
