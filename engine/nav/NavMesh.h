#pragma once
// The navigation system: the meshes added for the running race, and the queries on them (nearest point,
// path planning, straight corners along a route). A mesh is added for a race and removed after it.
// Everything here is for the main thread; the ahead calls below are how the queries use the workers.

#include <cstdint>
#include <span>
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
    // Plans from `from` to `to` on the mesh nearest the start. True for a complete or partial route.
    static bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path);

    // Work planned ahead for the queries a step is about to make, split over the worker threads. A later
    // query with the very same arguments (bit for bit) gets the kept answer, the same one it would have
    // worked out itself, until a mesh is added or removed or the next call of the same kind replaces them.
    // Call these from the main thread, outside any parallel pass.
    struct PathRequest {
        Vector3 from, to;
    };
    static void PlanAhead(std::span<const PathRequest> requests);
    struct SampleRequest {
        Vector3 position;
        float maxDistance;
    };
    static void SampleAhead(std::span<const SampleRequest> requests);
    // Both in one pass, which costs less than two when a step asks for both; give each car's sample and
    // route the same index, and the sample's look-up at the route's start is reused.
    static void PlanAndSampleAhead(std::span<const PathRequest> routes,
                                   std::span<const SampleRequest> samples);

    // Agent side: the next corners from `position` along a planned route, trimming polygons already passed.
    // False when the route's mesh is gone or the position left it.
    static bool Corners(NavMeshPath& path, const Vector3& position, std::vector<Vector3>& out,
                        int maxCorners);
};

}  // namespace engine
