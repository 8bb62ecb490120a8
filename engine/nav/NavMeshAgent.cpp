#include "engine/nav/NavMeshAgent.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMesh.h"

ENGINE_REGISTER_AS(engine::Component, engine::NavMeshAgent, "NavMeshAgent")

namespace engine {
namespace {
// Corners closer than this to the agent count as reached.
constexpr float kCornerReached = 0.1f;
// How far the agent may stand off the mesh and still count as on it.
constexpr float kOnMeshDistance = 3;

float Flat(const Vector3& a, const Vector3& b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}
}  // namespace

void NavMeshAgent::Fields(FieldVisitor& v) {
    v("radius", radius);
    v("speed", speed);
    v("angularSpeed", angularSpeed);
    v("acceleration", acceleration);
    v("height", height);
    v("avoidancePriority", avoidancePriority);
    v("stoppingDistance", stoppingDistance);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    destination_ = target;
    NavMeshPath planned;
    if (!CalculatePath(target, planned)) {
        ResetPath();
        return false;
    }
    SetPath(planned);
    destination_ = target;
    return true;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& out) const {
    return NavMesh::CalculatePath(transform()->position(), target, out);
}

bool NavMeshAgent::SetPath(const NavMeshPath& planned) {
    if (planned.status == NavMeshPathStatus::PathInvalid || planned.polygons.empty()) {
        ResetPath();
        return false;
    }
    path_ = planned;
    hasPath_ = true;
    destination_ = planned.status == NavMeshPathStatus::PathPartial ? planned.requested
                   : planned.corners.empty()                        ? planned.target
                                                                    : planned.corners.back();
    return true;
}

void NavMeshAgent::ResetPath() {
    path_.ClearCorners();
    hasPath_ = false;
    steeringTarget_ = transform() ? transform()->position() : Vector3(0);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    transform()->SetPosition(position);
    ResetPath();
    return isOnNavMesh();
}

bool NavMeshAgent::isOnNavMesh() const {
    NavMeshHit hit;
    // The agent stands where its route began, or a little on along it.
    return NavMesh::SamplePosition(transform()->position(), hit, kOnMeshDistance, path_);
}

Vector3 NavMeshAgent::desiredVelocity() {
    const Vector3 at = transform()->position();
    steeringTarget_ = at;
    if (!hasPath_) return Vector3(0);
    // Off the planned corridor (a push, a respawn): plan again from where the agent stands.
    if (!NavMesh::Corners(path_, at, corners_, 4)) {
        NavMeshPath again;
        if (!NavMesh::CalculatePath(at, destination_, again) || !SetPath(again) ||
            !NavMesh::Corners(path_, at, corners_, 4))
            return Vector3(0);
    }
    // Distances are taken on the ground plane: the mesh floats a voxel above the surface it was cut from.
    const Vector3 from = corners_.front();
    if (Flat(at, corners_.back()) <= std::max(stoppingDistance, kCornerReached)) {
        // At the end of a route that stops short of the goal (a patch of mesh cut off from it): still head
        // for the goal, so whoever steers by this velocity works its way back onto the connected mesh.
        if (path_.status != NavMeshPathStatus::PathPartial || Flat(at, destination_) <= kCornerReached)
            return Vector3(0);
        Vector3 d = destination_ - at;
        d.y = 0;
        steeringTarget_ = destination_;
        return glm::normalize(d) * speed;
    }
    // The first corner is where the agent stands on the mesh; it heads for the first one after it.
    Vector3 next = corners_.back();
    for (size_t i = 1; i < corners_.size(); ++i)
        if (Flat(at, corners_[i]) > kCornerReached) {
            next = corners_[i];
            break;
        }
    steeringTarget_ = next;
    const Vector3 d = next - from;
    const float len = glm::length(d);
    return len > 0 ? d / len * speed : Vector3(0);
}

}  // namespace engine
