#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER(engine::Component, engine::WheelCollider)

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {
// Below this ground speed slips are measured against it, so a wheel at rest has finite, calm slips.
constexpr float kMinSlipSpeed = 1.0f;
constexpr float kTwoPi = 6.2831853f;

float Sign(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

// The spin angle kept within one turn. fmod gives back any value already inside a turn unchanged, so only
// the rare wrap pays for the call.
float WrapTurn(float angle) {
    return std::fabs(angle) < kTwoPi ? angle : std::fmod(angle, kTwoPi);
}
}  // namespace

void WheelCollider::Fields(FieldVisitor& v) {
    Collider::Fields(v);
    v("mass", mass);
    v("radius", radius);
    v("wheelDampingRate", wheelDampingRate);
    v("suspensionDistance", suspensionDistance);
    v("forceAppPointDistance", forceAppPointDistance);
    v("suspensionSpring", suspensionSpring);
    v("forwardFriction", forwardFriction);
    v("sidewaysFriction", sidewaysFriction);
}

void WheelCollider::OnEnable() {
    PhysicsWorld::AddWheel(this);
}
void WheelCollider::OnDisable() {
    PhysicsWorld::RemoveWheel(this);
    grounded_ = false;
    sensed_ = false;
    riding_ = false;
    groundRigid_ = nullptr;
    hit_ = {};
    owner_ = nullptr;
}

float WheelCollider::rpm() const {
    return omega_ * 60.0f / kTwoPi;
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    hit = grounded_ ? hit_ : WheelHit{};
    return grounded_;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    Transform* t = transform();
    Quaternion mount = t->rotation();
    position = MountPoint() - (mount * math::Up()) * extension_;
    rotation = mount * SteerRotation() * glm::angleAxis(spin_, math::Right());
}

const Vector3& WheelCollider::MountPoint() const {
    Transform* t = transform();
    const uint64_t version = t->poseVersion();
    const std::array<uint32_t, 3> centre{std::bit_cast<uint32_t>(center.x), std::bit_cast<uint32_t>(center.y),
                                         std::bit_cast<uint32_t>(center.z)};
    if (!mountPointKept_ || version != mountPointVersion_ || centre != mountPointCentre_) {
        mountPoint_ = t->TransformPoint(center);
        mountPointVersion_ = version;
        mountPointCentre_ = centre;
        mountPointKept_ = true;
    }
    return mountPoint_;
}

const Quaternion& WheelCollider::SteerRotation() const {
    const uint32_t angle = std::bit_cast<uint32_t>(steerAngle);
    if (!steerRotationKept_ || angle != steerRotationAngle_) {
        steerRotation_ = math::AngleAxis(steerAngle, math::Up());
        steerRotationAngle_ = angle;
        steerRotationKept_ = true;
    }
    return steerRotation_;
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold,
                                             int stepsAboveThreshold) {
    Rigidbody* rb = attachedRigidbody();
    if (rb)
        rb->SetVehicleSubsteps(
            {speedThreshold, std::max(1, stepsBelowThreshold), std::max(1, stepsAboveThreshold)});
}

void WheelCollider::FindOwner() {
    owner_ = attachedRigidbody();
}

void WheelCollider::Prepare(int wheelsOnBody) {
    if (!owner_) return;
    Transform* bt = owner_->transform();
    Quaternion inv = glm::inverse(bt->rotation());
    mountLocal_ = inv * (MountPoint() - bt->position());
    const Quaternion mountRotationLocal = inv * transform()->rotation();
    upLocal_ = mountRotationLocal * math::Up();
    headingLocal_ = mountRotationLocal * (SteerRotation() * math::Forward());
    sprungMass_ = owner_->mass() / static_cast<float>(std::max(1, wheelsOnBody));
}

void WheelCollider::SpinFree(float h, float inertia) {
    omega_ += h * motorTorque / inertia;
    float db = std::max(0.0f, brakeTorque) * h / inertia;
    omega_ = std::fabs(omega_) <= db ? 0.0f : omega_ - Sign(omega_) * db;
    omega_ *= 1.0f / (1.0f + h * std::max(0.0f, wheelDampingRate));
}

void WheelCollider::Sense() {
    detail::PhysicsBody* b = owner_ ? owner_->body : nullptr;
    sensed_ = false;
    // Nothing the sub-steps read changes between them: the body, the wheel's values, the ground.
    riding_ = b && b->simulated();
    inertia_ = std::max(0.5f * mass * radius * radius, 1e-4f);
    groundRigid_ = nullptr;
    if (!riding_) return;
    // The body's pose as Bullet keeps it (at the centre of mass): its rotation matrix turns the mount's
    // directions and point from the body's frame straight into the world.
    const btTransform& pose = b->rigid->getWorldTransform();
    const btMatrix3x3& basis = pose.getBasis();
    const Vector3 up = FromBt(basis * ToBt(upLocal_));
    PhysicsWorld::RayQuery q;
    q.origin = FromBt(pose.getOrigin() + basis * ToBt(mountLocal_ - b->com));
    q.direction = -up;
    q.maxDistance = std::max(0.0f, suspensionDistance) + radius;
    q.layerMask = PhysicsWorld::CollisionMask(gameObject()->layer());
    q.hitTriggers = false;
    q.exclude = b;
    sensed_ = PhysicsWorld::RayNearest(q, ground_);
    if (!sensed_) return;
    // What stays the same over the step's sub-steps: the suspension's travel, the tyre's directions and
    // where the contact sits from the centres of mass (no body moves until the sub-steps are done).
    const float travel = std::max(0.0f, suspensionDistance);
    up_ = up;
    extensionNow_ = std::clamp(ground_.distance - radius, 0.0f, travel);
    const float compression = travel - extensionNow_;
    const float rest = travel * (1.0f - std::clamp(suspensionSpring.targetPosition, 0.0f, 1.0f));
    springLoad_ =
        sprungMass_ * glm::length(PhysicsWorld::gravity()) + suspensionSpring.spring * (compression - rest);
    const Vector3 n = ground_.normal;
    const Vector3 heading = FromBt(basis * ToBt(headingLocal_));
    forward_ = heading - n * glm::dot(heading, n);
    forward_ = glm::length(forward_) > 1e-6f ? glm::normalize(forward_) : heading;
    sideways_ = glm::normalize(glm::cross(n, forward_));
    // Standing on another moving body (a car's roof, a loose prop): slip against its surface, push it back.
    detail::PhysicsBody* groundBody = ground_.collider ? ground_.collider->body : nullptr;
    groundRigid_ = groundBody && groundBody->simulated() ? groundBody->rigid : nullptr;
    forwardPeak_ = forwardFriction.peak();
    sidewaysPeak_ = sidewaysFriction.peak();
    const btVector3 com = b->rigid->getCenterOfMassPosition();
    const btVector3 groundCom = groundRigid_ ? groundRigid_->getCenterOfMassPosition() : btVector3(0, 0, 0);
    const btVector3 point = ToBt(ground_.point), at = ToBt(ground_.point + up * forceAppPointDistance);
    contactArm_ = point - com;
    groundContactArm_ = point - groundCom;
    pushArm_ = at - com;
    groundArm_ = at - groundCom;
    hit_.point = ground_.point;
    hit_.normal = n;
    hit_.forwardDir = forward_;
    hit_.sidewaysDir = sideways_;
    // The same ground as the last step keeps its handle (a fresh one costs two atomic counts).
    if (hit_.collider.get() != ground_.collider) hit_.collider = Handle<Collider>(ground_.collider);
}

void WheelCollider::Push(btVector3& impulse, btVector3& turn) {
    if (!push_.isZero()) {
        const btRigidBody& rigid = *owner_->body->rigid;
        impulse += push_;
        turn += pushArm_.cross(push_ * rigid.getLinearFactor());
    }
    if (groundPushed_) groundPushed_->applyImpulse(-push_, groundArm_);
    push_.setZero();
    groundPushed_ = nullptr;
}

void WheelCollider::Simulate(float h) {
    push_.setZero();
    groundPushed_ = nullptr;
    if (!riding_) {
        grounded_ = false;
        return;
    }
    const float inertia = inertia_;
    const btRigidBody& rigid = *owner_->body->rigid;
    if (!sensed_) {
        grounded_ = false;
        hit_ = {};
        extension_ = std::max(0.0f, suspensionDistance);
        SpinFree(h, inertia);
        spin_ = WrapTurn(spin_ + omega_ * h);
        return;
    }
    const Vector3& up = up_;
    grounded_ = true;
    btVector3 velocity = rigid.getLinearVelocity() + rigid.getAngularVelocity().cross(contactArm_);
    btRigidBody* groundRigid = groundRigid_;
    if (groundRigid)
        velocity -=
            groundRigid->getLinearVelocity() + groundRigid->getAngularVelocity().cross(groundContactArm_);
    const Vector3 pointVelocity = FromBt(velocity);
    float load = springLoad_ - suspensionSpring.damper * glm::dot(pointVelocity, up);
    load = std::max(0.0f, load);

    const Vector3& f = forward_;
    const Vector3& s = sideways_;
    float vLong = glm::dot(pointVelocity, f);
    float vLat = glm::dot(pointVelocity, s);
    float den = std::max(std::fabs(vLong), kMinSlipSpeed);
    float slipX = (omega_ * radius - vLong) / den;
    float slipY = vLat / den;

    float fxMax = forwardPeak_ * load;
    float fyMax = sidewaysPeak_ * load;
    float fx = Sign(slipX) * forwardFriction.Evaluate(slipX) * load;
    float fy = -Sign(slipY) * sidewaysFriction.Evaluate(slipY) * load;
    // Grip never pushes this wheel's share of the car past standing still sideways within one sub-step.
    float stopLat = sprungMass_ * std::fabs(vLat) / h;
    fy = std::clamp(fy, -stopLat, stopLat);
    float ex = fxMax > 0 ? fx / fxMax : 0, ey = fyMax > 0 ? fy / fyMax : 0;
    float combined2 = ex * ex + ey * ey;
    if (combined2 > 1) {
        const float combined = std::sqrt(combined2);
        fx /= combined;
        fy /= combined;
    }

    // Wheel spin: the ground drags the tyre toward rolling, never past it within one sub-step.
    float omega = omega_ + h * (motorTorque - fx * radius) / inertia;
    float before = omega_ * radius - vLong, after = omega * radius - vLong;
    if (before * after < 0) {
        omega = vLong / radius;
        fx = std::clamp((motorTorque - inertia * (omega - omega_) / h) / radius, -fxMax, fxMax);
    }
    float db = std::max(0.0f, brakeTorque) * h / inertia;
    omega_ = std::fabs(omega) <= db ? 0.0f : omega - Sign(omega) * db;
    spin_ = WrapTurn(spin_ + omega_ * h);

    // The sub-step's push, taken by Push once every wheel of the step has worked out its own.
    push_ = ToBt((up * load + f * fx + s * fy) * h);
    groundPushed_ = groundRigid;

    extension_ = extensionNow_;
    hit_.force = load;
    hit_.forwardSlip = slipX;
    hit_.sidewaysSlip = slipY;
}

}  // namespace engine
