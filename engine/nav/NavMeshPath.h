#pragma once
// A planned route over the navigation mesh: its corner points and whether it reaches the goal.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

class NavMeshPath {
public:
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    // From the start to the goal (or as near as the mesh allows), straight-line legs between them.
    std::vector<Vector3> corners;

    void ClearCorners() {
        corners.clear();
        polygons.clear();
        status = NavMeshPathStatus::PathInvalid;
        dataId = 0;
        cornersFromStart = false;
    }

    // The polygons the route crosses and the mesh they belong to; agents follow these.
    std::vector<uint64_t> polygons;
    int dataId = 0;
    Vector3 target{0};
    // Where the route was asked to go; beyond its end when the route is partial.
    Vector3 requested{0};
    // Where the route was planned from, and whether `corners` still run from there: asked again from that
    // very point, the corners are the ones already found.
    Vector3 start{0};
    bool cornersFromStart = false;
    // The two ends the corridor was last searched between (on the mesh); a corridor kept for the route
    // since is judged by how far its ends have moved from there.
    Vector3 searchedFrom{0}, searchedTo{0};
};

}  // namespace engine
