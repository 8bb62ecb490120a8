#include "engine/physics/BodySync.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BodyBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriangleGrid.h"
#include "engine/physics/World.h"

namespace engine::detail {

namespace {

// The broadphase trees are rebalanced by splitting down to groups this small (pairing the leaves of a group
// one by one costs the cube of its size).
constexpr int kTreeGroupLeaves = 8;

// A resting collider or trigger found just as it was at its last sync: built with this one collider, on the
// same layers, at the same pose. Nothing to sync.
bool Quiet(const PhysicsBody& b, const uint32_t* matrix, bool poses) {
    if (b.kind == PhysicsBody::Kind::Dynamic || b.dirty || !poses || !b.object) return false;
    const Collider* c = b.colliders.front();
    const int layer = std::clamp(c->gameObject()->layer(), 0, 31);
    return b.layerBits == 1u << layer && b.collideBits == matrix[layer] &&
           c->transform()->poseVersion() == b.syncedPoseVersion;
}

bool ShapeChanged(const PhysicsBody& b) {
    if (b.built.size() != b.colliders.size()) return true;
    for (size_t i = 0; i < b.colliders.size(); ++i)
        if (!b.built[i].Matches(*b.colliders[i])) return true;
    return false;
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

void SyncStatic(World& w, PhysicsBody& b) {
    Collider* c = b.colliders.front();
    Transform* t = c->transform();
    const uint64_t version = t->poseVersion();
    if (version == b.syncedPoseVersion) return;
    b.syncedPoseVersion = version;
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    if (p == b.writtenPosition && q == b.writtenRotation) return;
    b.object->setWorldTransform(BodyBuilder::PoseOf(*c));
    b.rayMesh.reset();
    b.writtenPosition = p;
    b.writtenRotation = q;
    // A body riding on a moving one never rests, so Bullet bounds it again itself before it looks for
    // contacts; a resting one it leaves alone, so it is bounded here.
    if (b.moves()) return;
    w.dynamics->updateSingleAabb(b.object.get());
    w.rays.RestingChanged();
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
    Vector3 g = rb->useGravity() ? World::settings().gravity : Vector3(0);
    b.rigid->setGravity(ToBt(g));
    b.rigid->setLinearFactor(std::isinf(rb->drag()) ? btVector3(0, 0, 0) : btVector3(1, 1, 1));
    b.rigid->setAngularFactor(std::isinf(rb->angularDrag()) ? btVector3(0, 0, 0) : btVector3(1, 1, 1));
}

}  // namespace

bool BodySync::Pending(const World& w) const {
    return rebuildPending_ || w.bodiesVersion() != bodiesSeen_;
}

void BodySync::BodyChanged(PhysicsBody& b) {
    b.dirty = true;
    rebuildPending_ = true;
}

// Bodies whose colliders' shape values were edited are marked for a rebuild, and colliders switched
// between trigger and solid since they were placed change body, in one pass over the bodies. (A switch
// marks or removes just the bodies it touches, so marking the others first comes to the same.) Looking
// changes nothing, so the list of bodies to sync may be made on the way too.
void BodySync::MarkEditedBodies(World& w, const uint32_t* matrix, bool poses) {
    switched_.clear();
    unquiet_.clear();
    for (auto& bp : w.bodies) {
        PhysicsBody& b = *bp;
        if (b.kind != PhysicsBody::Kind::Dynamic) {
            // Most bodies are a resting collider or trigger of their own, built once (so not dirty means
            // built with this one collider), and most of those are found just as they were.
            Collider* c = b.colliders.front();
            if (c->isTrigger != (b.kind == PhysicsBody::Kind::Trigger)) {
                switched_.push_back(c);
                continue;
            }
            if (!b.dirty && !b.built.front().Matches(*c)) b.dirty = true;
            if (!Quiet(b, matrix, poses)) unquiet_.push_back(&b);
            continue;
        }
        for (Collider* c : b.colliders)
            if (c->isTrigger) switched_.push_back(c);
        if (!b.dirty && ShapeChanged(b)) b.dirty = true;
        unquiet_.push_back(&b);
    }
    // (Detach and Attach change the body list, not this one; a switch always changes the body list, so the
    // sync then goes over every body.)
    for (Collider* c : switched_) {
        w.Detach(c);
        w.Attach(c);
    }
}

void BodySync::SyncBody(World& w, PhysicsBody& b, const uint32_t* matrix, bool poses) {
    if (b.dirty) {
        BodyBuilder::Rebuild(w, b);
        w.rays.RestingChanged();
    }
    if (!b.object || !poses) return;
    uint32_t oldBits = b.layerBits, oldCollide = b.collideBits;
    b.RefreshLayers(matrix);
    if (oldBits != b.layerBits || oldCollide != b.collideBits) {
        RefindPairs(w, b);
        w.rays.RestingChanged();
    }
    if (b.kind == PhysicsBody::Kind::Dynamic)
        SyncDynamic(b);
    else
        SyncStatic(w, b);
}

void BodySync::Prepare(World& w, bool poses) {
    const uint32_t* matrix = World::settings().matrix;
    MarkEditedBodies(w, matrix, poses);
    const bool structureChanged = w.bodiesVersion() != bodiesSeen_;
    if (structureChanged) {
        // Bodies came or went: a trigger may ride on another body now, and the list made on the way holds
        // bodies that are gone.
        for (auto& bp : w.bodies) {
            PhysicsBody& b = *bp;
            if (b.kind == PhysicsBody::Kind::Trigger) {
                Rigidbody* rb = b.colliders.front()->attachedRigidbody();
                if (rb != b.rigidbody) {
                    b.rigidbody = rb;
                    b.dirty = true;
                }
            }
            if (!Quiet(b, matrix, poses)) SyncBody(w, b, matrix, poses);
        }
    } else {
        for (PhysicsBody* b : unquiet_) SyncBody(w, *b, matrix, poses);
    }
    if (poses) {
        w.wheels.Prepare(w);
        w.motion.Refresh(w);
    }
    // Bodies came or went: rebalance the broadphase trees, which the contact search walks at every step.
    if (structureChanged)
        for (btDbvt& set : w.broadphase->m_sets) set.optimizeTopDown(kTreeGroupLeaves);
    bodiesSeen_ = w.bodiesVersion();
    rebuildPending_ = false;
    w.rays.BodiesMoved();
}

}  // namespace engine::detail
