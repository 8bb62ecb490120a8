#pragma once
// One wheel of the physics car around its wheel collider: applies the motor torque, brake torque and steer
// angle it is given (with anti-lock and stability braking), keeps its sideways grip, samples its ground hit
// once per frame and tells which listed ground it stands on.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

class CarGameplay_Controller;

class GameplayCar_Wheel : public engine::Component {
public:
    engine::Handle<CarGameplay_Controller> gameplayCar;
    engine::Handle<engine::WheelCollider> wheelCollider;
    engine::Handle<engine::Rigidbody> rigid;
    bool canPower = false;
    float powerMultiplier = 1;
    bool canSteer = false;
    float steeringMultiplier = 1;
    float steeringMultiplierDrift = 1;
    bool canBrake = false;
    float brakingMultiplier = 1;
    bool canHandbrake = false;
    float handbrakeMultiplier = 1;
    float acceleration = 1;
    float toe = 0;
    engine::WheelHit wheelHit;
    bool isGrounded = false;
    float tractionHelpedSidewaysStiffness = 1.2f;
    engine::WheelFrictionCurve forwardFrictionCurve, sidewaysFrictionCurve;
    engine::Vector3 vectorZero{0, 0, 0};
    engine::Handle<engine::PhysicMaterial> sharedMaterial;
    engine::Event<std::optional<int>> onGroundIndexAction;
    engine::Event<const engine::WheelHit&> onWheelHitAction;
    engine::Event<float> onMagnitudeAction;
    engine::Event<engine::Vector3, engine::Quaternion> stepWheelCoordinatesAction;

    void Initialize();
    void Step();
    void FixedStep();
    int Return_GroundMaterialIndex();
    bool Return_IsGrounded() const { return isGrounded; }
    void Set_TractionHelpedSidewaysStiffness(float _temp) { tractionHelpedSidewaysStiffness = _temp; }
    void Frictions_Step();
    void ESP_Step();
    void ApplyMotorTorque(float _torque);
    bool Return_IsOverTorque() const;
    void ApplyBrakeTorque(float _torque);
    void ApplySteering(float _steerInput, float _angle);
    float SteeringMultiplier() const { return steeringMultiplier; }
    // A wheel on the car's left side (negative local x).
    bool isLeft() const;

    void Fields(engine::FieldVisitor& v) override;
};
