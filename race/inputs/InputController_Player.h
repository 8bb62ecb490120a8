#pragma once
// The player's driver: the computer driver computes the assistance first, then keys, on-screen buttons and
// tilt are read and shaped, and the record gets the computer's steering weighted 0.2 plus the player's
// weighted 0.8. Throttle stays full; braking comes from the brake zones or the brake button. The button
// steering shape is left to the variants.

#include <optional>

#include "engine/anim/AnimationCurve.h"
#include "race/inputs/InputController_AI.h"

class InputController_Player : public InputController_AI {
public:
    static constexpr float MANUAL_BRAKE_DURATION = 1;
    static constexpr float MANUAL_BRAKE_MIN_SPEED = 180;
    static constexpr float MANUAL_BRAKE_REARM_SPEED = 150;

    static inline InputController_Player* instance = nullptr;
    engine::AnimationCurve cameraMoveForceCurve;
    bool mirrorActive = false;
    bool mirrorRace = false;
    bool pc_PressingLeftMovement = false, pc_PressingRightMovement = false, pc_PressingBrake = false;
    bool pc_PressingSkillA = false, pc_PressingSkillB = false;
    bool uiButtons_PressingLeftMovement = false, uiButtons_PressingRightMovement = false;
    bool uiButtons_PressingLeftThrottle = false, uiButtons_PressingRightThrottle = false;
    bool uiButtons_PressingLeftBrake = false, uiButtons_PressingRightBrake = false;
    bool uiButtons_PressingSkillA = false, uiButtons_PressingSkillB = false;
    float accelerometer_SteerValue = 0;
    bool layer2_SkillA = false, layer2_SkillB = false;
    float layer2_Steering = 0;
    float currentSteeringAngle = 0;
    float manualBrakeTime = 0;
    float collisionAssistanceTime = 0;
    std::optional<bool> _valueA;
    engine::Event<float> onAccelerometerAngleAction;
    using ButtonFunc = engine::Func<std::optional<bool>()>;
    ButtonFunc playerPressLeftSteerButton, playerPressRightSteerButton;
    ButtonFunc playerPressLeftThrottleButton, playerPressRightThrottleButton;
    ButtonFunc playerPressLeftBrakeButton, playerPressRightBrakeButton;
    ButtonFunc playerPressSkillAButton, playerPressSkillBButton;

    ~InputController_Player() override;
    void Initialize(RaceGameplayCar_Controller* car, const std::string& gameMode, bool _ftue,
                    const std::vector<int32_t>& tracks) override;
    void CalculateInputValues_Step() override;
    void Suscribe() override;
    void Unsuscribe() override;
    // Shapes the button steering toward -1, 0 or +1; nothing in the plain player controller.
    virtual void DoubleBool(int targetDirection) {}

    void OnImpact(const std::string& object, float force, const std::string& visualPos);
    void Set_MirrorActive(bool v) { mirrorActive = v; }
    void Set_MirrorRace(bool v) { mirrorRace = v; }
    float Return_Steering() const { return layer2_Steering; }
    bool Return_LeftState() const { return pc_PressingLeftMovement || uiButtons_PressingLeftMovement; }
    bool Return_RightState() const { return pc_PressingRightMovement || uiButtons_PressingRightMovement; }
    float Return_ThrottleIntensity() const override { return 1; }
    void CalculateInputs_Accelerometer();

    static float PLAYER_INPUTS_WEIGHT();
    static float AI_ASSISTANCE_WEIGHT();
    static float AI_ASSISTANCE_COLLISION_CONTROL_DURATION();
    static float AI_ASSISTANCE_COLLISION_CONTROL_WEIGHT();
    static float AI_ASSISTANCE_COLLISION_CONTROL_WALL_CRASH_FORCE();
    static float MAX_ANGLE();
    static float MAX_STEER_INPUT_VALUE_ACCELEROMETER();

private:
    void Layer1_Step();
    void CalculateInputs_ButtonsUI();
    void Layer2_Step();
    void Layer3_Step();
    void Brake_Step();

    bool impactSubscribed_ = false;
    // A manual brake ran its second with the button still held; it re-arms on release or at low speed.
    bool manualBrakeSpent_ = false;
};
