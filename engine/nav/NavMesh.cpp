#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <cstring>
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
// How much longer than a new search's, for its length, a kept corridor that turns may have become.
constexpr float kKeptSlack = 0.02f;
constexpr const float* kReach = NearestPolygon::kReach;
constexpr const float* kTouch = NearestPolygon::kTouch;

struct QueryFree {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
using QueryPtr = std::unique_ptr<dtNavMeshQuery, QueryFree>;

// The last hinted look-up of a mesh: the same point asked about again with the same polygons to look at
// (is the agent on the mesh, then a route from where it stands) has the same answer.
struct OverLookUp {
    bool valid = false;
    float center[3];
    float limit;
    size_t count;
    uint64_t hints[kEndHints];
    dtPolyRef ref;
    float point[3];

    bool Same(const float* c, float l, std::span<const uint64_t> h) const {
        return valid && std::memcmp(center, c, sizeof center) == 0 && limit == l && count == h.size() &&
               std::equal(h.begin(), h.end(), hints);
    }
};

struct Entry {
    int id = 0;
    Handle<NavMeshData> data;
    QueryPtr query;
    NearestPolygon::Recent recent;  // the query's last small-box look-up
    OverLookUp over;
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
    // No polygon is taken further from the point than the climb, whatever the box: boxes taller than that
    // ask the same.
    const float limit = std::min(far[1], e.data->settings().agentClimb);
    OverLookUp& kept = e.over;
    if (kept.Same(c, limit, hints)) {
        n.ref = kept.ref;
        std::memcpy(n.point, kept.point, sizeof n.point);
    } else {
        n.ref =
            static_cast<dtPolyRef>(NearestPolygon::FindOver(*e.query, S().filter, c, limit, hints, n.point));
        kept.valid = hints.size() <= kEndHints;
        if (kept.valid) {
            std::memcpy(kept.center, c, sizeof c);
            kept.limit = limit;
            kept.count = hints.size();
            std::copy(hints.begin(), hints.end(), kept.hints);
            kept.ref = n.ref;
            std::memcpy(kept.point, n.point, sizeof n.point);
        }
    }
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

// The last route's corridor `before` into `polys` when it runs from polygon `from` to polygon `to`: the way
// between the two the last search found. Its length, 0 when it runs between others.
int KeptCorridor(std::span<const uint64_t> before, dtPolyRef from, dtPolyRef to, dtPolyRef* polys) {
    if (before.empty() || before.size() > NavMesh::kMaxPathPolygons || before.front() != from ||
        before.back() != to)
        return 0;
    std::copy(before.begin(), before.end(), polys);
    return static_cast<int>(before.size());
}

float Length(const std::vector<Vector3>& corners) {
    float length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

bool Planned(NavMeshPath& path, NavMeshPathStatus status) {
    path.status = status;
    path.cornersFromStart = true;
    return !path.corners.empty();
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
    // The last route `path` holds tells where to look first for both ends (the start a little on along it,
    // the end at its end or one polygon beyond) and may give the corridor between them.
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
    const int kept = last ? KeptCorridor(before, start.ref, end.ref, polys) : 0;
    path.ClearCorners();
    path.dataId = start.entry->id;
    path.requested = to;
    path.start = from;
    auto pull = [&](int count, const float* goal, bool goalOver) {
        path.polygons.assign(polys, polys + count);
        path.target = {goal[0], goal[1], goal[2]};
        StraightCorners(*start.entry, start.point, goal, path.polygons, path.corners, kMaxCorners,
                        {start.over, goalOver});
    };
    const Vector3 startAt(start.point[0], start.point[1], start.point[2]);
    const Vector3 endAt(end.point[0], end.point[1], end.point[2]);
    if (kept) {
        pull(kept, end.point, end.over);
        // Straight from start to goal, no way is shorter: the route stands. One that turns stands while its
        // ends have moved little for its length since the search: no other way can have become shorter by
        // more than twice that. Otherwise it is searched again, as the kept corridor may go round a corner
        // a new search would cut.
        const float moved = glm::distance(startAt, path.searchedFrom) + glm::distance(endAt, path.searchedTo);
        if (path.corners.size() <= 2 || 2 * moved <= kKeptSlack * Length(path.corners))
            return Planned(path, NavMeshPathStatus::PathComplete);
    }
    int count = 0;
    const dtStatus status = q.findPath(start.ref, end.ref, start.point, end.point, &S().filter, polys, &count,
                                       NavMesh::kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return Fail(path);
    path.searchedFrom = startAt;
    path.searchedTo = endAt;
    float goal[3] = {end.point[0], end.point[1], end.point[2]};
    const bool partial = polys[count - 1] != end.ref || dtStatusDetail(status, DT_PARTIAL_RESULT);
    // The nearest point of a polygon lies over it exactly when the point asked about does.
    bool goalOver = end.over;
    if (partial) q.closestPointOnPoly(polys[count - 1], end.point, goal, &goalOver);
    // The search finding the kept corridor again leaves its corners as they are.
    if (partial || count != kept || !std::equal(polys, polys + count, path.polygons.begin()))
        pull(count, goal, goalOver);
    return Planned(path, partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete);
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
