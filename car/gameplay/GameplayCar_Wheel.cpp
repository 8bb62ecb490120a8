/*
 * Stands between the car's sections and one wheel collider. Step samples the ground contact, and
 * FixedStep, the anti-lock check and the ground lookup all work from that stored sample rather
 * than querying again. Initialize must run before the first FixedStep, because the friction curves
 * copied there are written back to the collider with a new stiffness. Motor, brake and steering
 * values come in through the Apply methods, and stability braking goes through the same brake
 * method.
 */
#include "car/gameplay/GameplayCar_Wheel.h"

#include <algorithm>
#include <cmath>

#include "car/gameplay/CarGameplay_Controller.h"
#include "car/gameplay/GroundMaterials_Config.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, GameplayCar_Wheel)

namespace {
// Degrees whose tangents are 2.55 / 6.75 and 2.55 / 5.25: the outer wheel of a turn steers less.
constexpr float kOuterFactor = 20.695452f;
constexpr float kInnerFactor = 25.906507f;
constexpr float kPi = 3.14159265358979f;
}  // namespace

void GameplayCar_Wheel::Fields(engine::FieldVisitor& v) {
    v("gameplayCar", gameplayCar);
    v("wheelCollider", wheelCollider);
    v("rigid", rigid);
    v("canPower", canPower);
    v("powerMultiplier", powerMultiplier);
    v("canSteer", canSteer);
    v("steeringMultiplier", steeringMultiplier);
    v("steeringMultiplierDrift", steeringMultiplierDrift);
    v("canBrake", canBrake);
    v("brakingMultiplier", brakingMultiplier);
    v("canHandbrake", canHandbrake);
    v("handbrakeMultiplier", handbrakeMultiplier);
    v("acceleration", acceleration);
    v("toe", toe);
}

// Judged by the position under the parent transform; an x of exactly 0 counts as right.
bool GameplayCar_Wheel::isLeft() const {
    return transform()->localPosition().x < 0;
}

void GameplayCar_Wheel::Initialize() {
    engine::WheelCollider* wc = wheelCollider.get();
    if (!wc) return;
    // The collider's curves are kept so that later steps replace only their stiffness and preserve
    // the rest of the shape.
    forwardFrictionCurve = wc->forwardFriction;
    sidewaysFrictionCurve = wc->sidewaysFriction;
    wc->forwardFriction = forwardFrictionCurve;
    wc->sidewaysFriction = sidewaysFrictionCurve;
    // The wheel mass follows the body: 1500 gives 100.
    if (engine::Rigidbody* rb = rigid.get()) wc->mass = rb->mass() / 15;
}

void GameplayCar_Wheel::Step() {
    engine::WheelCollider* wc = wheelCollider.get();
    if (!wc) return;
    isGrounded = wc->GetGroundHit(wheelHit);
    // The wheel's drawn pose is worked out only for someone who shows it.
    if (!stepWheelCoordinatesAction.HasHandlers()) return;
    engine::Vector3 position;
    engine::Quaternion rotation;
    wc->GetWorldPose(position, rotation);
    stepWheelCoordinatesAction.Invoke(position, rotation);
}

void GameplayCar_Wheel::FixedStep() {
    // In the air the collider keeps its last friction, and no listener is called.
    if (!isGrounded) return;
    Frictions_Step();
    ESP_Step();
    // The speed and ground index are worked out only for listeners.
    if (onMagnitudeAction.HasHandlers()) {
        engine::Rigidbody* rb = rigid.get();
        onMagnitudeAction.Invoke(rb ? glm::length(rb->velocity()) : 0.0f);
    }
    onWheelHitAction.Invoke(wheelHit);
    if (onGroundIndexAction.HasHandlers()) onGroundIndexAction.Invoke(Return_GroundMaterialIndex());
}

// The result 0 has two meanings: the first listed surface, or no contact, no material, no
// configuration or an unlisted material. If a material is listed twice, the lower index wins.
int GameplayCar_Wheel::Return_GroundMaterialIndex() {
    engine::Vector3 d = wheelHit.point - vectorZero;
    if (glm::dot(d, d) < 1e-10f) return 0;
    engine::Collider* ground = wheelHit.collider.get();
    engine::PhysicMaterial* material = ground ? ground->sharedMaterial.get() : nullptr;
    // Copying a handle costs a shared count each time; most steps the wheel stays on the same ground.
    if (sharedMaterial.get() != material)
        sharedMaterial = ground ? ground->sharedMaterial : engine::Handle<engine::PhysicMaterial>();
    GroundMaterials_Config* config = GroundMaterials_Config::instance.get();
    if (!config || !material) return 0;
    for (size_t i = 0; i < config->frictions.size(); ++i)
        if (config->frictions[i].groundMaterial.get() == material) return static_cast<int>(i);
    return 0;
}

// Runs on each grounded step, so a stiffness set directly on the collider does not last. Sideways
// grip changes through tractionHelpedSidewaysStiffness instead.
void GameplayCar_Wheel::Frictions_Step() {
    engine::WheelCollider* wc = wheelCollider.get();
    if (!wc) return;
    forwardFrictionCurve.stiffness = 1.2f;
    sidewaysFrictionCurve.stiffness = tractionHelpedSidewaysStiffness;
    wc->forwardFriction = forwardFrictionCurve;
    wc->sidewaysFriction = sidewaysFrictionCurve;
}

void GameplayCar_Wheel::ESP_Step() {
    CarGameplay_Controller* car = gameplayCar.get();
    if (!car || !car->ESP) return;
    const GameplayCar_Inputs& in = car->currentFramesInputs;
    // Firm braking by the driver takes over from stability braking.
    if (in.brakeInput >= 0.5f || in.handbrakeInput >= 0.5f) return;
    float b = car->carSectionEngine.brakeTorque * car->ESPStrength;
    // The sign of the slip picks the side: negative brakes the left wheel, positive the right, and
    // the other one gets 0. With b at 1500 and a rearSlip of -0.2, front left gets 300.
    if (car->underSteering) {
        if (car->FrontLeftWheelCollider == this) ApplyBrakeTorque(b * std::max(0.0f, -car->rearSlip));
        if (car->FrontRightWheelCollider == this) ApplyBrakeTorque(b * std::max(0.0f, car->rearSlip));
    }
    if (car->overSteering) {
        if (car->RearLeftWheelCollider == this) ApplyBrakeTorque(b * std::max(0.0f, -car->frontSlip));
        if (car->RearRightWheelCollider == this) ApplyBrakeTorque(b * std::max(0.0f, car->frontSlip));
    }
}

bool GameplayCar_Wheel::Return_IsOverTorque() const {
    const CarGameplay_Controller* car = gameplayCar.get();
    // A wheel without a car counts as over the limit, so it gets no motor torque.
    return !car || car->currentSpeed > car->statMaxSpeed || !car->carSectionEngine.engineRunning;
}

void GameplayCar_Wheel::ApplyMotorTorque(float _torque) {
    engine::WheelCollider* wc = wheelCollider.get();
    if (!wc) return;
    // Torques of magnitude 1 or less become zero; reverse torque passes because the size is
    // compared without its sign.
    wc->motorTorque = Return_IsOverTorque() ? 0.0f : (std::fabs(_torque) > 1 ? _torque : 0.0f);
}

void GameplayCar_Wheel::ApplyBrakeTorque(float _torque) {
    engine::WheelCollider* wc = wheelCollider.get();
    CarGameplay_Controller* car = gameplayCar.get();
    if (!wc) return;
    // A handbrake pulled beyond 0.1 bypasses anti-lock, so it can lock the wheels.
    if (car && car->ABS && car->currentFramesInputs.handbrakeInput <= 0.1f) {
        // The clamp turns any torque of 1 or more into 1, leaving the slip to decide. With a
        // threshold of 0.35, torque 2000 and slip -0.5 give 0.5, so the brake is released for this
        // call.
        car->ABSAct = std::clamp(_torque, 0.0f, 1.0f) * std::fabs(wheelHit.forwardSlip) >= car->ABSThreshold;
        if (car->ABSAct) _torque = 0;
    }
    wc->brakeTorque = std::fabs(_torque) > 1 ? _torque : 0.0f;
}

void GameplayCar_Wheel::ApplySteering(float _steerInput, float _angle) {
    engine::WheelCollider* wc = wheelCollider.get();
    if (!wc) return;
    bool left = isLeft();
    float angle = 0;
    if (_steerInput != 0) {
        // Turning right makes the left wheel the outer one, and turning left the right one. Full
        // input at 40 degrees gives about 36.8 degrees outside and 46.1 inside.
        float k = (_steerInput > 0) == left ? kOuterFactor : kInnerFactor;
        angle = _steerInput * k * (_angle * kPi / 180 * 2.55f);
    }
    // Toe is mirrored between the sides, so a positive value turns both wheels inward. It applies
    // without steering input too.
    wc->steerAngle = left ? angle + toe : angle - toe;
}
