#pragma once
// Detour's nearest-polygon look-up, tried first in smaller boxes around the point: the answer of one look-up
// in the full box, at the cost of only the few polygons close by whenever those settle it.

#include <cstdint>
#include <span>

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

class NearestPolygon {
public:
    // How far off the mesh a position still finds its polygon (half extents, metres).
    static constexpr float kReach[3] = {2, 4, 2};
    // Where a car on the road finds its polygon almost every time.
    static constexpr float kTouch[3] = {0.5f, 1.2f, 0.5f};

    // The polygon findNearestPoly finds within `far` half extents of `center` (0 for none), and its nearest
    // point in `point`. Each of `nears` in turn is looked in first; a box not smaller than `far` is skipped.
    static uint64_t Find(const dtNavMeshQuery& query, const dtQueryFilter& filter, const float* center,
                         const float* far, std::span<const float* const> nears, float* point);
};

}  // namespace engine
