/*
 * Turns a PhysicsBody and its colliders into Bullet objects and files them in the world. Rebuild
 * is the entry: it removes the old object, saves its velocities, frees the old shapes, then runs
 * BuildDynamic or BuildSingle, and both end in Insert. Bullet holds plain pointers to the shapes,
 * mesh arrays and object, so the PhysicsBody owns them all and must outlive their place in the
 * world. The written pose and the signatures left behind are what BodySync later compares to find
 * moved or edited bodies.
 */
#include "engine/physics/BodyBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriangleGrid.h"
#include "engine/physics/World.h"

namespace engine::detail {

namespace {

// Static objects carry group 2 and mask 1, so two of them never pair (2 & 1 is 0), while moving
// ones with mask 3 meet both groups.
constexpr short kMovingGroup = 1, kStaticGroup = 2;

// A shape for one collider in its own frame, scale applied; none when it has no solid shape.
std::unique_ptr<btCollisionShape> MakeShape(PhysicsBody& b, const Collider& c) {
    ColliderShape s = c.shape();
    Vector3 sc = glm::abs(c.transform()->lossyScale());
    switch (s.kind) {
        case ColliderShape::Kind::Box: {
            // Bullet takes half extents, and a flat side is kept at 0.001: size (2, 0, 2) at scale
            // 1 gives (1, 0.001, 1).
            Vector3 h = glm::abs(s.size) * sc * 0.5f;
            return std::make_unique<btBoxShape>(ToBt(glm::max(h, Vector3(0.001f))));
        }
        case ColliderShape::Kind::Sphere:
            // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 2, 3)
            // becomes 1.5.
            return std::make_unique<btSphereShape>(std::max(0.001f, s.radius * std::max({sc.x, sc.y, sc.z})));
        case ColliderShape::Kind::Mesh: {
            const auto& v = *s.vertices;
            const auto& t = *s.triangles;
            int nv = static_cast<int>(v.size());
            b.meshVertices.clear();
            b.meshTriangles.clear();
            for (const Vector3& p : v) {
                // The centre is baked into the vertices here, which is why PoseOf places a mesh at
                // its object's position and not at its centre.
                Vector3 q = (p + c.center) * sc;
                b.meshVertices.insert(b.meshVertices.end(), {q.x, q.y, q.z});
            }
            // Leftover indices that make no full triangle are dropped (7 indices give 2
            // triangles), and so are triangles naming a missing vertex, since Bullet reads indices
            // unchecked.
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
            // The index array points into these two vectors without copying them, so they must not
            // change or be freed while the shape lives.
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

void Insert(World& w, PhysicsBody& b) {
    b.object->setUserPointer(&b);
    b.RefreshLayers(World::settings().matrix);
    bool moves = b.moves();
    // Static colliders and triggers rest (Bullet then skips their bounds each step); moving ones never do.
    b.object->forceActivationState(moves ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    short group = moves ? kMovingGroup : kStaticGroup;
    short mask = moves ? (kMovingGroup | kStaticGroup) : kMovingGroup;
    if (b.rigid)
        w.dynamics->addRigidBody(b.rigid, group, mask);
    else
        w.dynamics->addCollisionObject(b.object.get(), group, mask);
}

// A static collider or a trigger: one object of its own.
void BuildSingle(World& w, PhysicsBody& b) {
    Collider* c = b.colliders.front();
    auto shape = MakeShape(b, *c);
    // Without a shape the body keeps a null object, which BodySync checks for before it syncs
    // layers or pose.
    if (!shape) return;
    b.object = std::make_unique<btCollisionObject>();
    shape->setUserPointer(c);
    b.object->setCollisionShape(shape.get());
    b.shapes.push_back(std::move(shape));
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (b.kind == PhysicsBody::Kind::Trigger)
        flags = btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.object->setCollisionFlags(flags);
    b.object->setWorldTransform(BodyBuilder::PoseOf(*c));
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
        // Meshes are turned away before MakeShape, which would otherwise fill the body's mesh
        // buffers for nothing.
        if (c->shape().kind == ColliderShape::Kind::Mesh) {
            Log::Error("MeshCollider on '" + c->gameObject()->name() +
                       "' belongs to a moving body; only boxes and spheres move, so it is left out");
            continue;
        }
        auto shape = MakeShape(b, *c);
        if (!shape) continue;
        Transform* ct = c->transform();
        // Child positions are relative to the centre of mass in the body's unscaled frame: with
        // the centre of mass at (0, 1, 0), a collider at the object's origin sits at (0, -1, 0).
        Vector3 local = inv * (ct->TransformPoint(c->center) - pos) - b.com;
        shape->setUserPointer(c);
        compound->addChildShape(btTransform(ToBt(inv * ct->rotation()), ToBt(local)), shape.get());
        b.shapes.push_back(std::move(shape));
        kept.push_back(c);
    }
    // Colliders left out lose their link to this body; this must run while b.colliders still holds
    // the full list.
    for (Collider* c : b.colliders)
        if (std::find(kept.begin(), kept.end(), c) == kept.end()) c->body = nullptr;
    b.colliders = kept;
    float mass = rb->mass();
    // Written as !(mass > 0) so that NaN is caught along with zero and negative mass; infinity
    // needs the second test.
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
    // Must be set before Insert, or adding the body would give it the world's gravity; SyncDynamic
    // sets gravity per body instead.
    b.rigid->setFlags(b.rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet's origin is the centre of mass, not the object's origin; BodyMotion::WriteBack takes
    // the same offset off again.
    b.rigid->setWorldTransform(btTransform(ToBt(rot), ToBt(pos + rot * b.com)));
    if (b.frozen || rb->isKinematic())
        b.rigid->setCollisionFlags(b.rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    else {
        b.rigid->setLinearVelocity(ToBt(rb->storedVelocity));
        b.rigid->setAngularVelocity(ToBt(rb->storedAngularVelocity));
    }
    // Friction and restitution belong to the whole Bullet body, so the first kept collider's
    // material counts for all of them.
    ApplyMaterial(*b.rigid, b.colliders.empty() ? nullptr : b.colliders.front());
    b.writtenPosition = pos;
    b.writtenRotation = rot;
    Insert(w, b);
    // Has to follow Insert, which forces every moving body awake.
    if (rb->sleepRequested) b.rigid->forceActivationState(ISLAND_SLEEPING);
}

}  // namespace

btTransform BodyBuilder::PoseOf(const Collider& c) {
    Transform* t = c.transform();
    Vector3 p = c.shape().kind == ColliderShape::Kind::Mesh ? t->position() : t->TransformPoint(c.center);
    return btTransform(ToBt(t->rotation()), ToBt(p));
}

void BodyBuilder::Rebuild(World& w, PhysicsBody& b) {
    if (b.object) w.dynamics->removeCollisionObject(b.object.get());
    // Velocities pass through the Rigidbody because the Bullet body is about to be destroyed;
    // BuildDynamic reads them back for a body that is not kinematic.
    if (b.rigid && b.rigidbody) {
        b.rigidbody->storedVelocity = FromBt(b.rigid->getLinearVelocity());
        b.rigidbody->storedAngularVelocity = FromBt(b.rigid->getAngularVelocity());
    }
    // Users go before what they use: the object before its shapes, the shapes before the mesh they
    // read.
    b.object.reset();
    b.rigid = nullptr;
    b.shapes.clear();
    b.mesh.reset();
    b.rayMesh.reset();
    if (b.kind == PhysicsBody::Kind::Dynamic)
        BuildDynamic(w, b);
    else
        BuildSingle(w, b);
    // Taken after the build, as BuildDynamic may have shortened the list. A collider that gave no
    // shape is recorded too, so it is not tried again until something about it changes.
    b.built.clear();
    for (Collider* c : b.colliders) b.built.push_back(PhysicsBody::SignatureOf(*c));
    b.dirty = false;
}

}  // namespace engine::detail
