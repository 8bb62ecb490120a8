#include "engine/physics/World.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerOverlap.h"

namespace engine::detail {

namespace {

// How far ahead a moving body's broadphase bounds reach, in half sizes along its motion.
constexpr float kBoundsLead = 1.0f;

struct Session {
    std::unique_ptr<World> world;
    Settings settings;
};
Session& TheSession() {
    static Session s;
    return s;
}

void StepHandler() {
    PhysicsWorld::Step();
}

void Unlink(World& w, PhysicsBody& b) {
    if (b.object) w.dynamics->removeCollisionObject(b.object.get());
    for (Collider* c : b.colliders)
        if (c->body == &b) c->body = nullptr;
    if (b.kind == PhysicsBody::Kind::Dynamic && b.rigidbody && b.rigidbody->body == &b)
        b.rigidbody->body = nullptr;
}

// At the end of a session every collider and body is gone; whatever is left (objects kept outside the
// scenes) is cut loose so the next session starts from an empty world.
void ShutdownHandler() {
    Session& s = TheSession();
    if (!s.world) return;
    World& w = *s.world;
    for (auto& b : w.bodies) Unlink(w, *b);
    w.bodies.clear();
    w.wheels.Clear();
    w.contacts.Clear();
    Engine::physicsStep().Remove(&StepHandler);
    w.dynamics.reset();
    s.world.reset();
}

// Bullet's near phase for one pair of bounds: pairs that cannot meet, and trigger pairs settled by their
// shapes' overlap, lose their contact search (and any algorithm Bullet kept for them).
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    auto* a = static_cast<PhysicsBody*>(
        static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject)->getUserPointer());
    auto* b = static_cast<PhysicsBody*>(
        static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject)->getUserPointer());
    if (!a || !b || (a->layerBits & b->collideBits) == 0 || (a->rigidbody && a->rigidbody == b->rigidbody) ||
        TriggerOverlap::Meet(d, pair, *a, *b, TheSession().world->contacts)) {
        if (pair.m_algorithm) {
            pair.m_algorithm->~btCollisionAlgorithm();
            d.freeCollisionAlgorithm(pair.m_algorithm);
            pair.m_algorithm = nullptr;
        }
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, d, info);
}

}  // namespace

bool MeetingFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    if ((p0->m_collisionFilterGroup & p1->m_collisionFilterMask) == 0 ||
        (p1->m_collisionFilterGroup & p0->m_collisionFilterMask) == 0)
        return false;
    auto* a = static_cast<const PhysicsBody*>(
        static_cast<const btCollisionObject*>(p0->m_clientObject)->getUserPointer());
    auto* b = static_cast<const PhysicsBody*>(
        static_cast<const btCollisionObject*>(p1->m_clientObject)->getUserPointer());
    if (!a || !b) return true;
    return (a->layerBits & b->collideBits) != 0 && !(a->rigidbody && a->rigidbody == b->rigidbody);
}

World* World::current() {
    return TheSession().world.get();
}

Settings& World::settings() {
    return TheSession().settings;
}

// Bodies are filtered by the union of their colliders' layers; inside a compound body each collider is
// filtered by its own layer here (shapes carry their collider).
bool World::ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    auto* ca = static_cast<const Collider*>(a->getUserPointer());
    auto* cb = static_cast<const Collider*>(b->getUserPointer());
    if (!ca || !cb) return true;
    int la = std::clamp(ca->gameObject()->layer(), 0, 31), lb = std::clamp(cb->gameObject()->layer(), 0, 31);
    return (settings().matrix[la] & (1u << lb)) != 0;
}

World& World::Ensure() {
    Session& s = TheSession();
    // Once per program: the session's end clears the world, and compound bodies filter their child shapes
    // by layer.
    [[maybe_unused]] static const bool hooked =
        (Engine::shutdownStep().Add(&ShutdownHandler), gCompoundChildShapePairCallback = &World::ShapesMeet,
         gCompoundCompoundChildShapePairCallback = &World::ShapesMeet, true);
    if (s.world) return *s.world;
    auto w = std::make_unique<World>();
    w->config = std::make_unique<btDefaultCollisionConfiguration>();
    w->dispatcher = std::make_unique<btCollisionDispatcher>(w->config.get());
    w->broadphase = std::make_unique<btDbvtBroadphase>();
    // A moving body's bounds in the broadphase reach half its size ahead along its motion, so a car leaves
    // them (and is sorted in again) every few steps instead of every step.
    w->broadphase->setVelocityPrediction(kBoundsLead);
    w->broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&w->meetingFilter);
    w->solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    w->dynamics = std::make_unique<btDiscreteDynamicsWorld>(w->dispatcher.get(), w->broadphase.get(),
                                                            w->solver.get(), w->config.get());
    w->dynamics->setGravity(btVector3(0, 0, 0));
    // Objects that never move by themselves keep their bounds until the sync moves them.
    w->dynamics->setForceUpdateAllAabbs(false);
    w->dispatcher->setNearCallback(&NearCallback);
    s.world = std::move(w);
    Engine::physicsStep().Add(&StepHandler);
    return *s.world;
}

void World::ReleaseIfEmpty() {
    Session& s = TheSession();
    if (!s.world || s.world->stepping || !s.world->bodies.empty() || !s.world->wheels.empty()) return;
    Engine::physicsStep().Remove(&StepHandler);
    s.world->contacts.Clear();
    s.world->dynamics.reset();
    s.world.reset();
}

PhysicsBody* World::NewBody(PhysicsBody::Kind kind) {
    bodies.push_back(std::make_unique<PhysicsBody>());
    PhysicsBody* b = bodies.back().get();
    b->kind = kind;
    ++bodiesVersion_;
    return b;
}

void World::DeleteBody(PhysicsBody* b) {
    Unlink(*this, *b);
    auto it = std::find_if(bodies.begin(), bodies.end(), [&](auto& p) { return p.get() == b; });
    if (it != bodies.end()) bodies.erase(it);
    ++bodiesVersion_;
}

void World::Attach(Collider* c) {
    if (c->isTrigger) {
        PhysicsBody* b = NewBody(PhysicsBody::Kind::Trigger);
        b->colliders.push_back(c);
        b->rigidbody = c->attachedRigidbody();
        c->body = b;
        return;
    }
    if (Rigidbody* rb = c->attachedRigidbody()) {
        rb->body->colliders.push_back(c);
        sync.BodyChanged(*rb->body);
        c->body = rb->body;
        return;
    }
    PhysicsBody* b = NewBody(PhysicsBody::Kind::Static);
    b->colliders.push_back(c);
    c->body = b;
}

void World::Detach(Collider* c) {
    contacts.Drop(c);
    PhysicsBody* b = c->body;
    c->body = nullptr;
    if (!b) return;
    if (b->kind == PhysicsBody::Kind::Dynamic) {
        auto& list = b->colliders;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        sync.BodyChanged(*b);
    } else {
        DeleteBody(b);
    }
}

}  // namespace engine::detail
