#pragma once
// Small value types of the interface toolkit: rectangles, anchors for texts and layouts, padding.

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace engine::ui {

// An axis-aligned rectangle: position of its lower-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(const Vector2& p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Horizontal part of an anchor: 0 left, 0.5 centre, 1 right; vertical: 0 upper, 0.5 middle, 1 lower.
inline float AnchorX(TextAnchor a) { return (static_cast<int>(a) % 3) * 0.5f; }
inline float AnchorY(TextAnchor a) { return (static_cast<int>(a) / 3) * 0.5f; }

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    void Fields(FieldVisitor& v);
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

// Colour product, component by component.
inline Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine::ui
