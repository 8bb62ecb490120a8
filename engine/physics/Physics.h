#pragma once
// The physics queries and settings the game uses: ray casts (nearest hit, or every hit into a buffer the
// caller owns), the collision matrix of the 32 layers, gravity. A ray that starts inside a box or sphere
// does not hit that collider; triangle meshes are hit from either side.

#include <cstdint>
#include <limits>
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                        int layerMask = kAllLayers);
    // Every collider on the ray once, nearest first (equal distances: older collider first), at most as
    // many as `results` holds; returns how many were written.
    static int RaycastNonAlloc(const Vector3& origin, const Vector3& direction, std::span<RaycastHit> results,
                               float maxDistance = kInfinity, int layerMask = kAllLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Every layer collides with every layer again.
    static void ResetLayerCollisionMatrix();

    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
};

}  // namespace engine
