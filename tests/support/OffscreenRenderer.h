#pragma once
// The picture tests' renderer: OpenGL on SDL's off-screen driver, which Mesa's software rasteriser draws.

#include <cstdlib>

#include "engine/render/RenderSystem.h"

namespace testing_support {

inline constexpr const char* kNoOffscreenRenderer =
    "no OpenGL context: install libgl1-mesa-dri (Mesa's software renderer)";

// Opens the renderer at w×h pixels; whether it could.
inline bool OpenOffscreenRenderer(int w, int h) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::RenderOptions o;
    o.backend = engine::RenderOptions::Backend::OpenGL;
    o.width = w;
    o.height = h;
    return engine::RenderSystem::Init(o);
}

}  // namespace testing_support
