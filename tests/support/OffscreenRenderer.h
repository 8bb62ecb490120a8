#pragma once
// The picture tests' renderer: OpenGL on SDL's off-screen driver, which Mesa's software rasteriser draws.

#include <cstdlib>

#include "engine/render/RenderSystem.h"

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

}  // namespace testing_support
