/*
 * Mixes the player's controls with the computer driver's steering. Each frame the computer driver
 * writes the record first; layer 1 then reads keys, interface buttons and tilt, layer 2 reduces
 * them to one steering value and two skill presses, and layer 3 writes the final record. Layer 3
 * replaces the pedals and skills, so only the driver's steering survives, scaled by a weight. A
 * hard frontal hit on a wall hands the steering to the computer driver for a while.
 */
#include "race/inputs/InputController_Player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/inputs/RaceInputs_Config.h"

float InputController_Player::PLAYER_INPUTS_WEIGHT() {
    return RaceInputs_Config::Current().playerInputsWeight;
}
float InputController_Player::AI_ASSISTANCE_WEIGHT() {
    return RaceInputs_Config::Current().aiAssistanceWeight;
}
float InputController_Player::AI_ASSISTANCE_COLLISION_CONTROL_DURATION() {
    return RaceInputs_Config::Current().aiAssistance_CollisionControl_Duration;
}
float InputController_Player::AI_ASSISTANCE_COLLISION_CONTROL_WEIGHT() {
    return RaceInputs_Config::Current().aiAssistance_CollisionControl_Weight;
}
float InputController_Player::AI_ASSISTANCE_COLLISION_CONTROL_WALL_CRASH_FORCE() {
    return RaceInputs_Config::Current().aiAssistance_CollisionControl_WallCrashForce;
}
float InputController_Player::MAX_ANGLE() {
    return RaceInputs_Config::Current().accelerometer_MaxAngle;
}
float InputController_Player::MAX_STEER_INPUT_VALUE_ACCELEROMETER() {
    return RaceInputs_Config::Current().accelerometer_MaxSteerInputValue;
}

InputController_Player::~InputController_Player() {
    // Cleared only while it still points here, so destroying an older controller does not drop a
    // newer one.
    if (instance == this) instance = nullptr;
    // Done here because the base destructor can no longer reach this class's Unsuscribe.
    if (CarAlive() && impactSubscribed_)
        thisGameplayCar->onImpactAction.Remove(this, &InputController_Player::OnImpact);
}

void InputController_Player::Initialize(RaceGameplayCar_Controller* car, const std::string& gameMode,
                                        bool _ftue, const std::vector<int32_t>& tracks) {
    // The base initialisation calls Suscribe, which resolves to this class's version, so the
    // impact handler is already added when it returns.
    InputController_AI::Initialize(car, gameMode, _ftue, tracks);
    instance = this;
    onAccelerometerAngleAction.Invoke(0);
}

void InputController_Player::Suscribe() {
    InputController_AI::Suscribe();
    if (!CarAlive() || impactSubscribed_) return;
    // A flag of its own, because the base keeps track of only the teleport handler.
    impactSubscribed_ = true;
    thisGameplayCar->onImpactAction.Add(this, &InputController_Player::OnImpact);
}

void InputController_Player::Unsuscribe() {
    InputController_AI::Unsuscribe();
    if (!CarAlive() || !impactSubscribed_) return;
    impactSubscribed_ = false;
    thisGameplayCar->onImpactAction.Remove(this, &InputController_Player::OnImpact);
}

void InputController_Player::OnImpact(const std::string& object, float force, const std::string& visualPos) {
    // A new crash sets the time to its full length again instead of adding to what is left.
    if (object == "wall" && visualPos == "Ahead" &&
        force >= AI_ASSISTANCE_COLLISION_CONTROL_WALL_CRASH_FORCE())
        collisionAssistanceTime = AI_ASSISTANCE_COLLISION_CONTROL_DURATION();
}

void InputController_Player::CalculateInputValues_Step() {
    InputController_AI::CalculateInputValues_Step();
    Layer1_Step();
    Layer2_Step();
    Layer3_Step();
}

void InputController_Player::Layer1_Step() {
    using engine::Input;
    using engine::KeyCode;
    pc_PressingLeftMovement = Input::GetKey(KeyCode::A);
    pc_PressingRightMovement = Input::GetKey(KeyCode::D);
    pc_PressingBrake = Input::GetKey(KeyCode::S);
    pc_PressingSkillA = Input::GetKey(KeyCode::Space);
    pc_PressingSkillB = Input::GetKey(KeyCode::V);
    CalculateInputs_ButtonsUI();
    CalculateInputs_Accelerometer();
}

void InputController_Player::CalculateInputs_ButtonsUI() {
    // A button the interface does not answer for counts as not held.
    auto held = [this](const ButtonFunc& f) {
        _valueA = f ? f() : std::nullopt;
        return _valueA.value_or(false);
    };
    uiButtons_PressingLeftMovement = held(playerPressLeftSteerButton);
    uiButtons_PressingRightMovement = held(playerPressRightSteerButton);
    uiButtons_PressingLeftThrottle = held(playerPressLeftThrottleButton);
    uiButtons_PressingRightThrottle = held(playerPressRightThrottleButton);
    uiButtons_PressingLeftBrake = held(playerPressLeftBrakeButton);
    uiButtons_PressingRightBrake = held(playerPressRightBrakeButton);
    uiButtons_PressingSkillA = held(playerPressSkillAButton);
    uiButtons_PressingSkillB = held(playerPressSkillBButton);
}

void InputController_Player::CalculateInputs_Accelerometer() {
    accelerometer_SteerValue = engine::Input::acceleration().x;
}

void InputController_Player::Layer2_Step() {
    layer2_SkillA = pc_PressingSkillA || uiButtons_PressingSkillA;
    layer2_SkillB = pc_PressingSkillB || uiButtons_PressingSkillB;
    // Tilt needs both a device that supports it and input mode 1; otherwise buttons and keys
    // steer.
    const bool tilt = engine::Input::supportsAccelerometer() && RaceInputFeedbackData::gameplayInputMode == 1;
    if (!tilt) {
        const bool left = Return_LeftState(), right = Return_RightState();
        // Left and right held together cancel out to 0.
        DoubleBool(left && !right ? -1 : right && !left ? 1 : 0);
        return;
    }
    layer2_Steering = accelerometer_SteerValue;
    const RaceGameplay_RuntimeData* rt = RaceGameplay_RuntimeData::instance;
    // During the countdown and the finish camera only the displayed angle goes back to 0; the
    // steering value is still taken from the tilt.
    const bool still = rt && (rt->inCountDown || rt->inFinishCamera);
    const float maxAngle = MAX_ANGLE();
    const float target = still ? 0.0f : -accelerometer_SteerValue * maxAngle;
    // The curve is read at the remaining gap as a share of the full swing from one limit to the
    // other: with a limit of 30, a gap of 15 reads it at 0.25. A limit of 0 would divide by zero,
    // so the angle then stays put.
    const float rate =
        maxAngle > 0 ? cameraMoveForceCurve.Evaluate(std::abs(target - currentSteeringAngle) / (2 * maxAngle))
                     : 0;
    currentSteeringAngle =
        engine::math::MoveTowards(currentSteeringAngle, target, rate * engine::Time::deltaTime());
    onAccelerometerAngleAction.Invoke(currentSteeringAngle);
    const float limit = MAX_STEER_INPUT_VALUE_ACCELEROMETER();
    // The limit must not be negative, since std::clamp needs its lower bound to be no greater than
    // its upper one.
    layer2_Steering = std::clamp(layer2_Steering, -limit, limit);
}

// With manual braking, one hold of the button gives one timed burst. Releasing it, or slowing to
// the rearm speed, ends the burst and allows another. Layer3_Step must set the throttle before
// calling this, because a burst sets it to 0.
void InputController_Player::Brake_Step() {
    if (RaceInputFeedbackData::automaticBrake) {
        inputs.brakeInput = thisGameplayCar->Return_InputValue_Brake();
        return;
    }
    const bool held = uiButtons_PressingLeftBrake || uiButtons_PressingRightBrake || pc_PressingBrake;
    const float speed = thisGameplayCar->Return_CurrentSpeed();
    if (!held || speed <= MANUAL_BRAKE_REARM_SPEED) {
        manualBrakeTime = 0;
        manualBrakeSpent_ = false;
        inputs.brakeInput = 0;
        return;
    }
    if (speed >= MANUAL_BRAKE_MIN_SPEED && manualBrakeTime <= 0 && !manualBrakeSpent_)
        manualBrakeTime = MANUAL_BRAKE_DURATION;
    if (manualBrakeTime > 0) {
        manualBrakeTime -= engine::Time::deltaTime();
        // Marks the hold as used up, so keeping the button down does not start another burst; the
        // frame in which the time runs out still brakes.
        if (manualBrakeTime <= 0) manualBrakeSpent_ = true;
        inputs.throttleInput = 0;
        inputs.brakeInput = 1;
        return;
    }
    // Reached when the burst is spent or the car was too slow to start one: the held button does
    // nothing and the throttle stays on.
    inputs.brakeInput = 0;
}

void InputController_Player::Layer3_Step() {
    inputs.throttleInput = thisGameplayCar->Return_InputValue_Throttle();
    Brake_Step();
    inputs.handbrakeInput = 0;
    // Only the player's share is mirrored; the computer driver's steering already fits the real
    // road.
    float p = mirrorActive && mirrorRace ? -layer2_Steering : layer2_Steering;
    float computerWeight = AI_ASSISTANCE_WEIGHT();
    if (collisionAssistanceTime > 0) {
        collisionAssistanceTime -= engine::Time::deltaTime();
        computerWeight = AI_ASSISTANCE_COLLISION_CONTROL_WEIGHT();
        // While the assistance lasts, the player's steering counts for nothing.
        p = 0;
    }
    // The driver's steering is scaled in place, so it has to be written afresh before each call,
    // or the last mix would be scaled again. With weights of 0.3 and 0.7, a driver's 0.5 and a
    // player's -1 give 0.15 - 0.7 = -0.55.
    inputs.steerInput = inputs.steerInput * computerWeight + p * PLAYER_INPUTS_WEIGHT();
    inputs.skillAInput = layer2_SkillA;
    inputs.skillBInput = layer2_SkillB;
}
