#include "engine/nav/NearestPolygon.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

bool Smaller(const float* near, const float* far) {
    return near[0] <= far[0] && near[1] <= far[1] && near[2] <= far[2] &&
           (near[0] < far[0] || near[1] < far[1] || near[2] < far[2]);
}

// findNearestPoly in `box`, or the answer `recent` holds for the very same point and box.
dtStatus NearIn(const dtNavMeshQuery& query, const dtQueryFilter& filter, const float* center,
                const float* box, dtPolyRef& ref, float* point, bool& over, NearestPolygon::Recent* recent) {
    const size_t three = 3 * sizeof(float);
    if (recent && recent->valid && std::memcmp(recent->center, center, three) == 0 &&
        std::memcmp(recent->box, box, three) == 0) {
        ref = static_cast<dtPolyRef>(recent->ref);
        std::memcpy(point, recent->point, three);
        over = recent->over;
        return DT_SUCCESS;
    }
    const dtStatus status = query.findNearestPoly(center, box, &filter, &ref, point, &over);
    if (dtStatusFailed(status)) ref = 0;
    if (recent) {
        recent->valid = true;
        std::memcpy(recent->center, center, three);
        std::memcpy(recent->box, box, three);
        recent->ref = ref;
        std::memcpy(recent->point, point, three);
        recent->over = over;
    }
    return status;
}

}  // namespace

// Detour keeps the first polygon of the least distance, where a point over a polygon is measured by its
// height less the climb and any other by its straight distance. A polygon the small box finds strictly
// nearer than anything wholly outside that box can be is therefore the one the full box finds too: the
// polygons both boxes see come in the same order, and none the small one misses can beat or tie it.
uint64_t NearestPolygon::Find(const dtNavMeshQuery& query, const dtQueryFilter& filter, const float* center,
                              const float* far, std::span<const float* const> nears, float* point,
                              Recent* recent, bool* over) {
    for (const float* near : nears) {
        if (!Smaller(near, far)) continue;
        dtPolyRef ref = 0;
        bool isOver = false;
        if (dtStatusFailed(NearIn(query, filter, center, near, ref, point, isOver, recent)) || !ref) continue;
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        query.getAttachedNavMesh()->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
        const float climb = tile->header->walkableClimb;
        const float dx = center[0] - point[0], dy = center[1] - point[1], dz = center[2] - point[2];
        float d = dx * dx + dy * dy + dz * dz;
        if (isOver) {
            const float h = std::fabs(dy) - climb;
            d = h > 0 ? h * h : 0;
        }
        const float side = std::min(near[0], near[2]), up = near[1];
        const float beyond =
            std::min({side * side, up * up, up > climb ? (up - climb) * (up - climb) : 0.0f});
        if (d < beyond) {
            if (over) *over = isOver;
            return ref;
        }
    }
    dtPolyRef ref = 0;
    bool isOver = false;
    if (dtStatusFailed(query.findNearestPoly(center, far, &filter, &ref, point, &isOver))) return 0;
    if (over) *over = isOver;
    return ref;
}

uint64_t NearestPolygon::FindOver(const dtNavMeshQuery& query, const dtQueryFilter& filter,
                                  const float* center, float height, std::span<const uint64_t> hints,
                                  float* point) {
    const dtNavMesh& mesh = *query.getAttachedNavMesh();
    for (const uint64_t hint : hints) {
        const auto ref = static_cast<dtPolyRef>(hint);
        if (ref != hint || !query.isValidPolyRef(ref, &filter)) continue;
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        mesh.getTileAndPolyByRefUnsafe(ref, &tile, &poly);
        if (poly->getType() != DT_POLYTYPE_GROUND) continue;
        // The height of the polygon's surface under the point, found only when the point lies over it:
        // the same height findNearestPoly's closest point takes there.
        float y = 0;
        if (dtStatusFailed(query.getPolyHeight(ref, center, &y))) continue;
        if (std::fabs(center[1] - y) > std::min(tile->header->walkableClimb, height)) continue;
        point[0] = center[0];
        point[1] = y;
        point[2] = center[2];
        return ref;
    }
    return 0;
}

}  // namespace engine
