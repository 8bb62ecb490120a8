#pragma once
// Draws a track's road from straight above into its minimap picture: the square the calculator measured,
// the road opaque and everything else clear. The same road always gives the same pixels.
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Texture2D;
}
class MinimapDataCalculator;

class MinimapPicture {
public:
    static constexpr int kPixels = 256;

    // Triangles as index triples into world-space vertices.
    static std::unique_ptr<engine::Texture2D> Draw(const MinimapDataCalculator& measured,
                                                   const std::vector<engine::Vector3>& vertices,
                                                   const std::vector<int>& triangles, int pixels = kPixels);
};
