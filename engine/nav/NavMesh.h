#pragma once
// The navigation system: the meshes added for the running race, and the queries on them (nearest point,
// path planning, straight corners along a route). A mesh is added for a race and removed after it.
// Everything here is for the main thread.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/nav/NavMeshPath.h"

class dtNavMeshQuery;

namespace engine {

class NavMeshData;

// An added mesh; removing it again takes that mesh out of every query.
struct NavMeshDataInstance {
    int id = 0;
    bool valid() const { return id != 0; }
};

struct NavMeshHit {
    Vector3 position{0};
    float distance = 0;
    bool hit = false;
};

class NavMesh {
public:
    static constexpr int kMaxPathPolygons = 256;

    // The data must outlive its addition (remove it before destroying it); none or a second addition of
    // the same data gives an invalid instance.
    static NavMeshDataInstance AddNavMeshData(NavMeshData* data);
    static void RemoveNavMeshData(NavMeshDataInstance instance);
    static void RemoveAllNavMeshData();
    static int addedCount();
    static bool IsAdded(const NavMeshData* data);

    // The nearest point of any added mesh within `maxDistance` of `position`.
    static bool SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance);
    // The same, looking first at the polygons at the front of `near`, a route planned from close by (the
    // answer differs only for a point on the very edge between two polygons, which either may claim).
    static bool SamplePosition(const Vector3& position, NavMeshHit& hit, float maxDistance,
                               const NavMeshPath& near);
    // Plans from `from` to `to` on the mesh nearest the start. True for a complete or partial route.
    // When `path` holds the caller's last complete route on the same mesh, the new route's ends are looked
    // for first where that one ran (found there as SamplePosition with a route finds them), and when the
    // new start and end lie on that route's first and last polygons, its corridor is kept instead of a
    // new search as long as the way through it runs straight from start to goal, or its ends moved little
    // for its length since the corridor was searched; otherwise, and for any other `path`, a new search
    // finds the corridor.
    static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);

    // Agent side: the next corners from `position` along a planned route, trimming polygons already passed.
    // False when the route's mesh is gone or the position left it.
    static bool Corners(NavMeshPath& path, const Vector3& position, std::vector<Vector3>& out,
                        int maxCorners);
};

}  // namespace engine
