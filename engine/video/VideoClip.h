#pragma once
// A video as a sequence of images at a frame rate. In a bundle it is JSON naming the bundle's textures:
//   {"frameRate": 8, "frames": ["screen_0", "screen_1", ...]}
// No codec is involved: every frame is an ordinary texture.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Texture2D;

class VideoClip : public Object {
public:
    static constexpr std::string_view kAssetClass = "VideoClip";

    explicit VideoClip(std::string name = {}) : Object(std::move(name)) {}

    float frameRate = 8;
    std::vector<Handle<Texture2D>> frames;

    int frameCount() const { return static_cast<int>(frames.size()); }
    // Seconds the clip runs; 0 without frames or rate.
    float length() const { return frameRate > 0 ? static_cast<float>(frames.size()) / frameRate : 0; }
};

}  // namespace engine
