#pragma once
// Crossings of 2D segments, used to read where a hand-drawn racing line crosses each waypoint gate.
#include <utility>

#include "engine/core/Math.h"

class IntersectionCalculator {
public:
    static std::pair<float, float> GetXYPosition(const engine::Vector2& vector) {
        return {vector.x, vector.y};
    }
    // The crossing of the two segments as (x, y, 0), or the zero vector when they do not cross.
    static engine::Vector3 IntersectionPointTwoLines(const engine::Vector2& line1Start,
                                                     const engine::Vector2& line1End,
                                                     const engine::Vector2& line2Start,
                                                     const engine::Vector2& line2End);
    static bool IsIntersectionInBounds(const engine::Vector2& lineStart, const engine::Vector2& lineEnd,
                                       const engine::Vector2& intersection);
};
