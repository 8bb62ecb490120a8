#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NearestPolygon.h"
#include "engine/nav/PortalCache.h"
#include "engine/nav/StraightPath.h"

namespace engine {
namespace {

constexpr int kQueryNodes = 4096;
constexpr int kMaxCorners = 64;
// How many polygons at the front of the last route the start of the next is looked for on (it moved on
// a step), and how many around the last route's end its end is looked for on.
constexpr size_t kStartHints = 3;
constexpr size_t kEndHints = 8;
constexpr const float* kReach = NearestPolygon::kReach;
constexpr const float* kTouch = NearestPolygon::kTouch;

struct QueryFree {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
using QueryPtr = std::unique_ptr<dtNavMeshQuery, QueryFree>;

struct Entry {
    int id = 0;
    Handle<NavMeshData> data;
    QueryPtr query;
    NearestPolygon::Recent recent;  // the query's last small-box look-up
    std::unique_ptr<PortalCache> portals = std::make_unique<PortalCache>();
};

struct NavState {
    std::vector<Entry> entries;
    int nextId = 1;
    dtQueryFilter filter;
};

NavState& S() {
    static NavState s;
    return s;
}

// Drops meshes whose data was destroyed without being removed.
void Prune() {
    auto& e = S().entries;
    e.erase(std::remove_if(e.begin(), e.end(), [](const Entry& x) { return !x.data; }), e.end());
}

Entry* ById(int id) {
    Prune();
    for (auto& e : S().entries)
        if (e.id == id) return &e;
    return nullptr;
}

QueryPtr NewQuery(const NavMeshData& data) {
    QueryPtr q(dtAllocNavMeshQuery());
    if (q && dtStatusFailed(q->init(data.navMesh(), kQueryNodes))) q.reset();
    return q;
}

struct Nearest {
    Entry* entry = nullptr;
    dtPolyRef ref = 0;
    float point[3] = {0, 0, 0};
    bool over = false;  // the point asked about lies over the polygon, seen from above
};

// The nearest polygon of `e` within `far`, looked for first within each of `nears` (the same answer).
Nearest FindNearest(Entry& e, const Vector3& p, const float* far, std::span<const float* const> nears) {
    Nearest n;
    const float c[3] = {p.x, p.y, p.z};
    n.ref = static_cast<dtPolyRef>(
        NearestPolygon::Find(*e.query, S().filter, c, far, nears, n.point, &e.recent, &n.over));
    if (n.ref) n.entry = &e;
    return n;
}

// The nearest polygon of any mesh within `extents`, looked for first within the smaller `near` box.
Nearest FindNearestAny(const Vector3& p, const float* extents, const float* near) {
    Nearest best;
    float bestDist = 0;
    for (auto& e : S().entries) {
        Nearest n = FindNearest(e, p, extents, {&near, 1});
        if (!n.entry) continue;
        const float d = glm::distance(p, Vector3(n.point[0], n.point[1], n.point[2]));
        if (!best.entry || d < bestDist) best = n, bestDist = d;
    }
    return best;
}

// The polygon of `e` among `hints` that `p` lies over, as the look-up in `far` would find it; none when no
// hint is one.
Nearest FindOver(Entry& e, const Vector3& p, const float* far, std::span<const uint64_t> hints) {
    Nearest n;
    const float c[3] = {p.x, p.y, p.z};
    n.ref = static_cast<dtPolyRef>(NearestPolygon::FindOver(*e.query, S().filter, c, far[1], hints, n.point));
    if (n.ref) n.entry = &e, n.over = true;
    return n;
}

// `ref` and the polygons it shares an edge with, into `out`: where a point ahead of a route goes next.
std::span<const uint64_t> Around(const Entry& e, uint64_t ref, uint64_t (&out)[kEndHints]) {
    size_t n = 0;
    out[n++] = ref;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(
            e.query->getAttachedNavMesh()->getTileAndPolyByRef(static_cast<dtPolyRef>(ref), &tile, &poly)))
        return {out, n};
    for (unsigned int k = poly->firstLink; k != DT_NULL_LINK && n < kEndHints; k = tile->links[k].next)
        out[n++] = tile->links[k].ref;
    return {out, n};
}

// The mesh of `path` when it is a whole route on the one mesh added: with more, the nearest mesh is the one
// that has to be found first.
Entry* Only(const NavMeshPath& path) {
    auto& e = S().entries;
    return e.size() == 1 && path.status == NavMeshPathStatus::PathComplete && !path.polygons.empty() &&
                   path.dataId == e.front().id
               ? &e.front()
               : nullptr;
}

bool Fail(NavMeshPath& path) {
    path.ClearCorners();
    return false;
}

void StraightCorners(Entry& e, const float* start, const float* end, const std::vector<uint64_t>& polys,
                     std::vector<Vector3>& out, int maxCorners, StraightPath::Over over) {
    float corners[kMaxCorners * 3];
    const int count = StraightPath::Find(*e.query, start, end, polys, corners,
                                         std::clamp(maxCorners, 1, kMaxCorners), over, e.portals.get());
    out.clear();
    for (int i = 0; i < count; ++i) out.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
}

}  // namespace

NavMeshDataInstance NavMesh::AddNavMeshData(NavMeshData* data) {
    if (!data || !data->navMesh() || IsAdded(data)) return {};
    Entry e;
    e.query = NewQuery(*data);
    if (!e.query) {
        Log::Error("Navigation mesh: cannot start queries");
        return {};
    }
    e.id = S().nextId++;
    e.data = data;
    S().entries.push_back(std::move(e));
    return {S().entries.back().id};
}

void NavMesh::RemoveNavMeshData(NavMeshDataInstance instance) {
    auto& e = S().entries;
    e.erase(std::remove_if(e.begin(), e.end(), [&](const Entry& x) { return x.id == instance.id; }), e.end());
}

void NavMesh::RemoveAllNavMeshData() {
    S().entries.clear();
}

int NavMesh::addedCount() {
    Prune();
    return static_cast<int>(S().entries.size());
}

bool NavMesh::IsAdded(const NavMeshData* data) {
    Prune();
    for (auto& e : S().entries)
        if (e.data.get() == data) return true;
    return false;
}

bool NavMesh::SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance) {
    return SamplePosition(position, hit, maxDistance, NavMeshPath());
}

bool NavMesh::SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance,
                             const NavMeshPath& near) {
    Prune();
    hit = {};
    if (!(maxDistance > 0)) return false;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    Nearest n;
    if (Entry* e = Only(near))
        n = FindOver(*e, position, extents,
                     std::span(near.polygons).first(std::min(near.polygons.size(), kStartHints)));
    if (!n.entry) {
        const float touch[3] = {std::min(maxDistance, kTouch[0]), std::min(maxDistance, kTouch[1]),
                                std::min(maxDistance, kTouch[2])};
        n = FindNearestAny(position, extents, touch);
    }
    if (!n.entry) return false;
    const Vector3 p(n.point[0], n.point[1], n.point[2]);
    const float d = glm::distance(position, p);
    if (d > maxDistance) return false;
    hit = {p, d, true};
    return true;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
    Prune();
    // The last route `path` holds tells where to look first for both ends: the start a little on along it,
    // the end at its end or one polygon beyond.
    Entry* last = Only(path);
    const auto before = last ? std::span<const uint64_t>(path.polygons) : std::span<const uint64_t>();
    Nearest start =
        last ? FindOver(*last, from, kReach, before.first(std::min(before.size(), kStartHints))) : Nearest{};
    if (!start.entry) start = FindNearestAny(from, kReach, kTouch);
    if (!start.entry) return Fail(path);
    const float farExtents[3] = {10, 20, 10};
    Nearest end;
    if (last) {
        uint64_t around[kEndHints];
        end = FindOver(*last, to, farExtents, Around(*last, before.back(), around));
    }
    if (!end.entry) {
        const float* const endNears[] = {kTouch, kReach};
        end = FindNearest(*start.entry, to, farExtents, endNears);
    }
    if (!end.entry) return Fail(path);
    dtNavMeshQuery& q = *start.entry->query;
    dtPolyRef polys[NavMesh::kMaxPathPolygons];
    int count = 0;
    const dtStatus status = q.findPath(start.ref, end.ref, start.point, end.point, &S().filter, polys, &count,
                                       NavMesh::kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return Fail(path);
    path.ClearCorners();
    float goal[3] = {end.point[0], end.point[1], end.point[2]};
    const bool partial = polys[count - 1] != end.ref || dtStatusDetail(status, DT_PARTIAL_RESULT);
    // The nearest point of a polygon lies over it exactly when the point asked about does.
    bool goalOver = end.over;
    if (partial) q.closestPointOnPoly(polys[count - 1], end.point, goal, &goalOver);
    path.polygons.assign(polys, polys + count);
    path.dataId = start.entry->id;
    path.target = {goal[0], goal[1], goal[2]};
    path.requested = to;
    StraightCorners(*start.entry, start.point, goal, path.polygons, path.corners, kMaxCorners,
                    {start.over, goalOver});
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    path.start = from;
    path.cornersFromStart = true;
    return !path.corners.empty();
}

bool NavMesh::Corners(NavMeshPath& path, const Vector3& position, std::vector<Vector3>& out, int maxCorners) {
    out.clear();
    Entry* e = ById(path.dataId);
    if (!e || path.polygons.empty()) return false;
    // Straight after planning from here (an agent steering in the step it planned): the route's own corners,
    // which the same walk would find again, as many as asked for.
    if (path.cornersFromStart && position == path.start && !path.corners.empty()) {
        const size_t n =
            std::min(path.corners.size(), static_cast<size_t>(std::clamp(maxCorners, 1, kMaxCorners)));
        out.assign(path.corners.begin(), path.corners.begin() + static_cast<std::ptrdiff_t>(n));
        return true;
    }
    path.cornersFromStart = false;
    Nearest at = FindNearest(*e, position, kReach, {&kTouch, 1});
    if (!at.entry) return false;
    auto it = std::find(path.polygons.begin(), path.polygons.end(), static_cast<uint64_t>(at.ref));
    if (it == path.polygons.end()) return false;
    path.polygons.erase(path.polygons.begin(), it);
    const float goal[3] = {path.target.x, path.target.y, path.target.z};
    StraightCorners(*e, at.point, goal, path.polygons, out, maxCorners, {at.over, false});
    return !out.empty();
}

}  // namespace engine
