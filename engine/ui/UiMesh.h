#pragma once
// Triangles an interface element hands to the canvas for drawing: positions in the element's local space
// (later in screen pixels), texture coordinates and colours.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiTypes.h"

namespace engine::ui {

struct UiVertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // A quad from the lower-left corner `min` to `max` with texture coordinates from `uvMin` to `uvMax`.
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    // The part of the triangle inside `clip`, as a fan of triangles (nothing when it lies outside).
    void AddTriangleClipped(const UiVertex& a, const UiVertex& b, const UiVertex& c, const Rect& clip);
};

}  // namespace engine::ui
