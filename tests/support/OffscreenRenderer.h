#pragma once
// The picture tests' renderer: OpenGL on SDL's off-screen driver, which Mesa's software rasteriser draws.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace testing_support {

inline constexpr const char* kNoOffscreenRenderer =
    "no OpenGL context: install libgl1-mesa-dri (Mesa's software renderer)";

// The options of that renderer at w×h pixels, for a test that changes more of them or starts it later;
// SDL is told here to use its off-screen driver.
inline engine::RenderOptions OffscreenRendererOptions(int w, int h) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::RenderOptions o;
    o.backend = engine::RenderOptions::Backend::OpenGL;
    o.width = w;
    o.height = h;
    return o;
}

// Opens the renderer at w×h pixels; whether it could.
inline bool OpenOffscreenRenderer(int w, int h) { return engine::RenderSystem::Init(OffscreenRendererOptions(w, h)); }

// What `camera` sees, drawn now into a w×h render texture and read back, as PNG bytes decoded again.
inline std::unique_ptr<engine::Texture2D> CameraPicture(engine::Camera& camera, int w, int h) {
    engine::RenderTexture rt(w, h);
    camera.SetTargetTexture(&rt);
    camera.Render();
    engine::RenderTexture::active = &rt;
    engine::Texture2D shot(w, h, engine::TextureFormat::RGB24);
    shot.ReadPixels({0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, 0);
    engine::RenderTexture::active = nullptr;
    camera.SetTargetTexture(nullptr);
    auto back = std::make_unique<engine::Texture2D>(1, 1);
    EXPECT_TRUE(engine::ImageConversion::LoadImage(*back, engine::ImageConversion::EncodeToPNG(shot)));
    return back;
}

// The share of the last frame's w×h pixels within `tolerance` of `colour` (the sum of the channels' gaps).
inline float ShareOfColour(int w, int h, const engine::Color& colour, float tolerance = 0.08f) {
    engine::Texture2D shot(w, h);
    shot.ReadPixels({0, 0, static_cast<float>(w), static_cast<float>(h)}, 0, 0);
    int n = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const engine::Color c = shot.GetPixel(x, y);
            if (std::abs(c.r - colour.r) + std::abs(c.g - colour.g) + std::abs(c.b - colour.b) < tolerance) ++n;
        }
    return static_cast<float>(n) / static_cast<float>(w * h);
}

}  // namespace testing_support
