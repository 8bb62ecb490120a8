#include "engine/nav/NearestPolygon.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Smaller(const float* near, const float* far) {
    return near[0] <= far[0] && near[1] <= far[1] && near[2] <= far[2] &&
           (near[0] < far[0] || near[1] < far[1] || near[2] < far[2]);
}

}  // namespace

// Detour keeps the first polygon of the least distance, where a point over a polygon is measured by its
// height less the climb and any other by its straight distance. A polygon the small box finds strictly
// nearer than anything wholly outside that box can be is therefore the one the full box finds too: the
// polygons both boxes see come in the same order, and none the small one misses can beat or tie it.
uint64_t NearestPolygon::Find(const dtNavMeshQuery& query, const dtQueryFilter& filter, const float* center,
                              const float* far, std::span<const float* const> nears, float* point) {
    for (const float* near : nears) {
        if (!Smaller(near, far)) continue;
        dtPolyRef ref = 0;
        bool over = false;
        if (dtStatusFailed(query.findNearestPoly(center, near, &filter, &ref, point, &over)) || !ref)
            continue;
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        query.getAttachedNavMesh()->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
        const float climb = tile->header->walkableClimb;
        const float dx = center[0] - point[0], dy = center[1] - point[1], dz = center[2] - point[2];
        float d = dx * dx + dy * dy + dz * dz;
        if (over) {
            const float h = std::fabs(dy) - climb;
            d = h > 0 ? h * h : 0;
        }
        const float side = std::min(near[0], near[2]), up = near[1];
        const float beyond =
            std::min({side * side, up * up, up > climb ? (up - climb) * (up - climb) : 0.0f});
        if (d < beyond) return ref;
    }
    dtPolyRef ref = 0;
    if (dtStatusFailed(query.findNearestPoly(center, far, &filter, &ref, point))) return 0;
    return ref;
}

}  // namespace engine
