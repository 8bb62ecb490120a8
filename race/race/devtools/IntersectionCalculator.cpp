/*
 * Finds where two segments cross by intersecting their infinite lines first, then testing that the
 * point lies within both segments.
 */
#include "race/race/devtools/IntersectionCalculator.h"

#include <cmath>

engine::Vector3 IntersectionCalculator::IntersectionPointTwoLines(const engine::Vector2& a,
                                                                  const engine::Vector2& b,
                                                                  const engine::Vector2& c,
                                                                  const engine::Vector2& e) {
    auto [x1, y1] = GetXYPosition(a);
    auto [x2, y2] = GetXYPosition(b);
    auto [x3, y3] = GetXYPosition(c);
    auto [x4, y4] = GetXYPosition(e);
    // The cross product of the two directions, which is zero for parallel lines.
    const float d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    const float px = ((x1 * y2 - y1 * x2) * (x3 - x4) - (x1 - x2) * (x3 * y4 - y3 * x4)) / d;
    const float py = ((x1 * y2 - y1 * x2) * (y3 - y4) - (y1 - y2) * (x3 * y4 - y3 * x4)) / d;
    const engine::Vector2 p(px, py);
    // Parallel lines divide by zero; the non-finite point is in neither segment.
    if (std::isfinite(px) && std::isfinite(py) && IsIntersectionInBounds(a, b, p) &&
        IsIntersectionInBounds(c, e, p))
        return {px, py, 0};
    return {0, 0, 0};
}

bool IntersectionCalculator::IsIntersectionInBounds(const engine::Vector2& lineStart,
                                                    const engine::Vector2& lineEnd,
                                                    const engine::Vector2& p) {
    // A point on the segment splits its length exactly, while one off it makes a detour. On a
    // segment from (0,0) to (10,0), the point (4,0) gives 4 + 6 - 10 = 0 and passes; (12,0) gives
    // 12 + 2 - 10 = 4 and fails.
    return std::fabs(glm::distance(lineStart, p) + glm::distance(lineEnd, p) -
                     glm::distance(lineStart, lineEnd)) <= 0.001f;
}
