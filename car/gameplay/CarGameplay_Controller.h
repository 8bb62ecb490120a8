/*
 * Declares the car's shared state and the switches that decide how much of it runs. Callers run
 * Initialize and then UnCancel, since a car starts cancelled; after that Set_FramesInputs supplies
 * the inputs that Step and FixedUpdate use. Step belongs once in each frame, because the gear
 * section's Step inside it adds up frame time. The four sections keep a pointer back to the car
 * and work directly on its public fields, so a change to a field here can reach all of them.
 */
#pragma once
// The physics car: a rigid body on four wheels, driven by the per-frame input record. Each physics step it
// turns the inputs into engine speed, wheel torque, brakes and steering, runs its driving helpers, adds its
// own gravity and down-force and caps its top speed; each frame it raises the events from which sound,
// camera, effects and interface read the car's state. It knows nothing of races.

#include <string>
#include <vector>

#include "car/gameplay/CarSection_Engine.h"
#include "car/gameplay/CarSection_Gear.h"
#include "car/gameplay/CarSection_SteeringWheel.h"
#include "car/gameplay/CarSection_Wheels.h"
#include "car/gameplay/ConfigureVehicleSubsteps.h"
#include "car/gameplay/GameplayCar_Inputs.h"
#include "car/gameplay/GameplayCar_Wheel.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

class CarGameplay_Controller : public engine::Component {
public:
    static constexpr int LAYER_COLLIDER_CAR_ENABLED = 7;
    static constexpr int LAYER_COLLIDER_CAR_DISABLED = 8;
    static constexpr int LAYER_COLLIDER_CAR_DEAD = 10;
    static constexpr int LAYER_COLLIDER_CAR_WAYPOINT_DETECTOR = 10;

    CarGameplay_Controller();

    CarSection_Engine carSectionEngine;
    CarSection_Gear carSectionGear;
    CarSection_SteeringWheel carSectionSteeringWheel;
    CarSection_Wheels carSectionWheels;
    // Optional: without it the body keeps the centre of mass it has. It is read once, in
    // Initialize, so moving it later changes nothing until the next one.
    engine::Handle<engine::Transform> COM;
    engine::Handle<engine::Collider> col;
    engine::Handle<engine::Rigidbody> rigid;
    engine::Handle<engine::Transform> cameraLookAtPoint;
    engine::Handle<GameplayCar_Wheel> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider,
        RearRightWheelCollider;
    std::vector<engine::Handle<GameplayCar_Wheel>> allWheelColliders;
    ConfigureVehicleSubsteps configureVehicleSubsteps;
    float downForce = 25;
    // Half the width of the sector reported as "Ahead". The comparison is strict: with 20, an
    // angle of 19 is ahead, while 20 is already "Right" and -20 "Left".
    int frontCrashAngle = 20;
    bool ABS = true;
    float ABSThreshold = 0.35f;
    bool ABSAct = false;
    bool ESP = true;
    // Compared with the slip of both wheels of an axle added together, so 0.25 on each is enough
    // to reach 0.5.
    float ESPThreshold = 0.5f;
    float ESPStrength = 0.25f;
    bool ESPAct = false;
    float frontSlip = 0, rearSlip = 0;
    bool underSteering = false, overSteering = false;
    bool steeringHelper = true;
    float steerHelperAngularVelStrength = 0.1f;
    bool tractionHelper = true;
    bool angularDragHelper = false;
    float angularDragHelperStrength = 0.1f;
    float statMaxSpeed = 0;
    float statAcceleration = 0;
    float statHandling = 0;
    float statHandling_Drift = 0;
    // While true, physics steps, LateUpdate and the collision and trigger events are skipped. Step
    // does not look at it, and Initialize does not clear it.
    bool cancel = true;
    // In FixedUpdate this holds back only the automatic gear changes; engine, wheels and helpers
    // still run. Initialize sets it back to true.
    bool canControl = true;
    bool isGrounded = false;
    // Overwritten at the start of each physics step with the length of the body's whole velocity,
    // so it is positive in reverse and includes falling. A value from Set_CurrentSpeed lasts only
    // until then.
    float currentSpeed = 0;  // km/h
    bool stopBehaviour = false;
    bool torqueEnabled = false;
    engine::Vector3 torqueDir{0, 0, 0};
    engine::Vector3 gravityPivot{0, 0, 0};
    // A copy that stays until the next Set_FramesInputs, so several physics steps within one frame
    // all use the same inputs.
    GameplayCar_Inputs currentFramesInputs;

    // Carries the collision, the speed into the surface and the side: "Ahead", "Left" or "Right".
    engine::Event<const engine::Collision&, float, const std::string&> onCollisionEnterAction;
    engine::Event<const engine::Collision&> onCollisionExitAction;
    engine::Event<engine::Collider&> onTriggerEnterAction;
    engine::Event<engine::Collider&> onTriggerExitAction;
    engine::Event<> onFixedUpdateAction;
    engine::Event<> onLateUpdateAction;
    engine::Event<> stepAction;
    engine::Event<float> stepThrottleInputAction;
    // Carries the raw steering input first, then that input multiplied by the steering wheel
    // section's steerAngle.
    engine::Event<float, float> stepSteeringInputAction;
    engine::Event<float> stepBrakeInputAction;
    engine::Event<engine::Vector3, engine::Vector3> stepCoordinatesAction;
    engine::Event<int> stepSpeedAction;
    engine::Event<int> stepDirectionAction;
    engine::Event<bool> onUnleveledGroundAction;
    // The same array every frame: copy it to keep the values.
    engine::Event<const std::vector<int>&> onGroundAction;
    engine::Event<bool> onShowFrontLightsAction;
    std::vector<int> _groundIndexes;
    bool _onUnleveledGround = false;

    virtual void Initialize(const std::string& _car, float _statMaxSpeed, float _statAcceleration,
                            float _statHandling, float _statHandlingDrift, float _assistanceMultiplier);
    virtual void Step();
    // The speed cap in km/h, asked for in each physics step, so an override can change it while
    // driving.
    virtual float Return_RuntimeMaxSpeed() { return statMaxSpeed; }
    virtual bool Return_HandlingMode() { return false; }

    void Set_ColliderLayer(int _newLayer);
    void Cancel() { cancel = true; }
    void UnCancel() { cancel = false; }
    void StopBehavior() { stopBehaviour = true; }
    void Set_CanControl(bool _state) { canControl = _state; }
    bool Return_CanControl() const { return canControl; }
    bool Return_Grounded() const { return isGrounded; }
    void Set_CurrentSpeed(float _temp) { currentSpeed = _temp; }
    float Return_CurrentSpeed() const { return currentSpeed; }
    bool Return_StopBehaviour() const { return stopBehaviour; }
    float Return_Stat_MaxSpeed() const { return statMaxSpeed; }
    float Return_Stat_Acceleration() const { return statAcceleration; }
    float Return_Stat_Handling() const { return statHandling; }
    void Set_FramesInputs(const GameplayCar_Inputs& _temp) { currentFramesInputs = _temp; }
    const GameplayCar_Inputs& Return_FramesInputs() const { return currentFramesInputs; }
    bool Return_GameplayDrift() const { return currentFramesInputs.gameplayDrift; }
    float Return_VisualDrift() const { return currentFramesInputs.visualDrift; }
    void Set_GravityPivot(const engine::Vector3& _temp) { gravityPivot = _temp; }
    void ApplyTorque(const engine::Vector3& _dir);
    void EndTorque() { torqueEnabled = false; }
    void Apply_Force_Value(float _force);
    void Apply_ForceUp_Value(float _force);
    void Apply_Force_Percent(float _percent);
    void Apply_Force_Down();
    void ESPCheck(float _steering);
    void WheelGrounded_Step();
    // Whether the last Initialize found a complete car (body with mass, four wheels with colliders).
    bool Return_IsValid() const { return valid_; }

    void Fields(engine::FieldVisitor& v) override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& c) override;
    void OnCollisionExit(const engine::Collision& c) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // The first fault of the authored car, or empty when it can drive.
    std::string Validate() const;

    // False until an Initialize succeeds, and false again if a later one finds a fault.
    bool valid_ = false;
};
