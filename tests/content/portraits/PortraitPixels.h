#pragma once
// Reading a portrait back out of a picture: the pixels of a box that show a paint under some light (a share
// of 0.4 to 1 of it, little off its hue), or a colour near enough.
#include <cmath>

#include "engine/core/Math.h"

namespace portraits_test {

inline bool Near(const engine::Color& a, const engine::Color& b, float tolerance = 2.5f / 255) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

inline bool Painted(const engine::Color& p, const engine::Color& paint, float tolerance = 0.035f) {
    const engine::Vector3 c{paint.r, paint.g, paint.b}, v{p.r, p.g, p.b};
    const float k = glm::dot(v, c) / glm::dot(c, c);
    return p.a >= 0.99f && k >= 0.4f && k <= 1.02f && glm::length(v - k * c) < tolerance;
}

// Pixels of [x0, x1) × [y0, y1) whose colour `at` gives `paint`.
template <class At>
int PaintedPixels(At at, int x0, int y0, int x1, int y1, const engine::Color& paint, float tolerance = 0.035f) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) count += Painted(at(x, y), paint, tolerance);
    return count;
}

}  // namespace portraits_test
