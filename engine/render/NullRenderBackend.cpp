/*
 * Records a clear colour for each target in place of drawing, and fills pixel reads with it.
 */
#include "engine/render/NullRenderBackend.h"

#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

void NullRenderBackend::DrawCamera(const CameraView& view, const FrameLighting&,
                                   const std::vector<DrawItem>&) {
    const Texture* key = view.target;
    // Other clear flags leave the remembered colour as it was.
    if (view.clearFlags == CameraClearFlags::SolidColor)
        cleared_[key] = view.background;
    else if (view.clearFlags == CameraClearFlags::Skybox)
        cleared_[key] = view.sky ? view.sky->GetColor("_HorizonColor") : view.background;
}

std::vector<uint8_t> NullRenderBackend::Read(RenderTexture* target, int, int, int w, int h) {
    auto it = cleared_.find(target);
    // A target with no recorded clear reads as opaque black.
    Color c = it != cleared_.end() ? it->second : Color{0, 0, 0, 1};
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < out.size(); i += 4) ColorToBytes(c, &out[i]);
    return out;
}

void NullRenderBackend::Forget(const Texture* texture) {
    // Without this, a new texture at the same address would inherit the old colour.
    cleared_.erase(texture);
}

}  // namespace engine
