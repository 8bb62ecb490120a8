/*
 * Rasterises a road mesh, seen from above, into an RGBA texture. Draw maps the x and z of each
 * triangle's corners from the measured square to pixels, and Fill paints the triangles one by one
 * into a shared byte buffer that is finally moved into the texture. Every triangle gets the same
 * opaque colour, so neither their order nor their height matters and no depth test is needed.
 */
#include "content/minimap/MinimapPicture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/minimap/MinimapDataCalculator.h"
#include "engine/render/Texture2D.h"

namespace {
constexpr uint8_t kRoad[4] = {235, 235, 240, 255};

// The sign tells on which side of the line from a to b the point p lies; the size is twice the
// area of a, b, p.
float Edge(engine::Vector2 a, engine::Vector2 b, engine::Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Fills the pixels whose centres fall inside the triangle (either winding).
void Fill(std::vector<uint8_t>& rgba, int n, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c) {
    const float area = Edge(a, b, c);
    // A triangle seen edge-on has no inside, and its sign could not give a winding.
    if (area == 0) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    const int x1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    const int y1 = std::min(n - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    // Turns the three edge tests round for the opposite winding, so that "inside" means not
    // negative for both.
    const float s = area > 0 ? 1.0f : -1.0f;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const engine::Vector2 p{x + 0.5f, y + 0.5f};
            if (s * Edge(a, b, p) < 0 || s * Edge(b, c, p) < 0 || s * Edge(c, a, p) < 0) continue;
            std::copy(kRoad, kRoad + 4, rgba.begin() + (static_cast<size_t>(y) * n + x) * 4);
        }
}
}  // namespace

std::unique_ptr<engine::Texture2D> MinimapPicture::Draw(const MinimapDataCalculator& measured,
                                                        const std::vector<engine::Vector3>& vertices,
                                                        const std::vector<int>& triangles, int pixels) {
    const int n = std::max(1, pixels);
    std::vector<uint8_t> rgba(static_cast<size_t>(n) * n * 4, 0);
    const float size = measured.Return_ProjectedSize();
    // World x runs along the picture's x and world z along its y, rows from the bottom up.
    auto toPixel = [&](const engine::Vector3& v) {
        // With a size of 200 and n of 256, a vertex 50 right of the centre lands at 50 / 200 * 256
        // + 128 = 192.
        return engine::Vector2((v.x - measured.centerPoint.x) / size * n + n / 2.0f,
                               (v.z - measured.centerPoint.z) / size * n + n / 2.0f);
    };
    const int count = static_cast<int>(vertices.size());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int i = triangles[t], j = triangles[t + 1], k = triangles[t + 2];
        // A triangle with an index outside the vertex list is left out and the rest are still
        // drawn.
        if (i < 0 || j < 0 || k < 0 || i >= count || j >= count || k >= count) continue;
        Fill(rgba, n, toPixel(vertices[i]), toPixel(vertices[j]), toPixel(vertices[k]));
    }
    auto texture = std::make_unique<engine::Texture2D>(n, n);
    texture->SetPixels32(std::move(rgba));
    return texture;
}
