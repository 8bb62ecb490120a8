#pragma once
// Engine side: the physics world of the running engine session. Built on first use, hooked into the
// engine's fixed step, and torn down when its last collider and body go (so every session, and every run
// in one process, starts from the same empty state).

#include <cstdint>
#include <span>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;
class WheelCollider;
namespace detail {
struct PhysicsBody;
}

class PhysicsWorld {
public:
    static void AddCollider(Collider* c);
    static void RemoveCollider(Collider* c);
    static void AddRigidbody(Rigidbody* rb);
    static void RemoveRigidbody(Rigidbody* rb);
    static void AddWheel(WheelCollider* w);
    static void RemoveWheel(WheelCollider* w);

    // A body's mass, centre of mass, kinematic flag or set of colliders changed: it is rebuilt before the
    // next step or query. (Edits of a collider's shape values or trigger flag are picked up at the next step.)
    static void BodyChanged(detail::PhysicsBody* b);

    // One fixed step: the wheels with their vehicles' sub-steps, the bodies, contacts and their callbacks.
    static void Step();
    static bool exists();
    static int bodyCount();
    // The Bullet world of this session (for tools and benchmarks that add Bullet objects of their own:
    // objects without our user data take part in no callbacks and no queries), or none.
    static btDiscreteDynamicsWorld* bulletWorld();
    // Seconds spent simulating wheels since the world was made.
    static double wheelSeconds();

    struct RayQuery {
        Vector3 origin{0, 0, 0};
        Vector3 direction{0, 0, -1};  // normalised
        float maxDistance = 0;
        uint32_t layerMask = 0xffffffffu;
        bool hitTriggers = true;
        const detail::PhysicsBody* exclude = nullptr;
    };
    static bool RayNearest(const RayQuery& q, RaycastHit& hit);
    // Every collider on the ray once (its nearest point), nearest first; returns how many were written.
    static int RayAll(const RayQuery& q, std::span<RaycastHit> out);

    // Layer collision matrix and gravity: settings of the program, kept across sessions.
    static void IgnoreLayerCollision(int a, int b, bool ignore);
    static bool GetIgnoreLayerCollision(int a, int b);
    static void ResetLayerCollisionMatrix();
    static uint32_t CollisionMask(int layer);
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
};

}  // namespace engine
