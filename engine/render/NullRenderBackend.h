#pragma once
// The back end used without a display: draws nothing, but every target reads back as the colour it was last
// cleared to, so that code reading pixels runs the same way.

#include <map>

#include "engine/render/RenderBackend.h"

namespace engine {

class NullRenderBackend : public RenderBackend {
public:
    std::string_view name() const override { return "null"; }
    void DrawCamera(const CameraView& view, const FrameLighting& lighting,
                    const std::vector<DrawItem>& items) override;
    std::vector<uint8_t> Read(RenderTexture* target, int x, int y, int w, int h) override;
    void Forget(const Texture* texture) override;

private:
    std::map<const Texture*, Color> cleared_;
};

}  // namespace engine
