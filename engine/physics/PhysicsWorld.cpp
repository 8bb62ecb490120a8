/*
 * Brings colliders, rigid bodies and wheels into the one current World, runs its fixed step and
 * answers ray queries from it. Adding creates the world through World::Ensure, while removal,
 * stepping and queries look up World::current and do nothing, or return an empty answer, without
 * one. Bodies and the objects they stand for point at each other, so adding or removing a rigid
 * body moves colliders between bodies and updates both sides. Layers, gravity and the trigger
 * choice go through World::settings and do not look for a world.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/World.h"

namespace engine {

using detail::FromBt;
using detail::PhysicsBody;
using detail::World;

void PhysicsWorld::AddCollider(Collider* c) {
    // Tested before Ensure, so a repeated add, or a collider with no shape, does not bring a world
    // into being.
    if (c->body || c->shape().kind == ColliderShape::Kind::None) return;
    World::Ensure().Attach(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    World* w = World::current();
    if (!w) return;
    w->Detach(c);
    World::ReleaseIfEmpty();
}

void PhysicsWorld::AddRigidbody(Rigidbody* rb) {
    if (rb->body) return;
    World& w = World::Ensure();
    std::vector<Collider*> moving;
    PhysicsBody* b = w.NewBody(PhysicsBody::Kind::Dynamic);
    b->rigidbody = rb;
    rb->body = b;
    // Static colliders of this object's tree now move with it.
    for (size_t i = 0; i < w.bodies.size();) {
        PhysicsBody* o = w.bodies[i].get();
        // A static body holds exactly one collider, so front() is enough. The collider is saved
        // before DeleteBody takes its body away, and i stays where it is afterwards, because
        // another body may now stand at that index.
        if (o->kind == PhysicsBody::Kind::Static && o->colliders.front()->attachedRigidbody() == rb) {
            moving.push_back(o->colliders.front());
            w.DeleteBody(o);
            continue;
        }
        ++i;
    }
    for (Collider* c : moving) {
        b->colliders.push_back(c);
        c->body = b;
    }
}

void PhysicsWorld::RemoveRigidbody(Rigidbody* rb) {
    World* w = World::current();
    if (!w || !rb->body) return;
    PhysicsBody* b = rb->body;
    // Read before DeleteBody destroys the Bullet object. A body not built yet has no rigid, and
    // then the stored velocities stay as they were.
    if (b->rigid) {
        rb->storedVelocity = FromBt(b->rigid->getLinearVelocity());
        rb->storedAngularVelocity = FromBt(b->rigid->getAngularVelocity());
    }
    // A copy, since the body's own list goes with it in DeleteBody.
    std::vector<Collider*> left = b->colliders;
    w->DeleteBody(b);
    rb->body = nullptr;
    // Its colliders stay in the world: with the next body up the tree, or static.
    for (Collider* c : left) {
        c->body = nullptr;
        w->Attach(c);
    }
    World::ReleaseIfEmpty();
}

void PhysicsWorld::AddWheel(WheelCollider* wc) {
    World::Ensure().wheels.Add(wc);
}

void PhysicsWorld::RemoveWheel(WheelCollider* wc) {
    World* w = World::current();
    if (!w) return;
    w->wheels.Remove(wc);
    World::ReleaseIfEmpty();
}

// The step's order: the scene synced into the world, the bodies' own pushes before the solver, the wheels
// with their vehicles' sub-steps, the solver, the sweep of fast bodies, the contacts found, the poses
// written back, and then the events told.
void PhysicsWorld::Step() {
    World* wp = World::current();
    if (!wp) return;
    World& w = *wp;
    // While this is set, RayIndex::Cast skips its own sync, so a ray cast during the step does not
    // start Prepare again.
    w.stepping = true;
    w.sync.Prepare(w, true);
    const float dt = Time::fixedDeltaTime();
    w.contacts.BeginStep();
    w.wheels.MarkVehicles(w);
    w.motion.BeforeSolver(dt, 1);
    w.rays.BodiesMoved();
    w.wheels.Simulate(dt);
    // A limit of 0 sub-steps makes Bullet advance by dt in a single step, with no left-over time
    // carried to the next call.
    w.dynamics->stepSimulation(dt, 0, dt);
    w.motion.SweepFastBodies(w);
    w.rays.BodiesMoved();
    w.contacts.Collect(*w.dispatcher);
    w.motion.WriteBack();
    w.events.Tell(w.contacts, w.contacts.Diff());
    // Cleared only after the events, so a query made while they are told sees the world as the
    // step left it. The release comes last because w may be gone after it.
    w.stepping = false;
    World::ReleaseIfEmpty();
}

void PhysicsWorld::BodyChanged(detail::PhysicsBody* b) {
    if (!b) return;
    if (World* w = World::current())
        w->sync.BodyChanged(*b);
    else
        b->dirty = true;
}

btDiscreteDynamicsWorld* PhysicsWorld::bulletWorld() {
    World* w = World::current();
    return w ? w->dynamics.get() : nullptr;
}
double PhysicsWorld::wheelSeconds() {
    World* w = World::current();
    return w ? w->wheels.seconds() : 0.0;
}
bool PhysicsWorld::exists() {
    return World::current() != nullptr;
}
int PhysicsWorld::bodyCount() {
    World* w = World::current();
    return w ? static_cast<int>(w->bodies.size()) : 0;
}

namespace {
// The result refers to the list shared by all casts and holds only until the next one, so callers
// copy from it at once. Writing !(maxDistance > 0) also turns away NaN, which a <= 0 test would
// let through.
const std::vector<RaycastHit>& CastRay(const PhysicsWorld::RayQuery& q, bool all) {
    static const std::vector<RaycastHit> kNone;
    World* w = World::current();
    if (!w || !(q.maxDistance > 0) || !std::isfinite(glm::length(q.direction))) return kNone;
    return w->rays.Cast(*w, q, all);
}
}  // namespace

bool PhysicsWorld::RayNearest(const RayQuery& q, RaycastHit& hit) {
    const auto& hits = CastRay(q, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

int PhysicsWorld::RayAll(const RayQuery& q, std::span<RaycastHit> out) {
    const auto& hits = CastRay(q, true);
    // The list is sorted, so a short buffer gets the nearest hits: 5 hits into room for 3 write
    // the first 3 and return 3.
    int n = static_cast<int>(std::min(hits.size(), out.size()));
    std::copy_n(hits.begin(), n, out.begin());
    return n;
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        Log::Error("Physics: layers run 0..31; IgnoreLayerCollision(" + std::to_string(a) + ", " +
                   std::to_string(b) + ") ignored");
        return;
    }
    // A set bit means the two layers collide. Both rows are written to keep the matrix symmetric:
    // ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    auto& m = World::settings().matrix;
    if (ignore) {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    } else {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (World::settings().matrix[a] & (1u << b)) == 0;
}

void PhysicsWorld::ResetLayerCollisionMatrix() {
    auto& m = World::settings().matrix;
    std::fill(std::begin(m), std::end(m), 0xffffffffu);
}

// Out-of-range layers take the nearest row here, so 40 reads row 31 and -1 reads row 0.
uint32_t PhysicsWorld::CollisionMask(int layer) {
    return World::settings().matrix[std::clamp(layer, 0, 31)];
}
Vector3 PhysicsWorld::gravity() {
    return World::settings().gravity;
}
void PhysicsWorld::SetGravity(const Vector3& g) {
    World::settings().gravity = g;
}
bool PhysicsWorld::queriesHitTriggers() {
    return World::settings().queriesHitTriggers;
}
void PhysicsWorld::SetQueriesHitTriggers(bool on) {
    World::settings().queriesHitTriggers = on;
}

}  // namespace engine
