#pragma once
// A body moved by the physics world: mass, centre of mass, drag, its own gravity switch, kinematic flag,
// velocities, and forces in the four force modes. Its object's transform follows the body after each step;
// moving the transform from outside teleports the body.

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ForceMode.h"

namespace engine {

namespace detail {
struct PhysicsBody;
}

// How many simulation sub-steps a body with wheels wants per physics step, below and above a speed (m/s).
struct VehicleSubsteps {
    float speedThreshold = 10;
    int stepsBelowThreshold = 1;
    int stepsAboveThreshold = 1;
};

// Whether the renderer shows the body between physics steps (the physics itself is the same).
enum class RigidbodyInterpolation { None, Interpolate };
// Continuous detection keeps a fast body from passing through thin colliders between sub-steps.
enum class CollisionDetectionMode { Discrete, Continuous };

// Final: a collider finds its body by the exact type of its objects' components
// (Collider::attachedRigidbody).
class Rigidbody final : public Component {
public:
    float mass() const { return mass_; }
    void SetMass(float mass);
    float drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag; }
    // Infinity stops the body turning at all.
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag; }
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool on);
    // In the body object's local space; the origin unless set.
    const Vector3& centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(const Vector3& local);
    Vector3 worldCenterOfMass() const;

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    // World space, radians per second.
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    Vector3 position() const;
    Quaternion rotation() const;

    // A sleeping body stands still until it is woken: by WakeUp, a force, a velocity, or a moving body
    // touching it.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const;
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation i) { interpolation_ = i; }
    CollisionDetectionMode collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode m) { detection_ = m; }

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& localForce, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint,
                            ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& localTorque, ForceMode mode = ForceMode::Force);

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Engine side.
    const VehicleSubsteps& vehicleSubsteps() const { return substeps_; }
    void SetVehicleSubsteps(const VehicleSubsteps& s) { substeps_ = s; }
    detail::PhysicsBody* body = nullptr;
    // Velocities kept while the body is not in the world.
    Vector3 storedVelocity{0, 0, 0}, storedAngularVelocity{0, 0, 0};
    bool sleepRequested = false;

private:
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    Vector3 centerOfMass_{0, 0, 0};
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    CollisionDetectionMode detection_ = CollisionDetectionMode::Discrete;
    VehicleSubsteps substeps_;
};

}  // namespace engine
