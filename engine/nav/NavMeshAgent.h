#pragma once
// An agent on the navigation mesh: it plans a route to its destination and reports the velocity it wants
// toward the next corner. It never moves its object; whoever owns the object places it (and may warp it).

#include <vector>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMeshAgent : public Component {
public:
    float radius = 0.5f;
    float speed = 3.5f;
    float angularSpeed = 120;
    float acceleration = 8;
    float height = 2;
    int avoidancePriority = 50;
    float stoppingDistance = 0;

    void Fields(FieldVisitor& v) override;

    // Plans to `target`; false (and no path) when no route can be had from here.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return destination_; }
    // Plans to `target` into `path` without following it.
    bool CalculatePath(const Vector3& target, NavMeshPath& path) const;
    // Follows a planned route; false when it holds none.
    bool SetPath(const NavMeshPath& path);
    const NavMeshPath& path() const { return path_; }
    bool hasPath() const { return hasPath_; }
    void ResetPath();
    // Moves the object to `position` with no route; true when that position lies on a mesh.
    bool Warp(const Vector3& position);
    bool isOnNavMesh() const;
    // Toward the next corner of the route at the agent's speed; zero without a route or at the goal.
    Vector3 desiredVelocity();
    // The corner the agent heads for now (its own position without a route).
    Vector3 steeringTarget() const { return steeringTarget_; }

private:
    NavMeshPath path_;
    bool hasPath_ = false;
    Vector3 destination_{0};
    Vector3 steeringTarget_{0};
    std::vector<Vector3> corners_;
};

}  // namespace engine
