/*
 * Builds interface geometry as a vertex list plus indices, three per triangle. The Add methods
 * append, so a mesh grows until it is cleared. Clipping cuts a triangle against the four sides of
 * a rectangle in turn and passes what remains to AddTriangle.
 */
#include "engine/ui/UiMesh.h"

#include <vector>

namespace engine::ui {
namespace {

UiVertex Lerp(const UiVertex& a, const UiVertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t,
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)}};
}

}  // namespace

void UiMesh::AddTriangleClipped(const UiVertex& a, const UiVertex& b, const UiVertex& c, const Rect& r) {
    // Each pass keeps the part of the polygon on the inner side of one edge, and the next pass
    // cuts that result. Points exactly on an edge count as inside.
    std::vector<UiVertex> poly{a, b, c}, next;
    for (int edge = 0; edge < 4 && !poly.empty(); ++edge) {
        int axis = edge / 2;
        float bound = edge == 0 ? r.xMin() : edge == 1 ? r.xMax() : edge == 2 ? r.yMin() : r.yMax();
        bool keepAbove = edge % 2 == 0;
        auto inside = [&](const UiVertex& v) { return keepAbove ? v.position[axis] >= bound : v.position[axis] <= bound; };
        next.clear();
        for (size_t i = 0; i < poly.size(); ++i) {
            const UiVertex& p = poly[i];
            const UiVertex& q = poly[(i + 1) % poly.size()];
            if (inside(p)) next.push_back(p);
            // The ends lie on opposite sides of the bound, so the divisor cannot be zero. From x =
            // 0 to x = 10 with a bound of 4, t is 0.4.
            if (inside(p) != inside(q)) next.push_back(Lerp(p, q, (bound - p.position[axis]) / (q.position[axis] - p.position[axis])));
        }
        poly.swap(next);
    }
    // Cutting a triangle by straight edges leaves it convex, so a fan from its first corner covers
    // it: five corners give three triangles.
    for (size_t i = 1; i + 1 < poly.size(); ++i) AddTriangle(poly[0], poly[i], poly[i + 1]);
}

void UiMesh::AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color) {
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.push_back({{min.x, min.y}, {uvMin.x, uvMin.y}, color});
    vertices.push_back({{min.x, max.y}, {uvMin.x, uvMax.y}, color});
    vertices.push_back({{max.x, max.y}, {uvMax.x, uvMax.y}, color});
    vertices.push_back({{max.x, min.y}, {uvMax.x, uvMin.y}, color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {base, base + 1, base + 2});
}

}  // namespace engine::ui
