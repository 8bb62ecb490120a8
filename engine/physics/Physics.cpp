/*
 * Checks and normalises a ray's arguments, then hands the query to PhysicsWorld, which also
 * answers for every setting here; this class keeps no state of its own.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Fills q only when it returns true; on false the callers report no hit without asking the world.
bool MakeQuery(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
               QueryTriggerInteraction triggers, PhysicsWorld::RayQuery& q) {
    float len = glm::length(direction);
    // Written as negated comparisons so that a NaN length or distance is refused too. An infinite
    // maxDistance passes.
    if (!(len > 1e-12f) || !std::isfinite(len) || !(maxDistance > 0)) return false;
    q.origin = origin;
    // With unit length, distances are in world units: direction (0, 0, 5) with maxDistance 10
    // reaches 10, not 50.
    q.direction = direction / len;
    q.maxDistance = maxDistance;
    // kAllLayers, -1, becomes a mask with all 32 bits set.
    q.layerMask = static_cast<uint32_t>(layerMask);
    q.hitTriggers = triggers == QueryTriggerInteraction::UseGlobal
                        ? PhysicsWorld::queriesHitTriggers()
                        : triggers == QueryTriggerInteraction::Collide;
    return true;
}
}  // namespace

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld::RayQuery q;
    return MakeQuery(origin, direction, maxDistance, layerMask, triggers, q) &&
           PhysicsWorld::RayNearest(q, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    // Runs the same nearest-hit search and throws the hit away; triggers follow the global
    // setting.
    return Raycast(origin, direction, hit, maxDistance, layerMask);
}

int Physics::RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                             float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    PhysicsWorld::RayQuery q;
    // An empty buffer returns 0 before any search.
    if (results.empty() || !MakeQuery(origin, direction, maxDistance, layerMask, triggers, q)) return 0;
    return PhysicsWorld::RayAll(q, results);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    PhysicsWorld::IgnoreLayerCollision(a, b, ignore);
}
bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return PhysicsWorld::GetIgnoreLayerCollision(a, b);
}
void Physics::ResetLayerCollisionMatrix() {
    PhysicsWorld::ResetLayerCollisionMatrix();
}
Vector3 Physics::gravity() {
    return PhysicsWorld::gravity();
}
void Physics::SetGravity(const Vector3& g) {
    PhysicsWorld::SetGravity(g);
}
bool Physics::queriesHitTriggers() {
    return PhysicsWorld::queriesHitTriggers();
}
void Physics::SetQueriesHitTriggers(bool on) {
    PhysicsWorld::SetQueriesHitTriggers(on);
}

}  // namespace engine
