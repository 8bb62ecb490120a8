/*
 * The element's mesh is rebuilt from the cells of a noise grid that survive at the current
 * `location`. Meshes made of quads are cut exactly along the grid, while other meshes keep or lose
 * whole triangles. Noise depends only on cell and seed, so raising `location` adds cells without
 * moving those already shown.
 */
#include "engine/ui/UiDissolve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"

namespace engine::ui {
namespace {

// Blends position, texture coordinates and colour together, so a cut piece shows the same part of
// the picture as before.
UiVertex Mix(const UiVertex& a, const UiVertex& b, float t) {
    auto m = [t](float x, float y) { return x + (y - x) * t; };
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            {m(a.color.r, b.color.r), m(a.color.g, b.color.g), m(a.color.b, b.color.b), m(a.color.a, b.color.a)}};
}

}  // namespace

void UiDissolve::Fields(FieldVisitor& v) {
    v("location", location);
    v("width", width);
    v("edgeColor", edgeColor);
    v("cells", cells);
    v("seed", seed);
}

float UiDissolve::Noise(int x, int y) const {
    // The arithmetic is unsigned so that negative cells and overflow wrap in a defined way.
    uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u ^
                 static_cast<uint32_t>(seed) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // The low 24 bits fit a float exactly, and dividing by 2^24 keeps the result below 1.
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000u);
}

void UiDissolve::ModifyMesh(UiMesh& mesh, const Rect& rect) const {
    // A whole element keeps its original mesh and pays nothing for the cutting.
    if (location >= 1) return;
    UiMesh out;
    if (location <= 0 || mesh.vertices.empty()) {
        mesh = std::move(out);
        return;
    }
    // The floor of 1e-3 keeps the cell size above zero for an empty rectangle. A 240 by 120
    // rectangle with 24 cells gets cells of 10, so 24 columns and 12 rows.
    const float side = std::max({rect.width, rect.height, 1e-3f});
    const float cell = side / static_cast<float>(std::max(cells, 1));
    auto cellOf = [&](Vector2 p, int axis) {
        const float origin = axis == 0 ? rect.xMin() : rect.yMin();
        // Floor rather than truncation: geometry left of or below the rectangle gets negative
        // cells instead of sharing cell 0.
        return static_cast<int>(std::floor((p[axis] - origin) / cell));
    };
    // Recognised by counts alone, such as 8 vertices with 12 indices; the corner order is assumed,
    // not checked.
    const bool quads = mesh.vertices.size() % 4 == 0 && mesh.indices.size() == mesh.vertices.size() / 4 * 6;
    if (!quads) {
        // Triangles of any shape: each stays or goes whole, by the cell under its centre.
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            UiVertex a = mesh.vertices[mesh.indices[i]], b = mesh.vertices[mesh.indices[i + 1]],
                     c = mesh.vertices[mesh.indices[i + 2]];
            const Vector2 centre = (a.position + b.position + c.position) * (1.0f / 3);
            const float n = Noise(cellOf(centre, 0), cellOf(centre, 1));
            if (!Keeps(n)) continue;
            // The edge colour replaces the vertex colours but keeps the alpha of the first corner,
            // so a faded element burns faded.
            if (OnEdge(n)) a.color = b.color = c.color = Multiply(edgeColor, {1, 1, 1, a.color.a});
            out.AddTriangle(a, b, c);
        }
        mesh = std::move(out);
        return;
    }
    // Quads (corners: lower-left, upper-left, upper-right, lower-right) cut along the rectangle's cell grid.
    for (size_t q = 0; q < mesh.vertices.size(); q += 4) {
        const UiVertex& ll = mesh.vertices[q];
        const UiVertex& ul = mesh.vertices[q + 1];
        const UiVertex& ur = mesh.vertices[q + 2];
        const UiVertex& lr = mesh.vertices[q + 3];
        const Vector2 lo = ll.position, hi = ur.position;
        const float w = hi.x - lo.x, h = hi.y - lo.y;
        // `at` divides by both extents, so flat quads are skipped.
        if (std::abs(w) < 1e-6f || std::abs(h) < 1e-6f) continue;
        // Interpolates between the four corners. Mirrored quads work too, as a negative extent
        // cancels out in the fraction.
        auto at = [&](float x, float y) {
            const float tx = (x - lo.x) / w, ty = (y - lo.y) / h;
            return Mix(Mix(ll, lr, tx), Mix(ul, ur, tx), ty);
        };
        // The small step back keeps a quad that ends on a grid line out of the next cell: with
        // cells of 10, a quad from 0 to 20 covers columns 0 and 1, not 2.
        const int x0 = cellOf({std::min(lo.x, hi.x), 0}, 0), x1 = cellOf({std::max(lo.x, hi.x) - 1e-4f, 0}, 0);
        const int y0 = cellOf({0, std::min(lo.y, hi.y)}, 1), y1 = cellOf({0, std::max(lo.y, hi.y) - 1e-4f}, 1);
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx) {
                const float n = Noise(cx, cy);
                if (!Keeps(n)) continue;
                // The cell is clipped to the quad: one from 3 to 17 with cells of 10 yields pieces
                // 3 to 10 and 10 to 17.
                const float ax = std::max(std::min(lo.x, hi.x), rect.xMin() + cx * cell);
                const float bx = std::min(std::max(lo.x, hi.x), rect.xMin() + (cx + 1) * cell);
                const float ay = std::max(std::min(lo.y, hi.y), rect.yMin() + cy * cell);
                const float by = std::min(std::max(lo.y, hi.y), rect.yMin() + (cy + 1) * cell);
                if (bx <= ax || by <= ay) continue;
                UiVertex a = at(ax, ay), b = at(ax, by), c = at(bx, by), d = at(bx, ay);
                if (OnEdge(n))
                    for (UiVertex* v : {&a, &b, &c, &d}) v->color = Multiply(edgeColor, {1, 1, 1, v->color.a});
                // Two triangles share the diagonal from lower left to upper right and wind the
                // same way.
                out.AddTriangle(a, b, c);
                out.AddTriangle(a, c, d);
            }
    }
    // Replaced only after the loop, because the corner references point into the old vertices.
    mesh = std::move(out);
}

}  // namespace engine::ui

ENGINE_REGISTER_AS(engine::Component, engine::ui::UiDissolve, "UiDissolve")
