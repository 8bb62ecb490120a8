#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Log.h"
#include "engine/nav/NavMeshData.h"

namespace engine {
namespace {

constexpr int kQueryNodes = 4096;
constexpr int kMaxCorners = 64;
// How far off the mesh a position still finds its polygon (half extents, metres).
const float kNearExtents[3] = {2, 4, 2};

struct QueryFree {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};

struct Entry {
    int id = 0;
    Handle<NavMeshData> data;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query;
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

struct Nearest {
    Entry* entry = nullptr;
    dtPolyRef ref = 0;
    float point[3] = {0, 0, 0};
};

Nearest FindNearest(Entry& e, const Vector3& p, const float* extents) {
    Nearest n;
    const float c[3] = {p.x, p.y, p.z};
    if (dtStatusSucceed(e.query->findNearestPoly(c, extents, &S().filter, &n.ref, n.point)) && n.ref)
        n.entry = &e;
    return n;
}

// The nearest polygon within `far` half extents, looked for first within the near ones: a polygon the
// near box finds closer than anything outside that box can be is the one the far box would find too
// (Detour measures a point over a polygon by its height less the climb), and costs far fewer polygons.
Nearest FindNearestFar(Entry& e, const Vector3& p, const float* far, const float* near = kNearExtents) {
    Nearest n;
    const float c[3] = {p.x, p.y, p.z};
    bool over = false;
    const bool inside = near[0] <= far[0] && near[1] <= far[1] && near[2] <= far[2] &&
                        (near[0] < far[0] || near[1] < far[1] || near[2] < far[2]);
    if (inside && dtStatusSucceed(e.query->findNearestPoly(c, near, &S().filter, &n.ref, n.point, &over)) &&
        n.ref) {
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        e.query->getAttachedNavMesh()->getTileAndPolyByRefUnsafe(n.ref, &tile, &poly);
        const float climb = tile->header->walkableClimb;
        const float dx = c[0] - n.point[0], dy = c[1] - n.point[1], dz = c[2] - n.point[2];
        float d = dx * dx + dy * dy + dz * dz;
        if (over) {
            const float h = std::fabs(dy) - climb;
            d = h > 0 ? h * h : 0;
        }
        const float side = std::min(near[0], near[2]), up = near[1];
        const float beyond =
            std::min({side * side, up * up, up > climb ? (up - climb) * (up - climb) : 0.0f});
        if (d < beyond) {
            n.entry = &e;
            return n;
        }
    }
    return FindNearest(e, p, far);
}

// The nearest polygon of any mesh within `extents`; with `near`, looked for first within that smaller box.
Nearest FindNearestAny(const Vector3& p, const float* extents, const float* near = nullptr) {
    Prune();
    Nearest best;
    float bestDist = 0;
    for (auto& e : S().entries) {
        Nearest n = near ? FindNearestFar(e, p, extents, near) : FindNearest(e, p, extents);
        if (!n.entry) continue;
        const float d = glm::distance(p, Vector3(n.point[0], n.point[1], n.point[2]));
        if (!best.entry || d < bestDist) best = n, bestDist = d;
    }
    return best;
}

void StraightCorners(Entry& e, const float* start, const float* end, const std::vector<uint64_t>& polys,
                     std::vector<Vector3>& out, int maxCorners) {
    float corners[kMaxCorners * 3];
    int count = 0;
    std::vector<dtPolyRef> refs(polys.begin(), polys.end());
    const int cap = std::clamp(maxCorners, 1, kMaxCorners);
    e.query->findStraightPath(start, end, refs.data(), static_cast<int>(refs.size()), corners, nullptr,
                              nullptr, &count, cap);
    out.clear();
    for (int i = 0; i < count; ++i) out.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
}

}  // namespace

NavMeshDataInstance NavMesh::AddNavMeshData(NavMeshData* data) {
    if (!data || !data->navMesh() || IsAdded(data)) return {};
    Entry e;
    e.query.reset(dtAllocNavMeshQuery());
    if (!e.query || dtStatusFailed(e.query->init(data->navMesh(), kQueryNodes))) {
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
    hit = {};
    if (!(maxDistance > 0)) return false;
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    const float near[3] = {std::min(maxDistance, kNearExtents[0]), std::min(maxDistance, kNearExtents[1]),
                           std::min(maxDistance, kNearExtents[2])};
    Nearest n = FindNearestAny(position, extents, near);
    if (!n.entry) return false;
    const Vector3 p(n.point[0], n.point[1], n.point[2]);
    const float d = glm::distance(position, p);
    if (d > maxDistance) return false;
    hit = {p, d, true};
    return true;
}

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) {
    path.ClearCorners();
    Nearest start = FindNearestAny(from, kNearExtents);
    if (!start.entry) return false;
    const float farExtents[3] = {10, 20, 10};
    Nearest end = FindNearestFar(*start.entry, to, farExtents);
    if (!end.entry) return false;
    dtPolyRef polys[kMaxPathPolygons];
    int count = 0;
    const dtStatus status = start.entry->query->findPath(start.ref, end.ref, start.point, end.point,
                                                         &S().filter, polys, &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    float goal[3] = {end.point[0], end.point[1], end.point[2]};
    const bool partial = polys[count - 1] != end.ref || dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (partial) start.entry->query->closestPointOnPoly(polys[count - 1], end.point, goal, nullptr);
    path.polygons.assign(polys, polys + count);
    path.dataId = start.entry->id;
    path.target = {goal[0], goal[1], goal[2]};
    path.requested = to;
    StraightCorners(*start.entry, start.point, goal, path.polygons, path.corners, kMaxCorners);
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
    Nearest at = FindNearest(*e, position, kNearExtents);
    if (!at.entry) return false;
    auto it = std::find(path.polygons.begin(), path.polygons.end(), static_cast<uint64_t>(at.ref));
    if (it == path.polygons.end()) return false;
    path.polygons.erase(path.polygons.begin(), it);
    const float goal[3] = {path.target.x, path.target.y, path.target.z};
    StraightCorners(*e, at.point, goal, path.polygons, out, maxCorners);
    return !out.empty();
}

}  // namespace engine
