#pragma once
// A wheel on a ray cast: suspension spring and damper, tyre grip from slip curves, motor and brake torque,
// steering, spin, and the ground it stands on. It pushes the rigid body it belongs to at every sub-step.
// The mount (its object's position plus `center`) is the wheel centre with the suspension fully compressed;
// the wheel hangs at most `suspensionDistance` below it along the mount's down direction.

#include <LinearMath/btVector3.h>

#include <array>
#include <cstdint>

#include "engine/physics/Collider.h"
#include "engine/physics/JointSpring.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WheelFrictionCurve.h"
#include "engine/physics/WheelHit.h"

class btRigidBody;

namespace engine {

class WheelCollider : public Collider {
public:
    float mass = 20;
    float radius = 0.5f;
    float wheelDampingRate = 0.25f;
    float suspensionDistance = 0.3f;
    // Height above the contact point where the suspension and tyre forces act.
    float forceAppPointDistance = 0;
    JointSpring suspensionSpring;
    WheelFrictionCurve forwardFriction;
    WheelFrictionCurve sidewaysFriction{0.2f, 1, 0.5f, 0.75f, 1};
    float motorTorque = 0;  // N m
    float brakeTorque = 0;  // N m, always against the spin
    float steerAngle = 0;   // degrees, positive to the right

    float rpm() const;
    bool isGrounded() const { return grounded_; }
    // The contact of the last sub-step; false (and an empty hit) in the air.
    bool GetGroundHit(WheelHit& hit) const;
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    // Sub-stepping for the whole vehicle this wheel belongs to.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold, int stepsAboveThreshold);

    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // Engine side: once per physics step the mount is placed and the ground found under it (Sense); then
    // the wheel runs its vehicle's sub-steps against that ground, pushing the body's velocities each time.
    // The body it rides on is looked for again (FindOwner) only when bodies or wheels came or went.
    void FindOwner();
    void Prepare(int wheelsOnBody);
    void Sense();
    void Simulate(float h);
    // Push adds the last sub-step's push on the wheel's body to `impulse`, and its turn about the body's
    // centre of mass to `turn`, for the caller to apply with the body's other wheels' (a push back on a
    // moving ground goes on that body straight away).
    void Push(btVector3& impulse, btVector3& turn);
    Rigidbody* owner() const { return owner_; }

private:
    void SpinFree(float h, float inertia);
    // The steering turn about the mount's up axis. Sense and the pose both need it and the angle seldom
    // changes between them, so it is kept with the bits of the angle it was made for.
    const Quaternion& SteerRotation() const;
    // The mount in the world (the transform's point at `center`), kept for the transform's pose version and
    // the centre it was found for: the step's sync and the pose both need it, mostly at the same pose.
    const Vector3& MountPoint() const;

    Rigidbody* owner_ = nullptr;
    // The mount in the body's frame: its point, its up direction and the steered heading.
    Vector3 mountLocal_{0, 0, 0}, upLocal_{0, 1, 0}, headingLocal_{0, 0, 1};
    bool sensed_ = false;
    RaycastHit ground_;  // what the last Sense found; only read within that physics step
    // Worked out by Sense for the step's sub-steps: mount up, tyre directions on the ground, the
    // suspension's extension and its load before damping.
    Vector3 up_{0, 1, 0}, forward_{0, 0, 1}, sideways_{1, 0, 0};
    float extensionNow_ = 0, springLoad_ = 0;
    // Also Sense's, for the sub-steps: whether the body is simulated, the spin inertia, the moving body
    // under the wheel (if any) and the tyre's two peak grips.
    bool riding_ = false;
    float inertia_ = 0;
    btRigidBody* groundRigid_ = nullptr;
    float forwardPeak_ = 0, sidewaysPeak_ = 0;
    // Where the contact sits from the body's centre of mass and the ground's (Sense's, for the sub-steps).
    btVector3 contactArm_{0, 0, 0}, groundContactArm_{0, 0, 0};
    // The push worked out by the last sub-step, waiting for Push (on the body, and back on a moving ground),
    // and where it acts from either centre of mass.
    btVector3 push_{0, 0, 0}, pushArm_{0, 0, 0}, groundArm_{0, 0, 0};
    btRigidBody* groundPushed_ = nullptr;
    float sprungMass_ = 0;
    float omega_ = 0;
    float spin_ = 0;
    float extension_ = 0;
    bool grounded_ = false;
    WheelHit hit_;
    mutable Quaternion steerRotation_{1, 0, 0, 0};
    mutable uint32_t steerRotationAngle_ = 0;
    mutable bool steerRotationKept_ = false;
    mutable Vector3 mountPoint_{0, 0, 0};
    mutable uint64_t mountPointVersion_ = 0;
    mutable std::array<uint32_t, 3> mountPointCentre_{};
    mutable bool mountPointKept_ = false;
};

}  // namespace engine
