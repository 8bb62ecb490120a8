#include "engine/nav/StraightPath.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <vector>

#include "engine/nav/PortalCache.h"

namespace engine {
namespace {

// The corners found so far. Add keeps a point (one within a hair of the last is the same corner) and says
// whether the list is full.
struct Corners {
    float* out;
    int cap;
    int count = 0;

    bool Add(const float* p) {
        if (count > 0 && dtVequal(&out[(count - 1) * 3], p)) return false;
        dtVcopy(&out[count * 3], p);
        return ++count >= cap;
    }
};

// The portals of a corridor, the edge each polygon shares with the next, each looked up (or taken from the
// mesh's cache) when the walk first reaches it. Only ground polygons that share whole edges are taken on.
class Portals {
public:
    Portals(const dtNavMesh& mesh, const dtPolyRef* refs, int count, PortalCache* cache)
        : mesh_(mesh), refs_(refs), count_(count), cache_(cache) {}

    // The portal from polygon i to polygon i + 1; false when there is none to be had.
    bool Get(int i, const float*& left, const float*& right) {
        while (known_ <= i)
            if (!Next()) return false;
        left = sides_[i];
        right = sides_[i] + 3;
        return true;
    }

private:
    bool Next() {
        if (known_ + 1 >= count_) return false;
        const dtPolyRef from = refs_[known_], to = refs_[known_ + 1];
        float* side = sides_[known_];
        if (cache_ && cache_->Get(from, to, side)) {
            ++known_;
            poly_ = nullptr;
            return true;
        }
        if (!poly_ && dtStatusFailed(mesh_.getTileAndPolyByRef(from, &tile_, &poly_))) return false;
        const dtMeshTile* nextTile = nullptr;
        const dtPoly* nextPoly = nullptr;
        if (dtStatusFailed(mesh_.getTileAndPolyByRef(to, &nextTile, &nextPoly)) ||
            poly_->getType() != DT_POLYTYPE_GROUND || nextPoly->getType() != DT_POLYTYPE_GROUND)
            return false;
        const dtLink* link = nullptr;
        for (unsigned int k = poly_->firstLink; k != DT_NULL_LINK; k = tile_->links[k].next)
            if (tile_->links[k].ref == to) {
                link = &tile_->links[k];
                break;
            }
        // A link across a tile border that covers only part of the edge is left to Detour.
        if (!link || (link->side != 0xff && (link->bmin != 0 || link->bmax != 255))) return false;
        const float* a = &tile_->verts[poly_->verts[link->edge] * 3];
        const float* b =
            &tile_->verts[poly_->verts[(link->edge + 1) % static_cast<int>(poly_->vertCount)] * 3];
        dtVcopy(side, a);
        dtVcopy(side + 3, b);
        if (cache_) cache_->Put(from, to, side);
        tile_ = nextTile;
        poly_ = nextPoly;
        ++known_;
        return true;
    }

    const dtNavMesh& mesh_;
    const dtPolyRef* refs_;
    int count_;
    PortalCache* cache_;
    int known_ = 0;
    const dtMeshTile* tile_ = nullptr;  // of polygon known_, when looked up already
    const dtPoly* poly_ = nullptr;
    float sides_[StraightPath::kMaxPolygons][6];
};

// The funnel: an apex and the left and right sides seen from it, narrowed portal by portal. False when a
// portal cannot be had.
bool Pull(const dtNavMeshQuery& query, const float* start, const float* end, const dtPolyRef* refs, int count,
          StraightPath::Over over, PortalCache* cache, Corners& corners) {
    // Each end is brought onto the boundary of its polygon unless it lies over the polygon already, where
    // that would leave it as it is.
    auto onto = [&](dtPolyRef ref, const float* p, bool isOver, float* out) {
        if (isOver && query.getAttachedNavMesh()->isValidPolyRef(ref)) {
            dtVcopy(out, p);
            return true;
        }
        return dtStatusSucceed(query.closestPointOnPolyBoundary(ref, p, out));
    };
    float from[3], to[3];
    if (!onto(refs[0], start, over.start, from) || !onto(refs[count - 1], end, over.end, to)) return false;
    if (corners.Add(from)) return true;
    if (count > 1) {
        Portals portals(*query.getAttachedNavMesh(), refs, count, cache);
        float apex[3], left[3], right[3];
        dtVcopy(apex, from);
        dtVcopy(left, from);
        dtVcopy(right, from);
        int apexAt = 0, leftAt = 0, rightAt = 0;
        // The corner on one side becomes the apex, both sides start again from it; true when the list is
        // full.
        auto turnAt = [&](const float* corner, int at) {
            dtVcopy(apex, corner);
            apexAt = at;
            const bool full = corners.Add(apex);
            dtVcopy(left, apex);
            dtVcopy(right, apex);
            leftAt = rightAt = apexAt;
            return full;
        };
        for (int i = 0; i < count; ++i) {
            const float* l = to;
            const float* r = to;
            if (i + 1 < count) {
                if (!portals.Get(i, l, r)) return false;
                // Standing on the first portal already: it is passed.
                float t;
                if (i == 0 && dtDistancePtSegSqr2D(apex, l, r, t) < dtSqr(0.001f)) continue;
            }
            // A side that narrows the funnel moves in; one that swings across the other side makes that
            // side's point the next corner, and the walk goes on from the portal where it was found.
            if (dtTriArea2D(apex, right, r) <= 0.0f) {
                if (dtVequal(apex, right) || dtTriArea2D(apex, left, r) > 0.0f) {
                    dtVcopy(right, r);
                    rightAt = i;
                } else {
                    if (turnAt(left, leftAt)) return true;
                    i = apexAt;
                    continue;
                }
            }
            if (dtTriArea2D(apex, left, l) >= 0.0f) {
                if (dtVequal(apex, left) || dtTriArea2D(apex, right, l) < 0.0f) {
                    dtVcopy(left, l);
                    leftAt = i;
                } else {
                    if (turnAt(right, rightAt)) return true;
                    i = apexAt;
                    continue;
                }
            }
        }
    }
    corners.Add(to);
    return true;
}

}  // namespace

int StraightPath::Find(const dtNavMeshQuery& query, const float* start, const float* end,
                       std::span<const uint64_t> polygons, float* corners, int maxCorners, Over over,
                       PortalCache* portals) {
    const int count = static_cast<int>(polygons.size());
    if (count == 0 || count > kMaxPolygons || maxCorners <= 0 || !dtVisfinite(start) || !dtVisfinite(end))
        return Detour(query, start, end, polygons, corners, maxCorners);
    dtPolyRef refs[kMaxPolygons];
    std::copy(polygons.begin(), polygons.end(), refs);
    Corners found{corners, maxCorners};
    if (!Pull(query, start, end, refs, count, over, portals, found))
        return Detour(query, start, end, polygons, corners, maxCorners);
    return found.count;
}

int StraightPath::Detour(const dtNavMeshQuery& query, const float* start, const float* end,
                         std::span<const uint64_t> polygons, float* corners, int maxCorners) {
    // A planned route fits the stack; only a longer list handed in from outside takes the heap.
    dtPolyRef onStack[kMaxPolygons];
    std::vector<dtPolyRef> onHeap;
    dtPolyRef* refs = onStack;
    if (polygons.size() > std::size(onStack)) onHeap.resize(polygons.size()), refs = onHeap.data();
    std::copy(polygons.begin(), polygons.end(), refs);
    int count = 0;
    query.findStraightPath(start, end, refs, static_cast<int>(polygons.size()), corners, nullptr, nullptr,
                           &count, maxCorners);
    return count;
}

}  // namespace engine
