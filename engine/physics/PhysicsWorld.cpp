#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/RayGrid.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriangleGrid.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

using detail::FromBt;
using detail::PhysicsBody;
using detail::ToBt;

namespace {

// Contacts closer than this count as touching (Bullet keeps points a little before they meet).
constexpr float kTouchDistance = 0.01f;
constexpr int kMaxSubsteps = 32;
constexpr short kMovingGroup = 1, kStaticGroup = 2;
// Ray queries test a body's bounds grown by this much (metres), so rounding never loses a grazing hit.
constexpr float kRayBoxSlack = 1e-3f;
constexpr size_t kMaxMovingFilters = 8;
// How far ahead a moving body's broadphase bounds reach, in half sizes along its motion.
constexpr float kBoundsLead = 1.0f;
// The broadphase trees are rebalanced by splitting down to groups this small (pairing the leaves of a group
// one by one costs the cube of its size).
constexpr int kTreeGroupLeaves = 8;

struct PairRecord {
    Collider* a = nullptr;  // the lower instance id
    Collider* b = nullptr;
    int ida = 0, idb = 0;
    bool trigger = false;
    int substep = -1;
    Vector3 relativeVelocityOfB{0, 0, 0};  // b relative to a when they met in this step
    Vector3 impulseOnA{0, 0, 0};
    std::vector<ContactPoint> contactsOfA;
    bool Less(const PairRecord& o) const { return ida != o.ida ? ida < o.ida : idb < o.idb; }
    bool Same(const PairRecord& o) const { return ida == o.ida && idb == o.idb; }
};

// Pairs that can never meet (their layers ignore each other, or both ride on one body) are kept out of the
// broadphase's pair list, so the contact search neither keeps nor visits them; the group test is Bullet's own
// (what rests never meets what rests).
struct MeetingFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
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
};

struct World {
    MeetingFilter meetingFilter;  // outlives the broadphase that borrows it
    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    std::vector<std::unique_ptr<PhysicsBody>> bodies;  // creation order
    std::vector<WheelCollider*> wheels;                // registration order
    std::vector<PairRecord> pairs;                     // touching after the last step, by key
    std::vector<PairRecord> current;
    bool structureChanged = true;
    // Bodies or wheels came or went since the wheels last looked for the body they ride on.
    bool wheelOwnersStale = true;
    // Some body waits for a rebuild (its flag is set): queries between steps bring the world up to date
    // only then, instead of looking at every body for each ray.
    bool rebuildPending = true;
    bool stepping = false;
    double wheelSeconds = 0;
    std::vector<RaycastHit> rayHits;     // scratch of the ray queries
    std::vector<PhysicsBody*> vehicles;  // bodies on wheels in this step
    // The bodies with a Bullet rigid body, in creation order, for the step's passes over them; made again
    // by the step's sync after bodies came, went or were rebuilt.
    std::vector<PhysicsBody*> rigidBodies;
    bool rigidBodiesStale = true;
    std::vector<int> wheelSteps;  // scratch of the step: each wheel's sub-step count
    std::vector<std::pair<const Rigidbody*, int>> wheelsPerOwner;  // scratch of the step's sync
    std::vector<Handle<Component>> receivers;                      // scratch of the step's events
    std::vector<Collider*> switched;                               // scratch of the step's sync
    // What ray queries look at (see RefreshQueryLists).
    detail::RayGrid solids, triggers;
    std::vector<detail::RayGrid::Entry> moving;
    std::vector<float> movingX;  // each moving body's bounds along x, low and high, side by side
    // The moving bodies a kind of query can hit (its layers, with or without triggers), in list order.
    struct MovingFilter {
        uint32_t layerMask;
        bool hitTriggers;
        std::vector<int> entries;
    };
    std::vector<MovingFilter> movingFilters;
    std::vector<detail::RayShape> rayShapes;  // the resting bodies' boxes and spheres, then the moving ones'
    size_t restingRayShapes = 0;
    uint32_t solidBits = 0, triggerBits = 0;
    bool queryListsStale = true, movingBoundsStale = true;
};

struct Settings {
    Vector3 gravity{0, -9.81f, 0};
    uint32_t matrix[32];
    bool queriesHitTriggers = true;
    Settings() { std::fill(std::begin(matrix), std::end(matrix), 0xffffffffu); }
};

struct State {
    std::unique_ptr<World> world;
    Settings settings;
};
State& S() {
    static State s;
    return s;
}

// Bodies are filtered by the union of their colliders' layers; inside a compound body each collider is
// filtered by its own layer here (shapes carry their collider).
bool ShapesMeet(const btCollisionShape* a, const btCollisionShape* b) {
    auto* ca = static_cast<const Collider*>(a->getUserPointer());
    auto* cb = static_cast<const Collider*>(b->getUserPointer());
    if (!ca || !cb) return true;
    int la = std::clamp(ca->gameObject()->layer(), 0, 31), lb = std::clamp(cb->gameObject()->layer(), 0, 31);
    return (S().settings.matrix[la] & (1u << lb)) != 0;
}

// Whether two boxes or spheres overlap where they stand (touching counts).
bool SolidsOverlap(const btCollisionShape* a, const btTransform& ta, const btCollisionShape* b,
                   const btTransform& tb) {
    const bool boxA = a->getShapeType() == BOX_SHAPE_PROXYTYPE,
               boxB = b->getShapeType() == BOX_SHAPE_PROXYTYPE;
    if (!boxA && boxB) return SolidsOverlap(b, tb, a, ta);
    if (!boxA) {
        const float r = static_cast<const btSphereShape*>(a)->getRadius() +
                        static_cast<const btSphereShape*>(b)->getRadius();
        return (tb.getOrigin() - ta.getOrigin()).length2() <= r * r;
    }
    auto* boxShape = static_cast<const btBoxShape*>(a);
    const btMatrix3x3& ra = ta.getBasis();
    // Everything in a's frame: the offset of b's centre and b's axes.
    const btVector3 t = (tb.getOrigin() - ta.getOrigin()) * ra;
    if (!boxB) {
        // Against a sphere a box counts with its corners and edges rounded by its margin, as Bullet has it.
        const btVector3 core = boxShape->getHalfExtentsWithoutMargin();
        const float r = static_cast<const btSphereShape*>(b)->getRadius() + boxShape->getMargin();
        const btVector3 nearest(std::clamp(t.x(), -core.x(), core.x()),
                                std::clamp(t.y(), -core.y(), core.y()),
                                std::clamp(t.z(), -core.z(), core.z()));
        return (t - nearest).length2() <= r * r;
    }
    const btVector3 ha = boxShape->getHalfExtentsWithMargin();
    const btVector3 hb = static_cast<const btBoxShape*>(b)->getHalfExtentsWithMargin();
    const btMatrix3x3 r = ra.transposeTimes(tb.getBasis());  // r[i][j]: a's axis i against b's axis j
    // A small allowance keeps the edge-by-edge axes of nearly parallel edges from deciding on rounding.
    btMatrix3x3 ar;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ar[i][j] = std::fabs(r[i][j]) + 1e-6f;
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * ar[i][0] + hb[1] * ar[i][1] + hb[2] * ar[i][2];
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra2 = ha[0] * ar[0][j] + ha[1] * ar[1][j] + ha[2] * ar[2][j];
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(tj) > ra2 + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra2 = ha[i1] * ar[i2][j] + ha[i2] * ar[i1][j];
            const float rb = hb[j1] * ar[i][j2] + hb[j2] * ar[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra2 + rb) return false;
        }
    }
    return true;
}

// The boxes and spheres of a body where they stand now, with their colliders; false for any other shape.
struct PlacedSolid {
    const btCollisionShape* shape;
    btTransform pose;
};
bool PlacedSolids(const PhysicsBody& b, PlacedSolid* out, int capacity, int& count) {
    const btCollisionShape* shape = b.object->getCollisionShape();
    const btTransform& pose = b.object->getWorldTransform();
    auto analytic = [](const btCollisionShape* s) {
        return s->getShapeType() == BOX_SHAPE_PROXYTYPE || s->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
    };
    count = 0;
    if (!shape->isCompound()) {
        if (!analytic(shape)) return false;
        out[count++] = {shape, pose};
        return true;
    }
    auto* compound = static_cast<const btCompoundShape*>(shape);
    if (compound->getNumChildShapes() > capacity) return false;
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
        if (!analytic(compound->getChildShape(i))) return false;
        out[count++] = {compound->getChildShape(i), pose * compound->getChildTransform(i)};
    }
    return true;
}

// A trigger pair of boxes and spheres is settled here by whether the shapes overlap, which is all its events
// tell: Bullet would work out (and keep) contact points for it that nobody reads. The pairs met join the
// step's list; any other pair is left to Bullet (false).
bool MeetAsTrigger(btCollisionDispatcher& d, const btBroadphasePair& pair, const PhysicsBody& a,
                   const PhysicsBody& b) {
    if (a.kind != PhysicsBody::Kind::Trigger && b.kind != PhysicsBody::Kind::Trigger) return false;
    // Bounds that miss each other (kept in the pair list a while by their reach ahead) hold no overlap.
    const btBroadphaseProxy *p0 = pair.m_pProxy0, *p1 = pair.m_pProxy1;
    if (!TestAabbAgainstAabb2(p0->m_aabbMin, p0->m_aabbMax, p1->m_aabbMin, p1->m_aabbMax)) return true;
    constexpr int kMostSolids = 8;
    PlacedSolid sa[kMostSolids], sb[kMostSolids];
    int na = 0, nb = 0;
    if (!PlacedSolids(a, sa, kMostSolids, na) || !PlacedSolids(b, sb, kMostSolids, nb)) return false;
    if (!d.needsCollision(a.object.get(), b.object.get())) return true;
    World& w = *S().world;
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j) {
            if (!ShapesMeet(sa[i].shape, sb[j].shape) ||
                !SolidsOverlap(sa[i].shape, sa[i].pose, sb[j].shape, sb[j].pose))
                continue;
            auto* ca = static_cast<Collider*>(sa[i].shape->getUserPointer());
            auto* cb = static_cast<Collider*>(sb[j].shape->getUserPointer());
            if (!ca || !cb || ca == cb) continue;
            if (ca->GetInstanceID() > cb->GetInstanceID()) std::swap(ca, cb);
            PairRecord key;
            key.a = ca;
            key.b = cb;
            key.ida = ca->GetInstanceID();
            key.idb = cb->GetInstanceID();
            key.trigger = true;
            if (std::none_of(w.current.begin(), w.current.end(),
                             [&](const PairRecord& r) { return r.Same(key); }))
                w.current.push_back(std::move(key));
        }
    return true;
}

void StepHandler() {
    PhysicsWorld::Step();
}

// At the end of a session every collider and body is gone; whatever is left (objects kept outside the
// scenes) is cut loose so the next session starts from an empty world.
void ShutdownHandler() {
    auto& s = S();
    if (!s.world) return;
    World& w = *s.world;
    for (auto& b : w.bodies) {
        for (Collider* c : b->colliders)
            if (c->body == b.get()) c->body = nullptr;
        if (b->kind == PhysicsBody::Kind::Dynamic && b->rigidbody && b->rigidbody->body == b.get())
            b->rigidbody->body = nullptr;
        if (b->object) w.dynamics->removeCollisionObject(b->object.get());
    }
    w.bodies.clear();
    w.wheels.clear();
    w.pairs.clear();
    Engine::physicsStep().Remove(&StepHandler);
    w.dynamics.reset();
    s.world.reset();
}

World& Ensure() {
    auto& s = S();
    static const bool hooked =
        (Engine::shutdownStep().Add(&ShutdownHandler), gCompoundChildShapePairCallback = &ShapesMeet,
         gCompoundCompoundChildShapePairCallback = &ShapesMeet, true);
    (void)hooked;
    if (!s.world) {
        auto w = std::make_unique<World>();
        w->config = std::make_unique<btDefaultCollisionConfiguration>();
        w->dispatcher = std::make_unique<btCollisionDispatcher>(w->config.get());
        w->broadphase = std::make_unique<btDbvtBroadphase>();
        // A moving body's bounds in the broadphase reach half its size ahead along its motion, so a car
        // leaves them (and is sorted in again) every few steps instead of every step.
        w->broadphase->setVelocityPrediction(kBoundsLead);
        w->broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&w->meetingFilter);
        w->solver = std::make_unique<btSequentialImpulseConstraintSolver>();
        w->dynamics = std::make_unique<btDiscreteDynamicsWorld>(w->dispatcher.get(), w->broadphase.get(),
                                                                w->solver.get(), w->config.get());
        w->dynamics->setGravity(btVector3(0, 0, 0));
        // Objects that never move by themselves keep their bounds until we move them (SyncStatic).
        w->dynamics->setForceUpdateAllAabbs(false);
        w->dispatcher->setNearCallback(
            [](btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
                auto* a = static_cast<PhysicsBody*>(
                    static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject)->getUserPointer());
                auto* b = static_cast<PhysicsBody*>(
                    static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject)->getUserPointer());
                if (!a || !b || (a->layerBits & b->collideBits) == 0 ||
                    (a->rigidbody && a->rigidbody == b->rigidbody) || MeetAsTrigger(d, pair, *a, *b)) {
                    if (pair.m_algorithm) {
                        pair.m_algorithm->~btCollisionAlgorithm();
                        d.freeCollisionAlgorithm(pair.m_algorithm);
                        pair.m_algorithm = nullptr;
                    }
                    return;
                }
                btCollisionDispatcher::defaultNearCallback(pair, d, info);
            });
        s.world = std::move(w);
        Engine::physicsStep().Add(&StepHandler);
    }
    return *s.world;
}

// Tears the world down once nothing is left in it.
void ReleaseIfEmpty() {
    auto& s = S();
    if (!s.world || s.world->stepping || !s.world->bodies.empty() || !s.world->wheels.empty()) return;
    Engine::physicsStep().Remove(&StepHandler);
    auto& w = *s.world;
    w.pairs.clear();
    w.dynamics.reset();
    s.world.reset();
}

void Unlink(World& w, PhysicsBody& b) {
    if (b.object) w.dynamics->removeCollisionObject(b.object.get());
    for (Collider* c : b.colliders)
        if (c->body == &b) c->body = nullptr;
    if (b.kind == PhysicsBody::Kind::Dynamic && b.rigidbody && b.rigidbody->body == &b)
        b.rigidbody->body = nullptr;
}

void DeleteBody(World& w, PhysicsBody* b) {
    Unlink(w, *b);
    auto it = std::find_if(w.bodies.begin(), w.bodies.end(), [&](auto& p) { return p.get() == b; });
    if (it != w.bodies.end()) w.bodies.erase(it);
    w.rigidBodiesStale = true;
    w.structureChanged = true;
    w.wheelOwnersStale = true;
    w.queryListsStale = true;
}

void DropPairsOf(World& w, const Collider* c) {
    auto gone = [&](const PairRecord& p) { return p.a == c || p.b == c; };
    w.pairs.erase(std::remove_if(w.pairs.begin(), w.pairs.end(), gone), w.pairs.end());
    w.current.erase(std::remove_if(w.current.begin(), w.current.end(), gone), w.current.end());
}

// A shape for one collider in its own frame, scale applied; none when it has no solid shape.
std::unique_ptr<btCollisionShape> MakeShape(PhysicsBody& b, const Collider& c) {
    ColliderShape s = c.shape();
    Vector3 sc = glm::abs(c.transform()->lossyScale());
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            Vector3 h = glm::abs(s.size) * sc * 0.5f;
            return std::make_unique<btBoxShape>(ToBt(glm::max(h, Vector3(0.001f))));
        }
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(0.001f, s.radius * std::max({sc.x, sc.y, sc.z})));
        case ColliderShape::Kind::Mesh: {
            const auto& v = *s.vertices;
            const auto& t = *s.triangles;
            int nv = static_cast<int>(v.size());
            b.meshVertices.clear();
            b.meshTriangles.clear();
            for (const Vector3& p : v) {
                Vector3 q = (p + c.center) * sc;
                b.meshVertices.insert(b.meshVertices.end(), {q.x, q.y, q.z});
            }
            for (size_t i = 0; i + 2 < t.size(); i += 3) {
                if (t[i] < 0 || t[i] >= nv || t[i + 1] < 0 || t[i + 1] >= nv || t[i + 2] < 0 ||
                    t[i + 2] >= nv)
                    continue;
                b.meshTriangles.insert(b.meshTriangles.end(), {t[i], t[i + 1], t[i + 2]});
            }
            if (b.meshTriangles.empty()) {
                Log::Error("MeshCollider on '" + c.gameObject()->name() +
                           "' has no valid triangles and is left out");
                return nullptr;
            }
            b.mesh = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(b.meshTriangles.size() / 3), b.meshTriangles.data(), 3 * sizeof(int), nv,
                b.meshVertices.data(), 3 * sizeof(btScalar));
            return std::make_unique<btBvhTriangleMeshShape>(b.mesh.get(), true);
        }
        case ColliderShape::Kind::None:
            break;
    }
    return nullptr;
}

void ApplyMaterial(btCollisionObject& o, const Collider* c) {
    PhysicMaterial* m = c ? c->sharedMaterial.get() : nullptr;
    o.setFriction(m ? m->dynamicFriction : 0.6f);
    o.setRestitution(m ? m->bounciness : 0.0f);
}

inline void RefreshLayers(PhysicsBody& b, const uint32_t* matrix = S().settings.matrix) {
    if (b.colliders.size() == 1) {
        const int layer = std::clamp(b.colliders.front()->gameObject()->layer(), 0, 31);
        b.layerBits = 1u << layer;
        b.collideBits = matrix[layer];
        return;
    }
    b.layerBits = 0;
    b.collideBits = 0;
    for (Collider* c : b.colliders) {
        int layer = std::clamp(c->gameObject()->layer(), 0, 31);
        b.layerBits |= 1u << layer;
        b.collideBits |= matrix[layer];
    }
}

bool Moves(const PhysicsBody& b) {
    return b.kind == PhysicsBody::Kind::Dynamic || b.rigidbody != nullptr;
}

void Insert(World& w, PhysicsBody& b) {
    b.object->setUserPointer(&b);
    RefreshLayers(b);
    bool moves = Moves(b);
    // Static colliders and triggers rest (Bullet then skips their bounds each step); moving ones never do.
    b.object->forceActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    short group = moves ? kMovingGroup : kStaticGroup;
    short mask = moves ? (kMovingGroup | kStaticGroup) : kMovingGroup;
    if (b.rigid)
        w.dynamics->addRigidBody(b.rigid, group, mask);
    else
        w.dynamics->addCollisionObject(b.object.get(), group, mask);
}

btTransform PoseOf(const Collider& c) {
    Transform* t = c.transform();
    Vector3 p = c.shape().kind == ColliderShape::Kind::Mesh ? t->position() : t->TransformPoint(c.center);
    return btTransform(ToBt(t->rotation()), ToBt(p));
}

// A static collider or a trigger: one object of its own.
void BuildSingle(World& w, PhysicsBody& b) {
    Collider* c = b.colliders.front();
    auto shape = MakeShape(b, *c);
    if (!shape) return;
    b.object = std::make_unique<btCollisionObject>();
    shape->setUserPointer(c);
    b.object->setCollisionShape(shape.get());
    b.shapes.push_back(std::move(shape));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (b.kind == PhysicsBody::Kind::Trigger)
        flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.object->setCollisionFlags(flags);
    b.object->setWorldTransform(PoseOf(*c));
    ApplyMaterial(*b.object, c);
    b.writtenPosition = c->transform()->position();
    b.writtenRotation = c->transform()->rotation();
    Insert(w, b);
}

void BuildDynamic(World& w, PhysicsBody& b) {
    Rigidbody* rb = b.rigidbody;
    Transform* t = rb->transform();
    Vector3 pos = t->position();
    Quaternion rot = t->rotation();
    Quaternion inv = glm::inverse(rot);
    b.com = rb->centerOfMass();
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.colliders.size()));
    std::vector<Collider*> kept;
    for (Collider* c : b.colliders) {
        if (c->shape().kind == ColliderShape::Kind::Mesh) {
            Log::Error("MeshCollider on '" + c->gameObject()->name() +
                       "' belongs to a moving body; only boxes and spheres move, so it is left out");
            continue;
        }
        auto shape = MakeShape(b, *c);
        if (!shape) continue;
        Transform* ct = c->transform();
        Vector3 local = inv * (ct->TransformPoint(c->center) - pos) - b.com;
        shape->setUserPointer(c);
        compound->addChildShape(btTransform(ToBt(inv * ct->rotation()), ToBt(local)), shape.get());
        b.shapes.push_back(std::move(shape));
        kept.push_back(c);
    }
    for (Collider* c : b.colliders)
        if (std::find(kept.begin(), kept.end(), c) == kept.end()) c->body = nullptr;
    b.colliders = kept;
    float mass = rb->mass();
    b.frozen = !(mass > 0) || !std::isfinite(mass);
    if (b.frozen)
        Log::Error("Rigidbody on '" + rb->gameObject()->name() + "' has mass " + std::to_string(mass) +
                   "; a body needs a positive mass, so it stays where it is");
    // Kinematic bodies get no mass in Bullet: the solver must treat them as immovable.
    bool kinematic = b.frozen || rb->isKinematic();
    float m = kinematic ? 0.0f : mass;
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (compound->getNumChildShapes() > 0)
            compound->calculateLocalInertia(m, inertia);
        else
            inertia = btVector3(m / 6, m / 6, m / 6);
    }
    btRigidBody::btRigidBodyConstructionInfo info(m, nullptr, compound.get(), inertia);
    info.m_linearDamping = 0;
    info.m_angularDamping = 0;
    b.shapes.push_back(std::move(compound));
    auto body = std::make_unique<btRigidBody>(info);
    b.rigid = body.get();
    b.object = std::move(body);
    b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b.rigid->setWorldTransform(btTransform(ToBt(rot), ToBt(pos + rot * b.com)));
    if (b.frozen || rb->isKinematic())
        b.rigid->setCollisionFlags(b.rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    else {
        b.rigid->setLinearVelocity(ToBt(rb->storedVelocity));
        b.rigid->setAngularVelocity(ToBt(rb->storedAngularVelocity));
    }
    ApplyMaterial(*b.rigid, b.colliders.empty() ? nullptr : b.colliders.front());
    b.writtenPosition = pos;
    b.writtenRotation = rot;
    Insert(w, b);
    if (rb->sleepRequested) b.rigid->forceActivationState(ISLAND_SLEEPING);
}

void Rebuild(World& w, PhysicsBody& b) {
    w.queryListsStale = true;
    w.rigidBodiesStale = true;
    if (b.object) w.dynamics->removeCollisionObject(b.object.get());
    if (b.rigid && b.rigidbody) {
        b.rigidbody->storedVelocity = FromBt(b.rigid->getLinearVelocity());
        b.rigidbody->storedAngularVelocity = FromBt(b.rigid->getAngularVelocity());
    }
    b.object.reset();
    b.rigid = nullptr;
    b.shapes.clear();
    b.mesh.reset();
    b.rayMesh.reset();
    if (b.kind == PhysicsBody::Kind::Dynamic)
        BuildDynamic(w, b);
    else
        BuildSingle(w, b);
    b.built.clear();
    for (Collider* c : b.colliders) b.built.push_back(PhysicsBody::SignatureOf(*c));
    b.dirty = false;
}

PhysicsBody* NewBody(World& w, PhysicsBody::Kind kind) {
    w.bodies.push_back(std::make_unique<PhysicsBody>());
    PhysicsBody* b = w.bodies.back().get();
    b->kind = kind;
    w.rigidBodiesStale = true;
    w.structureChanged = true;
    w.wheelOwnersStale = true;
    w.queryListsStale = true;
    return b;
}

void Attach(World& w, Collider* c) {
    if (c->isTrigger) {
        PhysicsBody* b = NewBody(w, PhysicsBody::Kind::Trigger);
        b->colliders.push_back(c);
        b->rigidbody = c->attachedRigidbody();
        c->body = b;
        return;
    }
    if (Rigidbody* rb = c->attachedRigidbody()) {
        rb->body->colliders.push_back(c);
        PhysicsWorld::BodyChanged(rb->body);
        c->body = rb->body;
        return;
    }
    PhysicsBody* b = NewBody(w, PhysicsBody::Kind::Static);
    b->colliders.push_back(c);
    c->body = b;
}

bool HasShape(const Collider* c) {
    return c->shape().kind != ColliderShape::Kind::None;
}

void SyncStatic(World& w, PhysicsBody& b) {
    Collider* c = b.colliders.front();
    Transform* t = c->transform();
    const uint64_t version = t->poseVersion();
    if (version == b.syncedPoseVersion) return;
    b.syncedPoseVersion = version;
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    if (p == b.writtenPosition && q == b.writtenRotation) return;
    b.object->setWorldTransform(PoseOf(*c));
    b.rayMesh.reset();
    b.writtenPosition = p;
    b.writtenRotation = q;
    // A body riding on a moving one never rests, so Bullet bounds it again itself before it looks for
    // contacts; a resting one it leaves alone, so it is bounded here.
    if (Moves(b)) return;
    w.dynamics->updateSingleAabb(b.object.get());
    w.queryListsStale = true;
}

// Continuous detection sweeps a sphere a little smaller than the body's thinnest side along each
// sub-step's motion (Bullet's own sweep skips compound shapes, which every body here is).
void ApplyDetectionMode(PhysicsBody& b) {
    b.sweepRadius = 0;
    if (b.rigidbody->collisionDetectionMode() != CollisionDetectionMode::Continuous) return;
    btVector3 lo, hi;
    b.rigid->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 half = (hi - lo) * 0.5f;
    b.sweepRadius = std::max(0.01f, std::min({half.x(), half.y(), half.z()})) * 0.9f;
}

void SyncDynamic(PhysicsBody& b) {
    Rigidbody* rb = b.rigidbody;
    Transform* t = rb->transform();
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    bool moved = p != b.writtenPosition || q != b.writtenRotation;
    b.gliding = false;
    if (moved) {
        btTransform pose(ToBt(q), ToBt(p + q * b.com));
        if (b.frozen || rb->isKinematic()) {
            b.glideFrom = b.rigid->getWorldTransform();
            b.glideTo = pose;
            b.gliding = true;
        } else {
            b.rigid->setCenterOfMassTransform(pose);
        }
        b.writtenPosition = p;
        b.writtenRotation = q;
    }
    if (rb->sleepRequested && b.rigid->getActivationState() != ISLAND_SLEEPING) {
        rb->sleepRequested = false;  // something active touched it
        b.rigid->forceActivationState(DISABLE_DEACTIVATION);
    }
    ApplyDetectionMode(b);
    Vector3 g = rb->useGravity() ? S().settings.gravity : Vector3(0);
    b.rigid->setGravity(ToBt(g));
    b.rigid->setLinearFactor(std::isinf(rb->drag()) ? btVector3(0, 0, 0) : btVector3(1, 1, 1));
    b.rigid->setAngularFactor(std::isinf(rb->angularDrag()) ? btVector3(0, 0, 0) : btVector3(1, 1, 1));
}

void Detach(World& w, Collider* c) {
    DropPairsOf(w, c);
    PhysicsBody* b = c->body;
    c->body = nullptr;
    if (!b) return;
    if (b->kind == PhysicsBody::Kind::Dynamic) {
        auto& list = b->colliders;
        list.erase(std::remove(list.begin(), list.end(), c), list.end());
        PhysicsWorld::BodyChanged(b);
    } else {
        DeleteBody(w, b);
    }
}

// A body's layers changed: its pairs are dropped and looked for again as they stand now (the broadphase
// itself only looks when bounds move, and a resting body's never do).
void RefindPairs(World& w, PhysicsBody& b) {
    auto* proxy = static_cast<btDbvtProxy*>(b.object->getBroadphaseHandle());
    btOverlappingPairCache* cache = w.broadphase->getOverlappingPairCache();
    cache->cleanProxyFromPairs(proxy, w.dispatcher.get());
    struct Finder : btDbvt::ICollide {
        btBroadphaseProxy* self;
        btOverlappingPairCache* cache;
        Finder(btBroadphaseProxy* p, btOverlappingPairCache* c) : self(p), cache(c) {}
        void Process(const btDbvtNode* leaf) override {
            auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
            if (other != self) cache->addOverlappingPair(self, other);
        }
    } finder(proxy, cache);
    for (btDbvt& set : w.broadphase->m_sets) set.collideTV(set.m_root, proxy->leaf->volume, finder);
}

bool ShapeChanged(const PhysicsBody& b) {
    if (b.built.size() != b.colliders.size()) return true;
    for (size_t i = 0; i < b.colliders.size(); ++i)
        if (!b.built[i].Matches(*b.colliders[i])) return true;
    return false;
}

// Bodies whose colliders' shape values were edited are marked for a rebuild, and colliders switched
// between trigger and solid since they were placed change body, in one pass over the bodies. (A switch
// marks or removes just the bodies it touches, so marking the others first comes to the same.) The resting
// bodies found unchanged on the way are marked quiet; looking changes nothing, so it may come first too.
void MarkEditedBodies(World& w, const uint32_t* matrix, bool poses) {
    std::vector<Collider*>& switched = w.switched;
    switched.clear();
    for (auto& bp : w.bodies) {
        PhysicsBody& b = *bp;
        b.quiet = false;
        if (b.kind != PhysicsBody::Kind::Dynamic) {
            // Most bodies are a resting collider or trigger of their own, built once (so not dirty means
            // built with this one collider), and most of those are found just as they were: nothing to sync.
            Collider* c = b.colliders.front();
            if (c->isTrigger != (b.kind == PhysicsBody::Kind::Trigger)) {
                switched.push_back(c);
                continue;
            }
            if (!b.dirty && !b.built.front().Matches(*c)) b.dirty = true;
            if (b.dirty || !poses || !b.object) continue;
            const int layer = std::clamp(c->gameObject()->layer(), 0, 31);
            b.quiet = b.layerBits == 1u << layer && b.collideBits == matrix[layer] &&
                      c->transform()->poseVersion() == b.syncedPoseVersion;
            continue;
        }
        for (Collider* c : b.colliders)
            if (c->isTrigger) switched.push_back(c);
        if (!b.dirty && ShapeChanged(b)) b.dirty = true;
    }
    // (Detach and Attach change the body list, not this one.)
    for (Collider* c : switched) {
        Detach(w, c);
        Attach(w, c);
    }
}

// Brings the world in line with the scene: rebuilt bodies, layers, moved objects, wheel mounts.
void Prepare(World& w, bool poses) {
    const uint32_t* matrix = S().settings.matrix;
    MarkEditedBodies(w, matrix, poses);
    for (auto& bp : w.bodies) {
        PhysicsBody& b = *bp;
        if (w.structureChanged && b.kind == PhysicsBody::Kind::Trigger) {
            Rigidbody* rb = b.colliders.front()->attachedRigidbody();
            if (rb != b.rigidbody) {
                b.rigidbody = rb;
                b.dirty = true;
            }
        }
        if (b.quiet && !b.dirty) continue;
        if (b.dirty) Rebuild(w, b);
        if (!b.object) continue;
        if (!poses) continue;
        uint32_t oldBits = b.layerBits, oldCollide = b.collideBits;
        RefreshLayers(b, matrix);
        if (oldBits != b.layerBits || oldCollide != b.collideBits) {
            RefindPairs(w, b);
            w.queryListsStale = true;
        }
        if (b.kind == PhysicsBody::Kind::Dynamic)
            SyncDynamic(b);
        else
            SyncStatic(w, b);
    }
    if (poses) {
        // Every wheel finds its body first, so each counts the wheels that share it as they all stand now.
        if (w.wheelOwnersStale)
            for (WheelCollider* wc : w.wheels) wc->FindOwner();
        std::vector<std::pair<const Rigidbody*, int>>& counts = w.wheelsPerOwner;
        counts.clear();
        auto countOf = [&](const Rigidbody* owner) -> int& {
            auto it =
                std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == owner; });
            return it != counts.end() ? it->second : counts.emplace_back(owner, 0).second;
        };
        for (WheelCollider* wc : w.wheels) ++countOf(wc->owner());
        for (WheelCollider* wc : w.wheels) wc->Prepare(countOf(wc->owner()));
        w.wheelOwnersStale = false;
        if (w.rigidBodiesStale) {
            w.rigidBodies.clear();
            for (auto& b : w.bodies)
                if (b->rigid) w.rigidBodies.push_back(b.get());
            w.rigidBodiesStale = false;
        }
    }
    // Bodies came or went: rebalance the broadphase trees, which the contact search walks at every step.
    if (w.structureChanged)
        for (btDbvt& set : w.broadphase->m_sets) set.optimizeTopDown(kTreeGroupLeaves);
    w.structureChanged = false;
    w.rebuildPending = false;
    w.movingBoundsStale = true;
}

// The wheel sub-steps a vehicle asks for at its speed at the start of the step.
int SubstepsOf(const Rigidbody* rb) {
    if (!rb || !rb->body || !rb->body->rigid) return 1;
    const VehicleSubsteps& s = rb->vehicleSubsteps();
    float speed = FromBt(rb->body->rigid->getLinearVelocity()).length();
    return std::clamp(speed < s.speedThreshold ? s.stepsBelowThreshold : s.stepsAboveThreshold, 1,
                      kMaxSubsteps);
}

// The body's own forces, accelerations and drag over h seconds. A body on wheels gets them (and gravity) as
// direct velocity changes at each of its wheel sub-steps, so its wheels damp and slip against them.
void PushBody(PhysicsBody& b, float h) {
    Rigidbody* rb = b.rigidbody;
    btVector3 v = b.rigid->getLinearVelocity(), av = b.rigid->getAngularVelocity();
    if (b.wheeled) {
        v += (b.rigid->getGravity() + b.force * b.rigid->getInvMass()) * b.rigid->getLinearFactor() * h;
        av += (b.rigid->getInvInertiaTensorWorld() * (b.torque * b.rigid->getAngularFactor())) *
              b.rigid->getAngularFactor() * h;
    } else {
        b.rigid->applyCentralForce(b.force);
        b.rigid->applyTorque(b.torque);
    }
    v += b.acceleration * h;
    av += b.angularAcceleration * h;
    v *= 1.0f / (1.0f + h * std::max(0.0f, rb->drag()));
    av = std::isinf(rb->angularDrag()) ? btVector3(0, 0, 0)
                                       : av * (1.0f / (1.0f + h * std::max(0.0f, rb->angularDrag())));
    if (std::isinf(rb->drag())) v.setZero();
    b.rigid->setLinearVelocity(v);
    b.rigid->setAngularVelocity(av);
}

bool Pushed(const PhysicsBody& b) {
    return b.simulated() && b.rigid->getActivationState() != ISLAND_SLEEPING;
}

void PreSubstep(World& w, float h, float progress) {
    for (PhysicsBody* bp : w.rigidBodies) {
        PhysicsBody& b = *bp;
        if (b.gliding) {
            btTransform t;
            t.setOrigin(b.glideFrom.getOrigin().lerp(b.glideTo.getOrigin(), progress));
            t.setRotation(b.glideFrom.getRotation().slerp(b.glideTo.getRotation(), progress));
            b.rigid->setWorldTransform(t);
        }
        b.preVelocity = FromBt(b.rigid->getLinearVelocity());
        b.sweepFrom = b.rigid->getCenterOfMassPosition();
        b.preAngularVelocity = FromBt(b.rigid->getAngularVelocity());
        if (!b.wheeled && Pushed(b)) PushBody(b, h);
    }
}

// Bodies on wheels this step, with the sub-steps their wheels ask for at the step's start.
void MarkVehicles(World& w) {
    for (PhysicsBody* b : w.rigidBodies) b->wheeled = false;
    w.vehicles.clear();
    for (WheelCollider* wc : w.wheels) {
        Rigidbody* rb = wc->owner();
        PhysicsBody* b = rb ? rb->body : nullptr;
        if (!b || !b->rigid || b->wheeled || !b->simulated()) continue;
        b->wheeled = true;
        b->wheelSteps = SubstepsOf(rb);
        w.vehicles.push_back(b);
    }
}

// The body a wheel pushes, if any.
btRigidBody* PushedBy(const WheelCollider& wc) {
    const Rigidbody* rb = wc.owner();
    return rb && rb->body ? rb->body->rigid : nullptr;
}

// Every wheel finds its ground once, then the vehicles run their own wheel sub-steps. In a sub-step the
// body's own pushes come first, then every wheel works out its push against the same velocities, then all
// of those apply; so the next sub-step slips and damps against the result, and no wheel goes first.
void SimulateWheels(World& w, float dt) {
    auto start = std::chrono::steady_clock::now();
    int most = 0;
    for (PhysicsBody* b : w.vehicles) most = std::max(most, b->wheelSteps);
    for (WheelCollider* wc : w.wheels) wc->Sense();
    std::vector<int>& steps = w.wheelSteps;
    steps.clear();
    for (const WheelCollider* wc : w.wheels) {
        PhysicsBody* b = wc->owner() ? wc->owner()->body : nullptr;
        steps.push_back(b && b->wheeled ? b->wheelSteps : 1);
    }
    const size_t wheels = w.wheels.size();
    for (int k = 0; k < most; ++k) {
        for (PhysicsBody* b : w.vehicles)
            if (k < b->wheelSteps && Pushed(*b)) PushBody(*b, dt / static_cast<float>(b->wheelSteps));
        for (size_t i = 0; i < wheels; ++i)
            if (k < steps[i]) w.wheels[i]->Simulate(dt / static_cast<float>(steps[i]));
        // A body's wheels (next to each other in the list, as a vehicle adds them) push it as one.
        for (size_t i = 0; i < wheels;) {
            if (k >= steps[i]) {
                ++i;
                continue;
            }
            btRigidBody* rigid = PushedBy(*w.wheels[i]);
            btVector3 impulse(0, 0, 0), turn(0, 0, 0);
            for (; i < wheels && k < steps[i] && PushedBy(*w.wheels[i]) == rigid; ++i)
                w.wheels[i]->Push(impulse, turn);
            if (rigid && rigid->getInvMass() != 0 && !impulse.isZero()) {
                rigid->applyCentralImpulse(impulse);
                rigid->applyTorqueImpulse(turn);
            }
        }
    }
    // Gravity reached these bodies in their sub-steps.
    for (PhysicsBody* b : w.vehicles) b->rigid->setGravity(btVector3(0, 0, 0));
    w.wheelSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsBody* self;
    SweepCallback(const PhysicsBody* b, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(b) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<PhysicsBody*>(
            static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
        return o && o != self && o->kind != PhysicsBody::Kind::Trigger &&
               (o->layerBits & self->collideBits) != 0 && !(o->rigidbody && o->rigidbody == self->rigidbody);
    }
};

// Fast continuous bodies that passed through something during the last sub-step go back to where they
// met it, keeping only the part of their velocity along its surface.
void SweepFastBodies(World& w) {
    for (PhysicsBody* bp : w.rigidBodies) {
        PhysicsBody& b = *bp;
        if (b.sweepRadius <= 0 || !b.simulated()) continue;
        btVector3 to = b.rigid->getCenterOfMassPosition();
        btVector3 motion = to - b.sweepFrom;
        if (motion.length() < b.sweepRadius) continue;
        btSphereShape sphere(b.sweepRadius);
        SweepCallback cb(&b, b.sweepFrom, to);
        btTransform start(btQuaternion::getIdentity(), b.sweepFrom), end(btQuaternion::getIdentity(), to);
        w.dynamics->convexSweepTest(&sphere, start, end, cb);
        if (!cb.hasHit()) continue;
        btTransform t = b.rigid->getWorldTransform();
        t.setOrigin(b.sweepFrom + motion * cb.m_closestHitFraction);
        b.rigid->setWorldTransform(t);
        b.rigid->setInterpolationWorldTransform(t);
        btVector3 v = b.rigid->getLinearVelocity();
        btVector3 n = cb.m_hitNormalWorld;
        float into = v.dot(n);
        if (into < 0) b.rigid->setLinearVelocity(v - n * into);
    }
}

Vector3 PointVelocity(const PhysicsBody& b, const Vector3& p) {
    if (!b.rigid) return Vector3(0);
    Vector3 r = p - FromBt(b.rigid->getCenterOfMassPosition());
    return b.preVelocity + glm::cross(b.preAngularVelocity, r);
}

PhysicsBody* BodyOf(const btCollisionObject* o) {
    return static_cast<PhysicsBody*>(o->getUserPointer());
}

void CollectContacts(World& w, int substep) {
    int nm = w.dispatcher->getNumManifolds();
    for (int i = 0; i < nm; ++i) {
        btPersistentManifold* m = w.dispatcher->getManifoldByIndexInternal(i);
        PhysicsBody* A = BodyOf(m->getBody0());
        PhysicsBody* B = BodyOf(m->getBody1());
        if (!A || !B) continue;
        bool trigger = A->kind == PhysicsBody::Kind::Trigger || B->kind == PhysicsBody::Kind::Trigger;
        if (!trigger && !A->simulated() && !B->simulated()) continue;
        float limit = trigger ? 0.0f : kTouchDistance;
        int first = -1;
        for (int k = 0; k < m->getNumContacts() && first < 0; ++k)
            if (m->getContactPoint(k).getDistance() <= limit) first = k;
        if (first < 0) continue;
        const btManifoldPoint& p0 = m->getContactPoint(first);
        Collider* ca = A->ColliderAt(p0.m_index0);
        Collider* cb = B->ColliderAt(p0.m_index1);
        if (!ca || !cb || ca == cb) continue;
        bool swap = ca->GetInstanceID() > cb->GetInstanceID();
        PairRecord key;
        key.a = swap ? cb : ca;
        key.b = swap ? ca : cb;
        key.ida = key.a->GetInstanceID();
        key.idb = key.b->GetInstanceID();
        auto it = std::find_if(w.current.begin(), w.current.end(),
                               [&](const PairRecord& r) { return r.Same(key); });
        if (it == w.current.end()) {
            key.trigger = trigger;
            Vector3 at = FromBt(p0.getPositionWorldOnB());
            PhysicsBody* bodyA = swap ? B : A;
            PhysicsBody* bodyB = swap ? A : B;
            key.relativeVelocityOfB = PointVelocity(*bodyB, at) - PointVelocity(*bodyA, at);
            w.current.push_back(std::move(key));
            it = std::prev(w.current.end());
        }
        if (it->substep != substep) {
            it->substep = substep;
            it->contactsOfA.clear();
        }
        float sign = swap ? -1.0f : 1.0f;  // Bullet's normal points from body 1 toward body 0
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btManifoldPoint& p = m->getContactPoint(k);
            if (p.getDistance() > limit) continue;
            ContactPoint cp;
            cp.point = FromBt((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            cp.normal = FromBt(p.m_normalWorldOnB) * sign;
            cp.separation = p.getDistance();
            cp.thisCollider = it->a;
            cp.otherCollider = it->b;
            it->contactsOfA.push_back(cp);
            it->impulseOnA += cp.normal * p.getAppliedImpulse();
        }
    }
}

enum class Phase { Enter, Stay, Exit };

struct PendingEvent {
    Phase phase;
    bool trigger;
    Handle<Collider> a, b;
    PairRecord record;
};

Collision ViewOf(const PairRecord& r, bool fromA) {
    Collision c;
    Collider* self = fromA ? r.a : r.b;
    Collider* other = fromA ? r.b : r.a;
    c.collider = other;
    c.rigidbody = other->attachedRigidbody();
    c.gameObject = other->gameObject();
    c.relativeVelocity = fromA ? r.relativeVelocityOfB : -r.relativeVelocityOfB;
    c.impulse = fromA ? r.impulseOnA : -r.impulseOnA;
    for (ContactPoint cp : r.contactsOfA) {
        if (!fromA) cp.normal = -cp.normal;
        cp.thisCollider = self;
        cp.otherCollider = other;
        c.contacts.push_back(cp);
    }
    return c;
}

// Calls `f` on every live component of the collider's object and of its body's object. The list is
// borrowed from the world, so a step's many events allocate nothing (a handler that steps the world again
// finds it taken and makes its own).
template <class F>
void ForReceivers(World& w, Collider* self, F&& f) {
    std::vector<Handle<Component>> targets = std::move(w.receivers);
    targets.clear();
    GameObject* first = self->gameObject();
    Rigidbody* rb = self->attachedRigidbody();
    GameObject* second = rb ? rb->gameObject() : nullptr;
    for (GameObject* g : {first, second == first ? nullptr : second})
        if (g)
            for (auto& c : g->components()) targets.emplace_back(c.get());
    for (auto& h : targets)
        if (Component* c = h.get(); c && c->isActiveAndEnabled()) f(*c);
    targets.clear();
    w.receivers = std::move(targets);
}

void Deliver(World& w, const PendingEvent& e) {
    for (bool fromA : {true, false}) {
        if (!e.a || !e.b) return;
        Collider* self = fromA ? e.a.get() : e.b.get();
        Collider* other = fromA ? e.b.get() : e.a.get();
        if (e.trigger) {
            ForReceivers(w, self, [&](Component& c) {
                if (!e.b || !e.a) return;
                if (e.phase == Phase::Enter)
                    c.OnTriggerEnter(*other);
                else if (e.phase == Phase::Stay)
                    c.OnTriggerStay(*other);
                else
                    c.OnTriggerExit(*other);
            });
        } else {
            Collision view = ViewOf(e.record, fromA);
            ForReceivers(w, self, [&](Component& c) {
                if (!e.b || !e.a) return;
                if (e.phase == Phase::Enter)
                    c.OnCollisionEnter(view);
                else if (e.phase == Phase::Stay)
                    c.OnCollisionStay(view);
                else
                    c.OnCollisionExit(view);
            });
        }
    }
}

std::vector<PendingEvent> DiffPairs(World& w) {
    std::sort(w.current.begin(), w.current.end(),
              [](const PairRecord& x, const PairRecord& y) { return x.Less(y); });
    std::vector<PendingEvent> events;
    size_t i = 0, j = 0;
    // Trigger events tell only who met whom: their contacts are not copied along.
    auto add = [&](Phase ph, const PairRecord& r) {
        events.push_back(
            {ph, r.trigger, Handle<Collider>(r.a), Handle<Collider>(r.b), r.trigger ? PairRecord{} : r});
    };
    while (i < w.pairs.size() || j < w.current.size()) {
        if (j == w.current.size() || (i < w.pairs.size() && w.pairs[i].Less(w.current[j]))) {
            add(Phase::Exit, w.pairs[i++]);
        } else if (i == w.pairs.size() || w.current[j].Less(w.pairs[i])) {
            add(Phase::Enter, w.current[j++]);
        } else {
            add(Phase::Stay, w.current[j++]);
            ++i;
        }
    }
    w.pairs.swap(w.current);
    w.current.clear();
    for (auto& p : w.pairs) {
        p.substep = -1;
        p.impulseOnA = Vector3(0);
    }
    return events;
}

void WriteBack(World& w) {
    for (PhysicsBody* bp : w.rigidBodies) {
        PhysicsBody& b = *bp;
        if (!b.simulated()) continue;
        b.force.setZero();
        b.torque.setZero();
        b.acceleration.setZero();
        b.angularAcceleration.setZero();
        const btTransform& t = b.rigid->getWorldTransform();
        Quaternion q = FromBt(t.getRotation());
        Transform* tr = b.rigidbody->transform();
        tr->SetPositionAndRotation(FromBt(t.getOrigin()) - q * b.com, q);
        b.writtenPosition = tr->position();
        b.writtenRotation = tr->rotation();
    }
}

// Exact ray tests for boxes and spheres, alone or as the children of a moving body (Bullet's iterative
// casts lose hits on shapes kilometres wide, and are slow); meshes go through Bullet.
bool IsAnalytic(const btCollisionShape* shape) {
    const int type = shape->getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE;
}

detail::RayShape RayShapeOf(const btCollisionShape* shape, const btTransform& pose, Collider* c) {
    detail::RayShape s;
    s.box = shape->getShapeType() == BOX_SHAPE_PROXYTYPE;
    s.size = s.box ? FromBt(static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin())
                   : Vector3(static_cast<const btSphereShape*>(shape)->getRadius(), 0, 0);
    s.rotation = FromBt(pose.getRotation());
    s.inverse = glm::inverse(s.rotation);
    s.origin = FromBt(pose.getOrigin());
    s.collider = c;
    return s;
}

// Where the ray first meets the shape (`t` along it, with the surface normal there); false when it misses.
bool AnalyticRay(const detail::RayShape& s, const PhysicsWorld::RayQuery& q, float& t, Vector3& normal) {
    Vector3 o = s.inverse * (q.origin - s.origin);
    Vector3 d = s.inverse * q.direction;
    if (s.box) {
        const Vector3& h = s.size;
        float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
        int axis = -1;
        for (int i = 0; i < 3; ++i) {
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < -h[i] || o[i] > h[i]) return false;
                continue;
            }
            float t0 = (-h[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
            if (t0 > t1) std::swap(t0, t1);
            if (t0 > enter) enter = t0, axis = i;
            leave = std::min(leave, t1);
        }
        if (axis < 0 || enter > leave || enter < 0 || enter > q.maxDistance) return false;
        Vector3 n(0);
        n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
        t = enter;
        normal = s.rotation * n;
        return true;
    }
    float r = s.size.x;
    float bq = glm::dot(o, d), c = glm::dot(o, o) - r * r;
    float disc = bq * bq - c;
    if (c <= 0 || disc < 0) return false;
    t = -bq - std::sqrt(disc);
    if (t < 0 || t > q.maxDistance) return false;
    normal = s.rotation * glm::normalize(o + d * t);
    return true;
}

// The shapes of a body made of boxes and spheres only, where they stand now, appended to `out`; false
// (nothing appended) for any other body.
bool AppendRayShapes(const PhysicsBody& b, std::vector<detail::RayShape>& out) {
    const btCollisionObject* o = b.object.get();
    const btCollisionShape* shape = o->getCollisionShape();
    if (b.kind != PhysicsBody::Kind::Dynamic) {
        if (!IsAnalytic(shape) || b.colliders.empty()) return false;
        out.push_back(RayShapeOf(shape, o->getWorldTransform(), b.colliders.front()));
        return true;
    }
    auto* compound = static_cast<const btCompoundShape*>(shape);
    const int n = compound->getNumChildShapes();
    for (int i = 0; i < n; ++i)
        if (!IsAnalytic(compound->getChildShape(i))) return false;
    const btTransform& pose = o->getWorldTransform();
    for (int i = 0; i < n; ++i)
        out.push_back(
            RayShapeOf(compound->getChildShape(i), pose * compound->getChildTransform(i), b.ColliderAt(i)));
    return true;
}

struct RayCollector final : btCollisionWorld::RayResultCallback {
    const PhysicsWorld::RayQuery& q;
    bool all;
    std::vector<RaycastHit>& hits;  // every hit (all), or the nearest one in front
    RayCollector(const PhysicsWorld::RayQuery& query, bool collectAll, std::vector<RaycastHit>& out)
        : q(query), all(collectAll), hits(out) {
        hits.clear();
    }

    // Keeps a hit that passed the filters; the fraction Bullet may prune beyond.
    btScalar Accept(const RaycastHit& h) const {
        if (all) {
            auto same = std::find_if(hits.begin(), hits.end(),
                                     [&](const RaycastHit& x) { return x.collider == h.collider; });
            if (same == hits.end())
                hits.push_back(h);
            else if (h.distance < same->distance)
                *same = h;
            return m_closestHitFraction;
        }
        // Equal distances keep the older collider, as the sorted list of every hit has it first.
        if (hits.empty() || h.distance < hits[0].distance ||
            (h.distance == hits[0].distance &&
             h.collider->GetInstanceID() < hits[0].collider->GetInstanceID()))
            hits.assign(1, h);
        return hits[0].distance / q.maxDistance;
    }
    bool Wanted(const Collider* c) const {
        return c && (q.layerMask & (1u << std::clamp(c->gameObject()->layer(), 0, 31))) &&
               !c->ContainsPoint(q.origin);
    }
    // The bodies the exact tests do not take (meshes): Bullet tests them.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* b = BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!b || b == q.exclude || (b->layerBits & q.layerMask) == 0) return false;
        if (!q.hitTriggers && b->kind == PhysicsBody::Kind::Trigger) return false;
        return b->kind == PhysicsBody::Kind::Dynamic || b->object->getCollisionShape()->isConcave();
    }
    void Offer(RaycastHit& h, Collider* c) {
        if (!Wanted(c)) return;
        h.collider = c;
        h.point = q.origin + q.direction * h.distance;
        m_closestHitFraction = std::min(m_closestHitFraction, Accept(h));
    }
    // Boxes and spheres, in order.
    void OfferShapes(const detail::RayShape* shapes, int n) {
        for (int i = 0; i < n; ++i) {
            RaycastHit h;
            if (AnalyticRay(shapes[i], q, h.distance, h.normal)) Offer(h, shapes[i].collider);
        }
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        PhysicsBody* b = BodyOf(r.m_collisionObject);
        int child = b->kind == PhysicsBody::Kind::Dynamic && r.m_localShapeInfo
                        ? r.m_localShapeInfo->m_triangleIndex
                        : 0;
        Collider* c = b->ColliderAt(child);
        if (!Wanted(c)) return m_closestHitFraction;
        RaycastHit h;
        h.distance = r.m_hitFraction * q.maxDistance;
        h.point = q.origin + q.direction * h.distance;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        h.normal = glm::normalize(FromBt(n));
        h.collider = c;
        m_collisionObject = r.m_collisionObject;
        m_closestHitFraction = Accept(h);
        return m_closestHitFraction;
    }
};

using GridEntry = detail::RayGrid::Entry;

// A ray from `from` along `delta` (fractions 0..1), ready for many box tests.
struct RaySpan {
    btVector3 from, inverse;
    // The segment's bounds, widened by more than rounding can move the slab test: a box clear of them
    // cannot be met, and most boxes a ray looks at are turned away by these few comparisons.
    btVector3 lo, hi;
    RaySpan(const btVector3& f, const btVector3& delta) : from(f) {
        for (int i = 0; i < 3; ++i) {
            inverse[i] = std::fabs(delta[i]) < 1e-12f ? std::copysign(1e30f, delta[i]) : 1.0f / delta[i];
            const float margin = kRayBoxSlack + 1e-3f + 1e-5f * std::fabs(delta[i]);
            lo[i] = std::min(f[i], f[i] + delta[i]) - margin;
            hi[i] = std::max(f[i], f[i] + delta[i]) + margin;
        }
    }
    // Where the ray first meets the box grown by a little, or -1.
    float Enters(const GridEntry& box) const {
        if (box.hi.x() < lo.x() || box.lo.x() > hi.x() || box.hi.z() < lo.z() || box.lo.z() > hi.z() ||
            box.hi.y() < lo.y() || box.lo.y() > hi.y())
            return -1;
        float enter = 0, leave = 1;
        for (int i = 0; i < 3; ++i) {
            float t0 = (box.lo[i] - kRayBoxSlack - from[i]) * inverse[i];
            float t1 = (box.hi[i] + kRayBoxSlack - from[i]) * inverse[i];
            enter = std::max(enter, std::min(t0, t1));
            leave = std::min(leave, std::max(t0, t1));
        }
        return enter <= leave ? enter : -1;
    }
};

// Works out the body's boxes and spheres where they stand now, appended to `shapes`.
void LayRayShapes(GridEntry& box, std::vector<detail::RayShape>& shapes) {
    const size_t first = shapes.size();
    box.shapes = GridEntry::kNoShapes;
    if (!AppendRayShapes(*box.body, shapes)) return;
    box.shapes = static_cast<int>(first);
    box.shapeCount = static_cast<int>(shapes.size() - first);
}

// A body's bounds; a resting body's boxes and spheres appended to `shapes` too (a moving body's wait for
// the first ray that reaches it: most of them no ray does before they move again).
GridEntry BoundsOf(PhysicsBody* b, bool moving, std::vector<detail::RayShape>& shapes) {
    GridEntry box{{0, 0, 0}, {0, 0, 0}, b};
    btCollisionObject* o = b->object.get();
    if (moving) {
        o->getCollisionShape()->getAabb(o->getWorldTransform(), box.lo, box.hi);
        box.shapes = GridEntry::kShapesLater;
    } else {
        box.lo = o->getBroadphaseHandle()->m_aabbMin, box.hi = o->getBroadphaseHandle()->m_aabbMax;
        LayRayShapes(box, shapes);
    }
    return box;
}

// The bodies ray queries look at, by kind, with their bounds and the layers each kind holds. Resting
// bodies are filed again when bodies come, go, move or change layer; moving ones are bounded again
// whenever the world moved them, once for all the rays cast until it moves them again.
void RefreshQueryLists(World& w) {
    if (w.queryListsStale) {
        std::vector<GridEntry> solids, triggers;
        w.moving.clear();
        w.movingFilters.clear();
        w.rayShapes.clear();
        w.solidBits = w.triggerBits = 0;
        for (auto& bp : w.bodies) {
            PhysicsBody* b = bp.get();
            btCollisionObject* o = b->object.get();
            if (!o || !o->getBroadphaseHandle()) continue;
            if (Moves(*b)) {
                w.moving.push_back({{0, 0, 0}, {0, 0, 0}, b});
            } else if (b->kind == PhysicsBody::Kind::Trigger) {
                triggers.push_back(BoundsOf(b, false, w.rayShapes));
                w.triggerBits |= b->layerBits;
            } else {
                solids.push_back(BoundsOf(b, false, w.rayShapes));
                w.solidBits |= b->layerBits;
            }
        }
        w.solids.Build(std::move(solids));
        w.triggers.Build(std::move(triggers));
        w.restingRayShapes = w.rayShapes.size();
        w.queryListsStale = false;
        w.movingBoundsStale = true;
    }
    if (w.movingBoundsStale) {
        w.rayShapes.resize(w.restingRayShapes);
        for (GridEntry& box : w.moving) box = BoundsOf(box.body, true, w.rayShapes);
        w.movingX.clear();
        for (const GridEntry& box : w.moving) w.movingX.insert(w.movingX.end(), {box.lo.x(), box.hi.x()});
        w.movingBoundsStale = false;
    }
}

// The moving bodies the query's filters let through, worked out once for each kind of query until bodies
// come, go or change layer: a wheel's ray skips the cars' trigger boxes, a feeler whatever is on no layer
// it looks for, without looking at them.
const std::vector<int>& MovingFor(World& w, const PhysicsWorld::RayQuery& q) {
    for (const World::MovingFilter& f : w.movingFilters)
        if (f.layerMask == q.layerMask && f.hitTriggers == q.hitTriggers) return f.entries;
    if (w.movingFilters.size() == kMaxMovingFilters) w.movingFilters.clear();  // a caller of many masks
    World::MovingFilter& f = w.movingFilters.emplace_back();
    f.layerMask = q.layerMask;
    f.hitTriggers = q.hitTriggers;
    for (size_t i = 0; i < w.moving.size(); ++i) {
        const PhysicsBody& b = *w.moving[i].body;
        if ((b.layerBits & q.layerMask) != 0 && (q.hitTriggers || b.kind != PhysicsBody::Kind::Trigger))
            f.entries.push_back(static_cast<int>(i));
    }
    return f.entries;
}

// A short ray against a resting mesh through its own triangle grid, which finds what Bullet's walk of the
// mesh's tree would; false leaves the mesh to Bullet (a long ray, or not a resting mesh).
bool GridRay(PhysicsBody& b, const PhysicsWorld::RayQuery& q, const btVector3& from, const btVector3& to,
             RayCollector& cb) {
    if (b.kind != PhysicsBody::Kind::Static || !b.mesh || !b.object || b.colliders.empty()) return false;
    if (!b.rayMesh) {
        b.rayMesh = std::make_unique<detail::TriangleGrid>();
        b.rayMesh->Build(b.meshVertices, b.meshTriangles, b.object->getWorldTransform());
    }
    float fraction = cb.m_closestHitFraction;
    btVector3 normal;
    const detail::TriangleGrid::Outcome outcome = b.rayMesh->Cast(from, to, fraction, normal);
    if (outcome == detail::TriangleGrid::Outcome::TooLong) return false;
    if (outcome == detail::TriangleGrid::Outcome::Miss) return true;
    RaycastHit h;
    h.distance = fraction * q.maxDistance;
    h.normal = FromBt(normal);
    cb.Offer(h, b.colliders.front());
    return true;
}

// The ray against every body whose bounds it crosses, as Bullet's own world ray test does, but visiting
// only the resting bodies filed near it, no kind the query cannot hit (the track's trigger boxes for a
// wheel), and no body beyond the nearest hit so far.
void CastAlong(World& w, const PhysicsWorld::RayQuery& q, RayCollector& cb) {
    const btVector3 from = ToBt(q.origin), to = ToBt(q.origin + q.direction * q.maxDistance);
    const RaySpan span(from, to - from);
    // Whether the ray may meet a body of a kind it can hit: not the one it leaves out, and its bounds short
    // of the nearest hit so far.
    auto near = [&](const GridEntry& box) {
        if (cb.m_closestHitFraction == 0 || box.body == q.exclude) return false;
        const float enter = span.Enters(box);
        return !(enter < 0 || enter > cb.m_closestHitFraction);
    };
    // The query's own filters first: a body it cannot hit costs no bounds test.
    auto reaches = [&](const GridEntry& box) {
        const PhysicsBody& b = *box.body;
        if ((b.layerBits & q.layerMask) == 0 || (!q.hitTriggers && b.kind == PhysicsBody::Kind::Trigger))
            return false;
        return near(box);
    };
    auto test = [&](const GridEntry& box) {
        if (box.shapes >= 0) {
            cb.OfferShapes(w.rayShapes.data() + box.shapes, box.shapeCount);
            return;
        }
        PhysicsBody& b = *box.body;
        if (GridRay(b, q, from, to, cb)) return;
        btCollisionObject* o = b.object.get();
        if (!cb.needsCollision(o->getBroadphaseHandle())) return;
        const btTransform fromT(btQuaternion::getIdentity(), from), toT(btQuaternion::getIdentity(), to);
        btCollisionWorld::rayTestSingle(fromT, toT, o, o->getCollisionShape(), o->getWorldTransform(), cb);
    };
    auto visit = [&](const GridEntry& box) {
        if (reaches(box)) test(box);
    };
    if (w.solidBits & q.layerMask) w.solids.Visit(from, to, kRayBoxSlack, visit);
    if (q.hitTriggers && (w.triggerBits & q.layerMask)) w.triggers.Visit(from, to, kRayBoxSlack, visit);
    // Most moving bodies are off the ray along x: their two bounds side by side turn them away first, as
    // the full bounds test would.
    const float* movingX = w.movingX.data();
    for (int i : MovingFor(w, q)) {
        const size_t k = static_cast<size_t>(i);
        if (movingX[2 * k + 1] < span.lo.x() || movingX[2 * k] > span.hi.x()) continue;
        GridEntry& box = w.moving[k];
        if (!near(box)) continue;
        if (box.shapes == GridEntry::kShapesLater) LayRayShapes(box, w.rayShapes);
        test(box);
    }
}

// Casts into the world's reusable hit list (no allocation once it has grown); returns it sorted.
const std::vector<RaycastHit>& CastRay(const PhysicsWorld::RayQuery& q, bool all) {
    static const std::vector<RaycastHit> kNone;
    auto& s = S();
    if (!s.world || !(q.maxDistance > 0) || !std::isfinite(glm::length(q.direction))) return kNone;
    World& w = *s.world;
    if (!w.stepping && (w.structureChanged || w.rebuildPending)) Prepare(w, false);
    float len = std::min(q.maxDistance, 1e6f);
    PhysicsWorld::RayQuery bounded = q;
    bounded.maxDistance = len;
    RayCollector cb(bounded, all, w.rayHits);
    RefreshQueryLists(w);
    CastAlong(w, bounded, cb);
    if (all)
        std::sort(w.rayHits.begin(), w.rayHits.end(), [](const RaycastHit& x, const RaycastHit& y) {
            return x.distance != y.distance ? x.distance < y.distance
                                            : x.collider->GetInstanceID() < y.collider->GetInstanceID();
        });
    return w.rayHits;
}

}  // namespace

namespace detail {
PhysicsBody::PhysicsBody() = default;
PhysicsBody::~PhysicsBody() = default;
Transform* PhysicsBody::anchor() const {
    return kind == Kind::Dynamic ? rigidbody->transform() : colliders.front()->transform();
}
PhysicsBody::ShapeSignature PhysicsBody::SignatureOf(const Collider& c) {
    ColliderShape s = c.shape();
    return {s.kind,
            s.size,
            c.center,
            s.radius,
            c.isTrigger,
            s.vertices ? s.vertices->size() : 0,
            s.triangles ? s.triangles->size() : 0};
}
bool PhysicsBody::ShapeSignature::Matches(const Collider& c) const {
    if (c.isTrigger != trigger || !(c.center == center)) return false;
    // Most colliders are plain boxes, whose shape is their size alone: read without making the whole shape.
    if (typeid(c) == typeid(BoxCollider))
        return kind == ColliderShape::Kind::Box && static_cast<const BoxCollider&>(c).size == size &&
               radius == ColliderShape{}.radius && vertices == 0 && triangles == 0;
    ColliderShape s = c.shape();
    return s.kind == kind && s.size == size && s.radius == radius &&
           (s.vertices ? s.vertices->size() : 0) == vertices &&
           (s.triangles ? s.triangles->size() : 0) == triangles;
}
Collider* PhysicsBody::ColliderAt(int childIndex) const {
    if (colliders.empty()) return nullptr;
    if (kind != Kind::Dynamic || childIndex < 0 || childIndex >= static_cast<int>(colliders.size()))
        return colliders.front();
    return colliders[childIndex];
}
}  // namespace detail

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->body || !HasShape(c)) return;
    Attach(Ensure(), c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    auto& s = S();
    if (!s.world) return;
    Detach(*s.world, c);
    ReleaseIfEmpty();
}

void PhysicsWorld::AddRigidbody(Rigidbody* rb) {
    if (rb->body) return;
    World& w = Ensure();
    std::vector<Collider*> moving;
    PhysicsBody* b = NewBody(w, PhysicsBody::Kind::Dynamic);
    b->rigidbody = rb;
    rb->body = b;
    // Static colliders of this object's tree now move with it.
    for (size_t i = 0; i < w.bodies.size();) {
        PhysicsBody* o = w.bodies[i].get();
        if (o->kind == PhysicsBody::Kind::Static && o->colliders.front()->attachedRigidbody() == rb) {
            moving.push_back(o->colliders.front());
            DeleteBody(w, o);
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
    auto& s = S();
    if (!s.world || !rb->body) return;
    World& w = *s.world;
    PhysicsBody* b = rb->body;
    if (b->rigid) {
        rb->storedVelocity = FromBt(b->rigid->getLinearVelocity());
        rb->storedAngularVelocity = FromBt(b->rigid->getAngularVelocity());
    }
    std::vector<Collider*> left = b->colliders;
    DeleteBody(w, b);
    rb->body = nullptr;
    // Its colliders stay in the world: with the next body up the tree, or static.
    for (Collider* c : left) {
        c->body = nullptr;
        Attach(w, c);
    }
    ReleaseIfEmpty();
}

void PhysicsWorld::AddWheel(WheelCollider* wc) {
    World& w = Ensure();
    if (std::find(w.wheels.begin(), w.wheels.end(), wc) == w.wheels.end()) w.wheels.push_back(wc);
    w.wheelOwnersStale = true;
}

void PhysicsWorld::RemoveWheel(WheelCollider* wc) {
    auto& s = S();
    if (!s.world) return;
    auto& list = s.world->wheels;
    list.erase(std::remove(list.begin(), list.end(), wc), list.end());
    s.world->wheelOwnersStale = true;
    ReleaseIfEmpty();
}

void PhysicsWorld::Step() {
    auto& s = S();
    if (!s.world) return;
    World& w = *s.world;
    w.stepping = true;
    Prepare(w, true);
    float dt = Time::fixedDeltaTime();
    w.current.clear();
    MarkVehicles(w);
    PreSubstep(w, dt, 1);
    w.movingBoundsStale = true;
    SimulateWheels(w, dt);
    w.dynamics->stepSimulation(dt, 0, dt);
    SweepFastBodies(w);
    w.movingBoundsStale = true;
    CollectContacts(w, 0);
    WriteBack(w);
    std::vector<PendingEvent> events = DiffPairs(w);
    for (const PendingEvent& e : events) Deliver(w, e);
    w.stepping = false;
    ReleaseIfEmpty();
}

void PhysicsWorld::BodyChanged(detail::PhysicsBody* b) {
    if (!b) return;
    b->dirty = true;
    if (S().world) S().world->rebuildPending = true;
}

btDiscreteDynamicsWorld* PhysicsWorld::bulletWorld() {
    return S().world ? S().world->dynamics.get() : nullptr;
}
double PhysicsWorld::wheelSeconds() {
    return S().world ? S().world->wheelSeconds : 0.0;
}
bool PhysicsWorld::exists() {
    return S().world != nullptr;
}
int PhysicsWorld::bodyCount() {
    return S().world ? static_cast<int>(S().world->bodies.size()) : 0;
}

bool PhysicsWorld::RayNearest(const RayQuery& q, RaycastHit& hit) {
    const auto& hits = CastRay(q, false);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

int PhysicsWorld::RayAll(const RayQuery& q, std::span<RaycastHit> out) {
    const auto& hits = CastRay(q, true);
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
    auto& m = S().settings.matrix;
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
    return (S().settings.matrix[a] & (1u << b)) == 0;
}

void PhysicsWorld::ResetLayerCollisionMatrix() {
    auto& m = S().settings.matrix;
    std::fill(std::begin(m), std::end(m), 0xffffffffu);
}

uint32_t PhysicsWorld::CollisionMask(int layer) {
    return S().settings.matrix[std::clamp(layer, 0, 31)];
}
Vector3 PhysicsWorld::gravity() {
    return S().settings.gravity;
}
void PhysicsWorld::SetGravity(const Vector3& g) {
    S().settings.gravity = g;
}
bool PhysicsWorld::queriesHitTriggers() {
    return S().settings.queriesHitTriggers;
}
void PhysicsWorld::SetQueriesHitTriggers(bool on) {
    S().settings.queriesHitTriggers = on;
}

}  // namespace engine
