/*
 * Keeps a body's settings and passes velocities, sleep and forces on to its Bullet body while it
 * has one. Without one, velocities are stored here and forces are dropped. Changes to mass,
 * kinematic flag or centre of mass are reported to PhysicsWorld through BodyChanged, while
 * velocities go to Bullet at once. Continuous forces pile up in the PhysicsBody, whereas impulses
 * and velocity changes alter the velocity immediately. Forces and nonzero velocities first lift a
 * sleep request.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

ENGINE_REGISTER(engine::Component, engine::Rigidbody)

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {
// A PhysicsBody can exist without its Bullet rigid body, so both pointers are tested before
// `rigid` is used.
bool Live(const detail::PhysicsBody* b) {
    return b && b->rigid;
}

[[gnu::cold, gnu::noinline]] void RefuseNotFinite(const Rigidbody& rb, const char* what) {
    Log::Error(std::string("Rigidbody on '") + rb.gameObject()->name() + "': " + what +
               " is not finite and was ignored");
}

// A value that is not a number or infinite would poison the body for good; such calls are refused. The
// check itself stays inline: forces arrive many times a step.
inline bool Finite(const Rigidbody& rb, const Vector3& v, const char* what) {
    if (std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z)) return true;
    RefuseNotFinite(rb, what);
    return false;
}
}  // namespace

// Only the settings are visited; velocities, the sleep request, interpolation, detection mode and
// sub-steps are not among them.
void Rigidbody::Fields(FieldVisitor& v) {
    v("mass", mass_);
    v("drag", drag_);
    v("angularDrag", angularDrag_);
    v("useGravity", useGravity_);
    v("isKinematic", isKinematic_);
    v("centerOfMass", centerOfMass_);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::AddRigidbody(this);
}
void Rigidbody::OnDisable() {
    PhysicsWorld::RemoveRigidbody(this);
}

void Rigidbody::SetMass(float mass) {
    // An unchanged value returns early, so setting the same mass every frame does not mark the
    // body as changed.
    if (mass == mass_) return;
    mass_ = mass;
    PhysicsWorld::BodyChanged(body);
}

void Rigidbody::SetUseGravity(bool on) {
    // Unlike the mass, this switch is only stored, with no BodyChanged call.
    useGravity_ = on;
}

void Rigidbody::SetIsKinematic(bool on) {
    if (on == isKinematic_) return;
    isKinematic_ = on;
    PhysicsWorld::BodyChanged(body);
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
    if (local == centerOfMass_ || !Finite(*this, local, "centre of mass")) return;
    centerOfMass_ = local;
    PhysicsWorld::BodyChanged(body);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // While the body is dirty Bullet's centre may lag behind the settings, so it is worked out
    // from the transform instead.
    if (Live(body) && !body->dirty) return FromBt(body->rigid->getCenterOfMassPosition());
    return transform()->position() + transform()->rotation() * centerOfMass_;
}

Vector3 Rigidbody::velocity() const {
    return Live(body) ? FromBt(body->rigid->getLinearVelocity()) : storedVelocity;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!Finite(*this, v, "velocity")) return;
    // A zero velocity does not wake the body, so code that keeps zeroing a sleeping body leaves it
    // asleep.
    if (v != Vector3(0)) WakeUp();
    // Stored even when a live body takes it too; velocity() reads the stored value only while
    // there is no live body.
    storedVelocity = v;
    if (Live(body)) body->rigid->setLinearVelocity(ToBt(v));
}

Vector3 Rigidbody::angularVelocity() const {
    return Live(body) ? FromBt(body->rigid->getAngularVelocity()) : storedAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!Finite(*this, w, "angular velocity")) return;
    if (w != Vector3(0)) WakeUp();
    storedAngularVelocity = w;
    if (Live(body)) body->rigid->setAngularVelocity(ToBt(w));
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& worldPoint) const {
    // The spin adds w x arm. A body turning at (0, 2, 0) with no linear velocity moves a point 3
    // along x from its centre at (0, 0, -6).
    return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void Rigidbody::Sleep() {
    // The request is kept on the component, so it holds even with no live body.
    sleepRequested = true;
    storedVelocity = storedAngularVelocity = Vector3(0);
    if (!Live(body)) return;
    body->rigid->setLinearVelocity(btVector3(0, 0, 0));
    body->rigid->setAngularVelocity(btVector3(0, 0, 0));
    // Forced because Bullet's plain setActivationState does nothing on a body in
    // DISABLE_DEACTIVATION, the state WakeUp leaves it in.
    body->rigid->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // Without a request there is nothing to undo, which keeps this cheap for the force calls that
    // make it every time.
    if (!sleepRequested) return;
    sleepRequested = false;
    // In this state Bullet does not put the body to sleep by itself; only Sleep does.
    if (Live(body)) body->rigid->forceActivationState(DISABLE_DEACTIVATION);
}

bool Rigidbody::IsSleeping() const {
    // A live body must also still be in Bullet's sleeping state, so one that has been activated
    // since does not count as asleep, though the request still stands.
    if (Live(body)) return sleepRequested && body->rigid->getActivationState() == ISLAND_SLEEPING;
    return sleepRequested;
}

Vector3 Rigidbody::position() const {
    return transform()->position();
}
Quaternion Rigidbody::rotation() const {
    return transform()->rotation();
}

namespace {
// A force or a torque already checked, on a simulated body.
void PushLinear(detail::PhysicsBody& b, const Vector3& force, ForceMode mode) {
    btRigidBody& r = *b.rigid;
    switch (mode) {
        case ForceMode::Force:
            // Only summed here, so several calls before a step add up.
            b.force += ToBt(force);
            break;
        case ForceMode::Acceleration:
            b.acceleration += ToBt(force);
            break;
        case ForceMode::Impulse:
            // An impulse is divided by the mass: 10 on a body of mass 2 adds 5 to its velocity.
            // VelocityChange below adds its value whatever the mass.
            r.setLinearVelocity(r.getLinearVelocity() + ToBt(force) * r.getInvMass());
            break;
        case ForceMode::VelocityChange:
            r.setLinearVelocity(r.getLinearVelocity() + ToBt(force));
            break;
    }
}

void PushAngular(detail::PhysicsBody& b, const Vector3& torque, ForceMode mode) {
    btRigidBody& r = *b.rigid;
    switch (mode) {
        case ForceMode::Force:
            b.torque += ToBt(torque);
            break;
        case ForceMode::Acceleration:
            b.angularAcceleration += ToBt(torque);
            break;
        case ForceMode::Impulse:
            // The inverse inertia is taken in world space because the torque is; it plays the part
            // the inverse mass plays for a linear impulse.
            r.setAngularVelocity(r.getAngularVelocity() + r.getInvInertiaTensorWorld() * ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            r.setAngularVelocity(r.getAngularVelocity() + ToBt(torque));
            break;
    }
}
}  // namespace

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // The body is tested first, so a force on a body that is not simulated is dropped without an
    // error in the log.
    if (!Live(body) || !body->simulated() || !Finite(*this, force, "force")) return;
    // Even a zero force wakes the body, unlike a zero velocity.
    WakeUp();
    PushLinear(*body, force, mode);
}

void Rigidbody::AddRelativeForce(const Vector3& localForce, ForceMode mode) {
    AddForce(rotation() * localForce, mode);
}

// The force and its torque about the centre of mass, each checked on its own as AddForce and AddTorque
// would, with the body looked at once (anti-roll bars and the like push here many times a step).
void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
    if (!Live(body) || !body->simulated()) return;
    const Vector3 arm = worldPoint - worldCenterOfMass();
    // A force of (0, 10, 0) applied 2 along z from the centre gives the torque (-20, 0, 0).
    const Vector3 torque = glm::cross(arm, force);
    if (Finite(*this, force, "force")) {
        WakeUp();
        PushLinear(*body, force, mode);
    }
    // A finite force at a point that is not finite still pushes the body; only its torque is
    // refused.
    if (Finite(*this, torque, "torque")) {
        WakeUp();
        PushAngular(*body, torque, mode);
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!Live(body) || !body->simulated() || !Finite(*this, torque, "torque")) return;
    WakeUp();
    PushAngular(*body, torque, mode);
}

void Rigidbody::AddRelativeTorque(const Vector3& localTorque, ForceMode mode) {
    // Turned into world space by the body's current rotation; AddTorque makes all the checks.
    AddTorque(rotation() * localTorque, mode);
}

}  // namespace engine
