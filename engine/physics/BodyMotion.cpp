/*
 * Carries the listed rigid bodies through a step, in an order that matters. BeforeSolver moves
 * gliding bodies, records each start position and velocity, and pushes the awake ones; after the
 * solver, SweepFastBodies measures motion from that recorded start, and WriteBack copies the final
 * poses out and clears the forces. Refresh must have run since the last change to the world's
 * bodies, because the list holds plain pointers.
 */
#include "engine/physics/BodyMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/World.h"

namespace engine::detail {

namespace {

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    const PhysicsBody* self;
    SweepCallback(const PhysicsBody* b, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self(b) {}
    // Replaces Bullet's group and mask test: triggers, the body itself, anything of the same
    // Rigidbody and layers it does not collide with cannot stop the sweep.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<PhysicsBody*>(
            static_cast<btCollisionObject*>(proxy->m_clientObject)->getUserPointer());
        return o && o != self && o->kind != PhysicsBody::Kind::Trigger &&
               (o->layerBits & self->collideBits) != 0 && !(o->rigidbody && o->rigidbody == self->rigidbody);
    }
};

}  // namespace

void BodyMotion::Refresh(const World& w) {
    if (w.bodiesVersion() == bodiesSeen_) return;
    rigidBodies_.clear();
    for (auto& b : w.bodies)
        if (b->rigid) rigidBodies_.push_back(b.get());
    bodiesSeen_ = w.bodiesVersion();
}

void BodyMotion::Push(PhysicsBody& b, float h) {
    Rigidbody* rb = b.rigidbody;
    btVector3 v = b.rigid->getLinearVelocity(), av = b.rigid->getAngularVelocity();
    // On wheels, force and gravity go straight into the velocity; otherwise Bullet integrates them
    // in the solver, after the drag below.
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
    // Dividing by 1 + h * drag never reverses the velocity, however large the drag: h 0.02 and
    // drag 5 keep 1 / 1.1, about 91 percent. Negative drag counts as none.
    v *= 1.0f / (1.0f + h * std::max(0.0f, rb->drag()));
    av = std::isinf(rb->angularDrag()) ? btVector3(0, 0, 0)
                                       : av * (1.0f / (1.0f + h * std::max(0.0f, rb->angularDrag())));
    // Infinite drag stops the body outright, even at h = 0, where the product above would be NaN.
    if (std::isinf(rb->drag())) v.setZero();
    b.rigid->setLinearVelocity(v);
    b.rigid->setAngularVelocity(av);
}

bool BodyMotion::Pushed(const PhysicsBody& b) {
    return b.simulated() && b.rigid->getActivationState() != ISLAND_SLEEPING;
}

void BodyMotion::BeforeSolver(float h, float progress) {
    for (PhysicsBody* bp : rigidBodies_) {
        PhysicsBody& b = *bp;
        if (b.gliding) {
            btTransform t;
            t.setOrigin(b.glideFrom.getOrigin().lerp(b.glideTo.getOrigin(), progress));
            t.setRotation(b.glideFrom.getRotation().slerp(b.glideTo.getRotation(), progress));
            b.rigid->setWorldTransform(t);
        }
        // Recorded before Push, so these velocities do not yet hold this step's forces.
        b.preVelocity = FromBt(b.rigid->getLinearVelocity());
        b.sweepFrom = b.rigid->getCenterOfMassPosition();
        b.preAngularVelocity = FromBt(b.rigid->getAngularVelocity());
        if (!b.wheeled && Pushed(b)) Push(b, h);
    }
}

// A fast body keeps only the part of its velocity along the surface it was stopped at.
void BodyMotion::SweepFastBodies(World& w) {
    for (PhysicsBody* bp : rigidBodies_) {
        PhysicsBody& b = *bp;
        if (b.sweepRadius <= 0 || !b.simulated()) continue;
        btVector3 to = b.rigid->getCenterOfMassPosition();
        btVector3 motion = to - b.sweepFrom;
        // A move shorter than the sphere's radius is left to the ordinary contacts.
        if (motion.length() < b.sweepRadius) continue;
        btSphereShape sphere(b.sweepRadius);
        SweepCallback cb(&b, b.sweepFrom, to);
        btTransform start(btQuaternion::getIdentity(), b.sweepFrom), end(btQuaternion::getIdentity(), to);
        w.dynamics->convexSweepTest(&sphere, start, end, cb);
        if (!cb.hasHit()) continue;
        btTransform t = b.rigid->getWorldTransform();
        // A hit fraction of 0.4 on a move from x = 0 to x = 10 puts the body back at x = 4.
        t.setOrigin(b.sweepFrom + motion * cb.m_closestHitFraction);
        b.rigid->setWorldTransform(t);
        b.rigid->setInterpolationWorldTransform(t);
        btVector3 v = b.rigid->getLinearVelocity();
        btVector3 n = cb.m_hitNormalWorld;
        float into = v.dot(n);
        // Only motion into the surface is removed: v (10, -2, 0) against normal (-1, 0, 0) gives
        // into = -10 and leaves (0, -2, 0). A body already leaving keeps its velocity.
        if (into < 0) b.rigid->setLinearVelocity(v - n * into);
    }
}

void BodyMotion::WriteBack() {
    for (PhysicsBody* bp : rigidBodies_) {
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
        // Read back from the transform, not taken from Bullet, so that rounding inside it does not
        // look like a move to SyncDynamic, which compares exactly.
        b.writtenPosition = tr->position();
        b.writtenRotation = tr->rotation();
    }
}

}  // namespace engine::detail
