#pragma once
// The corners of a route through a corridor of polygons: the string pulled tight from the start to the end,
// the very corners Detour's findStraightPath finds, with each portal between two polygons looked up once
// however often the pull comes back over it.

#include <cstdint>
#include <span>

#include "engine/nav/NavMesh.h"

class dtNavMeshQuery;

namespace engine {

class PortalCache;

class StraightPath {
public:
    // A planned route's length; a longer corridor is walked by Detour itself.
    static constexpr int kMaxPolygons = NavMesh::kMaxPathPolygons;

    // What the caller knows of the route's two ends: the start lies over the first polygon, the end over the
    // last (within the outline seen from above, as findNearestPoly and closestPointOnPoly tell), so neither
    // needs bringing onto its polygon.
    struct Over {
        bool start;
        bool end;
    };

    // The first corners, at most `maxCorners` of them (three floats each into `corners`), from `start` to
    // `end` through `polygons`; their count, 0 when the corridor cannot be walked at all. `portals`, when
    // given, keeps the portals of the query's mesh from one walk to the next.
    static int Find(const dtNavMeshQuery& query, const float* start, const float* end,
                    std::span<const uint64_t> polygons, float* corners, int maxCorners,
                    Over over = {false, false}, PortalCache* portals = nullptr);

    // Detour's own walk of the same corridor, for whatever the pull above does not take on.
    static int Detour(const dtNavMeshQuery& query, const float* start, const float* end,
                      std::span<const uint64_t> polygons, float* corners, int maxCorners);
};

}  // namespace engine
