/*
 * Runs the physics car from its authored parts, its stats and the last input record. Initialize
 * has to succeed first: it runs Validate, hands the stats to the wheels and sets valid_, without
 * which Step, FixedUpdate and LateUpdate do no simulation work. FixedUpdate then moves the body,
 * beginning with the engine section, which writes the currentSpeed that the gears and the speed
 * cap read later in the same step. Step passes the same state on to listeners as events. Collision
 * and trigger callbacks are forwarded as events too, as long as cancel is false.
 */
#include "car/gameplay/CarGameplay_Controller.h"

#include <cmath>

#include "car/general/SideCheck.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, CarGameplay_Controller)

using engine::Vector3;

// The sections reach the car through these raw pointers, so they must be set before any section
// method runs. A member-wise copy of the car would leave the copy's sections pointing at the
// original.
CarGameplay_Controller::CarGameplay_Controller() {
    carSectionEngine.carControllerV3 = this;
    carSectionGear.carControllerV3 = this;
    carSectionSteeringWheel.carControllerV3 = this;
    carSectionWheels.carControllerV3 = this;
}

// Only authored settings and references are visited. The stats, cancel, the input record and the
// step results are left out: they come from Initialize, the setters and the steps.
void CarGameplay_Controller::Fields(engine::FieldVisitor& v) {
    v("carSectionEngine", carSectionEngine);
    v("carSectionGear", carSectionGear);
    v("carSectionSteeringWheel", carSectionSteeringWheel);
    v("carSectionWheels", carSectionWheels);
    v("COM", COM);
    v("col", col);
    v("rigid", rigid);
    v("cameraLookAtPoint", cameraLookAtPoint);
    v("FrontLeftWheelCollider", FrontLeftWheelCollider);
    v("FrontRightWheelCollider", FrontRightWheelCollider);
    v("RearLeftWheelCollider", RearLeftWheelCollider);
    v("RearRightWheelCollider", RearRightWheelCollider);
    v("allWheelColliders", allWheelColliders);
    v("configureVehicleSubsteps", configureVehicleSubsteps);
    v("downForce", downForce);
    v("frontCrashAngle", frontCrashAngle);
    v("ABS", ABS);
    v("ABSThreshold", ABSThreshold);
    v("ESP", ESP);
    v("ESPThreshold", ESPThreshold);
    v("ESPStrength", ESPStrength);
    v("steeringHelper", steeringHelper);
    v("steerHelperAngularVelStrength", steerHelperAngularVelStrength);
    v("tractionHelper", tractionHelper);
    v("angularDragHelper", angularDragHelper);
    v("angularDragHelperStrength", angularDragHelperStrength);
}

// Stops at the first fault, going from body to named wheels to wheel list. The later loops over
// allWheelColliders in Initialize dereference each wheel unchecked and rely on this having passed.
std::string CarGameplay_Controller::Validate() const {
    engine::Rigidbody* rb = rigid.get();
    if (!rb) return "it has no rigid body";
    // Written as a negated comparison so that a NaN mass fails as well; the second test catches
    // infinity.
    if (!(rb->mass() > 0) || !std::isfinite(rb->mass())) return "its rigid body has no positive mass";
    struct Named {
        const char* name;
        const engine::Handle<GameplayCar_Wheel>& wheel;
    };
    const Named named[] = {{"front left", FrontLeftWheelCollider},
                           {"front right", FrontRightWheelCollider},
                           {"rear left", RearLeftWheelCollider},
                           {"rear right", RearRightWheelCollider}};
    for (const Named& n : named) {
        if (!n.wheel) return std::string("its ") + n.name + " wheel is missing";
        if (!n.wheel->wheelCollider) return std::string("its ") + n.name + " wheel has no wheel collider";
    }
    if (allWheelColliders.empty()) return "its wheel list is empty";
    // The list is checked apart from the four named wheels, because the per-wheel loops walk the
    // list while ESPCheck reads the named ones.
    for (auto& h : allWheelColliders)
        if (!h || !h->wheelCollider)
            return "its wheel list holds a missing wheel or one without a wheel collider";
    return {};
}

void CarGameplay_Controller::Initialize(const std::string& _car, float _statMaxSpeed, float _statAcceleration,
                                        float _statHandling, float _statHandlingDrift,
                                        float _assistanceMultiplier) {
    // On a fault the car keeps its earlier stats and listeners, but valid_ is now false, so even a
    // car that drove before stops simulating.
    std::string fault = Validate();
    valid_ = fault.empty();
    if (!valid_) {
        engine::Log::Error("CarGameplay_Controller on '" + gameObject()->name() + "': " + fault +
                           "; the car will not simulate");
        return;
    }
    engine::Rigidbody* rb = rigid.get();
    // Apply_Force_Down adds gravity itself each physics step; leaving the body's own gravity on
    // would count it twice.
    rb->SetUseGravity(false);
    statMaxSpeed = _statMaxSpeed;
    statAcceleration = _statAcceleration;
    statHandling = _statHandling;
    statHandling_Drift = _statHandlingDrift;
    // The wheels receive their stats before their own Initialize runs in the loop below.
    for (auto& h : allWheelColliders) {
        h->acceleration = _statAcceleration;
        h->steeringMultiplier = _statHandling;
        h->steeringMultiplierDrift = _statHandlingDrift;
    }
    carSectionSteeringWheel.Initialize();
    for (auto& h : allWheelColliders) h->Initialize();
    // Taking front() needs a non-empty list, which Validate has established.
    allWheelColliders.front()->wheelCollider->ConfigureVehicleSubsteps(
        configureVehicleSubsteps.speedThreshold, configureVehicleSubsteps.stepsBelowThreshold,
        configureVehicleSubsteps.stepsAboveThreshold);
    carSectionWheels.Initialize();
    gravityPivot = transform()->up();
    if (COM) rb->SetCenterOfMass(COM->localPosition());
    Set_ColliderLayer(LAYER_COLLIDER_CAR_ENABLED);
    canControl = true;
    carSectionEngine.engineRunning = false;
    // Raised even if the engine was already off, so that listeners start from a known state. The
    // engine stays off until StartEngine.
    carSectionEngine.onEngineRunningAction.Invoke(false);
}

void CarGameplay_Controller::Step() {
    // Raised before the validity test, so its listeners are called for a car that failed
    // Initialize too.
    stepAction.Invoke();
    if (!valid_) return;
    // A stopped car no longer reports its inputs, but its gears, engine, wheels, ground and speed
    // are still stepped and reported below.
    if (!stopBehaviour) {
        const GameplayCar_Inputs& in = currentFramesInputs;
        stepDirectionAction.Invoke(carSectionGear.direction);
        stepSteeringInputAction.Invoke(in.steerInput, in.steerInput * carSectionSteeringWheel.steerAngle);
        stepBrakeInputAction.Invoke(in.brakeInput);
        stepThrottleInputAction.Invoke(in.throttleInput);
    }
    carSectionGear.Step();
    carSectionEngine.Step();
    // Zeroed only when the wheel count changes. A wheel whose handle has gone keeps its last
    // index, so the positions still match allWheelColliders.
    if (_groundIndexes.size() != allWheelColliders.size()) _groundIndexes.assign(allWheelColliders.size(), 0);
    _onUnleveledGround = false;
    for (size_t i = 0; i < allWheelColliders.size(); ++i) {
        GameplayCar_Wheel* w = allWheelColliders[i].get();
        if (!w) continue;
        _groundIndexes[i] = w->Return_GroundMaterialIndex();
        w->Step();
        // One wheel on ground other than 0, 2, 3 or 6 is enough. The index is read again here
        // because the wheel has been stepped since the first reading.
        if (!_onUnleveledGround) {
            int g = w->Return_GroundMaterialIndex();
            _onUnleveledGround = !(g == 0 || g == 2 || g == 3 || g == 6);
        }
    }
    onGroundAction.Invoke(_groundIndexes);
    onUnleveledGroundAction.Invoke(_onUnleveledGround);
    // The cast drops the fraction: 99.9 km/h is reported as 99.
    stepSpeedAction.Invoke(static_cast<int>(currentSpeed));
}

void CarGameplay_Controller::FixedUpdate() {
    if (cancel || !valid_) return;
    engine::Rigidbody* rb = rigid.get();
    if (!rb) return;
    // Has to come first: it refreshes currentSpeed from the body, and the gear tests and the cap
    // below would otherwise work with the previous step's speed.
    carSectionEngine.FixedStep();
    carSectionWheels.Wheels_FixedStep();
    if (canControl) carSectionGear.FixedStep();
    // With stopBehaviour set, isGrounded and the ESP flags keep their last values, while gravity,
    // the wheels and the speed cap go on working.
    if (!stopBehaviour) {
        carSectionSteeringWheel.AntiRollBars_FixedStep();
        WheelGrounded_Step();
        if (steeringHelper) carSectionSteeringWheel.SteeringHelper_FixedStep();
        if (tractionHelper) carSectionSteeringWheel.TractionHelper_FixedStep();
        if (angularDragHelper) carSectionSteeringWheel.AngularDragHelper_FixedStep();
        if (ESP) ESPCheck(currentFramesInputs.steerInput);
    }
    Apply_Force_Down();
    for (auto& h : allWheelColliders)
        if (GameplayCar_Wheel* w = h.get()) w->FixedStep();
    float cap = Return_RuntimeMaxSpeed();
    // The cap is in km/h and the body's velocity in m/s: a cap of 180 sets the length to 50 m/s
    // and keeps the direction. The length test avoids dividing by zero when a cap of 0 meets a
    // body at rest.
    if (cap <= currentSpeed) {
        Vector3 v = rb->velocity();
        float len = glm::length(v);
        if (len > 0) rb->SetVelocity(v / len * (cap / 3.6f));
    }
    onFixedUpdateAction.Invoke();
}

void CarGameplay_Controller::LateUpdate() {
    if (cancel || !valid_) return;
    // The position and angles are worked out only if somebody listens.
    if (stepCoordinatesAction.HasHandlers())
        stepCoordinatesAction.Invoke(transform()->position(), transform()->eulerAngles());
    onLateUpdateAction.Invoke();
}

void CarGameplay_Controller::Set_ColliderLayer(int _newLayer) {
    // The layer goes on the collider's own object, which need not be the one carrying this
    // component.
    if (engine::Collider* c = col.get()) c->gameObject()->SetLayer(_newLayer);
}

void CarGameplay_Controller::ApplyTorque(const Vector3& _dir) {
    torqueDir = _dir;
    torqueEnabled = true;
}

void CarGameplay_Controller::Apply_Force_Value(float _force) {
    if (engine::Rigidbody* rb = rigid.get())
        rb->SetVelocity(rb->velocity() + transform()->forward() * _force);
}

void CarGameplay_Controller::Apply_ForceUp_Value(float _force) {
    if (engine::Rigidbody* rb = rigid.get()) rb->SetVelocity(rb->velocity() + transform()->up() * _force);
}

// The gain is a share of the whole speed but points along the car's nose: at 20 m/s, 10 percent
// adds 2 m/s forward, even in a sideways slide. A car at rest gains nothing.
void CarGameplay_Controller::Apply_Force_Percent(float _percent) {
    if (engine::Rigidbody* rb = rigid.get())
        rb->SetVelocity(rb->velocity() +
                        transform()->forward() * (glm::length(rb->velocity()) * _percent / 100));
}

void CarGameplay_Controller::Apply_Force_Down() {
    engine::Rigidbody* rb = rigid.get();
    if (!rb) return;
    // Applied as an acceleration, so the car's mass does not change how fast it falls.
    rb->AddForce({0, -9.81f, 0}, engine::ForceMode::Acceleration);
    if (isGrounded)
        rb->AddForce(-transform()->up(), engine::ForceMode::Force);
    else
        rb->AddForce(Vector3(0, -1, 0) * currentSpeed * downForce, engine::ForceMode::Force);
}

void CarGameplay_Controller::ESPCheck(float _steering) {
    auto slip = [](const engine::Handle<GameplayCar_Wheel>& w) {
        return w ? w->wheelHit.sidewaysSlip : 0.0f;
    };
    // Left and right slip are added with their signs: 0.3 and 0.3 give 0.6 and pass a threshold of
    // 0.5, while 0.3 and -0.3 cancel out.
    frontSlip = slip(FrontLeftWheelCollider) + slip(FrontRightWheelCollider);
    rearSlip = slip(RearLeftWheelCollider) + slip(RearRightWheelCollider);
    underSteering = std::fabs(frontSlip) >= ESPThreshold;
    overSteering = std::fabs(rearSlip) >= ESPThreshold;
    ESPAct = underSteering || overSteering;
}

// Grounded means that every listed wheel touches; the first one in the air, or missing, settles
// it.
void CarGameplay_Controller::WheelGrounded_Step() {
    isGrounded = true;
    for (auto& h : allWheelColliders) {
        GameplayCar_Wheel* w = h.get();
        if (!w || !w->wheelCollider || !w->wheelCollider->isGrounded()) {
            isGrounded = false;
            return;
        }
    }
}

void CarGameplay_Controller::OnCollisionEnter(const engine::Collision& c) {
    if (cancel) return;
    Vector3 n = c.contacts.empty() ? Vector3(0) : c.contacts.front().normal;
    Vector3 at = c.contacts.empty() ? transform()->position() : c.contacts.front().point;
    // Fades out hits from below or above: a contact normal along the car's up gives 0, a wall's
    // level normal gives 1. Landing on flat ground therefore reports almost no force.
    float k = 1 - std::fabs(glm::dot(transform()->up(), n));
    Vector3 w = c.relativeVelocity * k;
    float m = glm::length(w);
    Vector3 d = m > 0.00001f ? w / m : Vector3(0);
    // The part of the speed that goes into the surface: 10 m/s straight into a wall gives 10, at
    // 45 degrees about 7.1. Without contacts the normal is zero, and so is the force.
    float force = m * std::fabs(glm::dot(n, d));
    float angle = SideCheck::Return_AngleY(transform()->position(), transform()->forward(), at);
    static const std::string kAhead = "Ahead", kLeft = "Left", kRight = "Right";
    const std::string& side =
        std::fabs(angle) < static_cast<float>(frontCrashAngle) ? kAhead : (angle >= 0 ? kRight : kLeft);
    onCollisionEnterAction.Invoke(c, force, side);
}

void CarGameplay_Controller::OnCollisionExit(const engine::Collision& c) {
    if (!cancel) onCollisionExitAction.Invoke(c);
}

void CarGameplay_Controller::OnTriggerEnter(engine::Collider& other) {
    if (!cancel) onTriggerEnterAction.Invoke(other);
}

void CarGameplay_Controller::OnTriggerExit(engine::Collider& other) {
    if (!cancel) onTriggerExitAction.Invoke(other);
}
