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
    // Hardly wider than the point and a little taller than the climb: a car on the road is over its polygon
    // within the climb, which settles the look-up, and any box holds the two or so polygons whose bounds
    // cover the point, so a wider one only costs more.
    static constexpr float kTouch[3] = {0.05f, 1.0f, 0.05f};

    // The last small-box look-up of one query object, kept for the next: a step asks of the same point twice
    // (is the car on the mesh, then a route from it), and the second costs nothing.
    struct Recent {
        bool valid = false;
        float center[3], box[3];
        uint64_t ref;
        float point[3];
        bool over;
    };

    // The polygon findNearestPoly finds within `far` half extents of `center` (0 for none), its nearest
    // point in `point` and, in `over` when given, whether `center` lies over it (within its outline seen
    // from above). Each of `nears` in turn is looked in first; a box not smaller than `far` is skipped.
    // `recent`, when given, belongs to `query` alone (the same filter every time).
    static uint64_t Find(const dtNavMeshQuery& query, const dtQueryFilter& filter, const float* center,
                         const float* far, std::span<const float* const> nears, float* point,
                         Recent* recent = nullptr, bool* over = nullptr);

    // The first of `hints` that `center` lies over, no further above or below it than the climb and
    // `height`, with its nearest point in `point` (0 for none). Detour ranks no polygon nearer than such a
    // one, so it is findNearestPoly's answer in any box at least `height` high, but for a point on the very
    // edge between two polygons, which either may claim. A polygon the caller saw nearby last time costs a
    // look at its outline instead of a search.
    static uint64_t FindOver(const dtNavMeshQuery& query, const dtQueryFilter& filter, const float* center,
                             float height, std::span<const uint64_t> hints, float* point);
};

}  // namespace engine
