#pragma once
// The few shapes the menu's pictures are made of, as tests of a point (x right, y down).
#include <cmath>
#include <initializer_list>

#include "engine/core/Math.h"

namespace shapes {

using engine::Vector2;

inline bool InCircle(Vector2 p, Vector2 centre, float radius) {
    return glm::length(p - centre) <= radius;
}

inline bool InRing(Vector2 p, Vector2 centre, float inner, float outer) {
    const float d = glm::length(p - centre);
    return d >= inner && d <= outer;
}

// Degrees from straight up, growing clockwise (right is 90, left -90).
inline float Bearing(Vector2 p, Vector2 centre) {
    return std::atan2(p.x - centre.x, centre.y - p.y) * engine::math::kRad2Deg;
}

inline float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    return glm::length(p - (a + t * ab));
}

// Within `width` / 2 of the line through the points.
inline bool OnPolyline(Vector2 p, std::initializer_list<Vector2> points, float width) {
    const Vector2* prev = nullptr;
    for (const Vector2& q : points) {
        if (prev && SegmentDistance(p, *prev, q) <= width / 2) return true;
        prev = &q;
    }
    return false;
}

// Inside the polygon (even-odd rule).
inline bool InPolygon(Vector2 p, std::initializer_list<Vector2> corners) {
    bool inside = false;
    const Vector2* prev = corners.end() - 1;
    for (const Vector2& q : corners) {
        if ((q.y > p.y) != (prev->y > p.y) && p.x < (prev->x - q.x) * (p.y - q.y) / (prev->y - q.y) + q.x)
            inside = !inside;
        prev = &q;
    }
    return inside;
}

inline bool InBox(Vector2 p, Vector2 min, Vector2 max) {
    return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
}

// A box with corners rounded by `radius`.
inline bool InRoundedBox(Vector2 p, Vector2 min, Vector2 max, float radius) {
    const Vector2 nearest = glm::clamp(p, min + radius, max - radius);
    return InBox(p, min, max) && glm::length(p - nearest) <= radius;
}

inline engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

inline engine::Color Shade(const engine::Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, 1};
}

}  // namespace shapes
