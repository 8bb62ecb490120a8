#pragma once
// The OpenGL 3.3 core back end on SDL2 and libepoxy: a window, or an off-screen frame that needs no
// display. Draws the game's own shaders, fog, sky, lightmaps, render textures and the post-processing pass.

#include <memory>

#include "engine/render/RenderBackend.h"

namespace engine {

struct RenderOptions;

class GlRenderBackend : public RenderBackend {
public:
    // None (and an error line) when no OpenGL 3.3 core context can be made.
    static std::unique_ptr<GlRenderBackend> Create(const RenderOptions& options);
    ~GlRenderBackend() override;

    std::string_view name() const override { return "opengl"; }
    void BeginFrame() override;
    void DrawCamera(const CameraView& view, const FrameLighting& lighting,
                    const std::vector<DrawItem>& items) override;
    std::vector<uint8_t> Read(RenderTexture* target, int x, int y, int w, int h) override;
    void EndFrame() override;
    bool PollEvents() override;
    void Forget(const Mesh* mesh) override;
    void Forget(const Texture* texture) override;
    void SetProfiling(bool on) override;
    FrameStats TakeFrameStats() override;

    struct Impl;
    explicit GlRenderBackend(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
