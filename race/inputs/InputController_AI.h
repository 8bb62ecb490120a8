#pragma once
// The computer driver: full throttle, the race car's zone brake (or a brake for a curve ahead too fast to
// take), and steering toward a point 30 m ahead on the racing line through a navigation-mesh agent, pushed
// away from obstacles by a fan of rays. It also presses the car's skills. It drives every computer car and,
// in automatic mode, the player's car.

#include <array>
#include <memory>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/physics/RaycastHit.h"
#include "race/gameplay/CarSection_Respawn.h"
#include "race/inputs/AI_CarSkill_Active.h"
#include "race/inputs/InputController.h"

class RCC_WaypointContainer;
class RaceInputs_Config;
class RaceGameplay_Config;

class InputController_AI : public InputController {
public:
    static constexpr float LOOK_AHEAD = 30;
    // A computer car held below this speed for this long (against a wall, in a pile-up) is put back on the
    // track, the way the player's car is.
    static constexpr float STUCK_SPEED = 30;
    static constexpr float STUCK_TIME = 3;
    // A car this driver steers (a computer car, or the player's, driven or assisted) that has been off the
    // road for this long, over a shoulder into the open, is put back too.
    static constexpr float LOST_TIME = 2;
    // Slowing for the road ahead where no brake zone asks for it: the sideways grip the driver trusts a
    // curve to give (m/s²), the deceleration it plans its braking with (m/s²), how far ahead it looks at
    // most (m), and the speed excess (km/h) that calls for the full brake. A car braking with full throttle
    // still on sheds speed slowly and a crowded curve leaves less grip than an empty one: trusting 4 m/s² of
    // grip and planning with 3 m/s² of braking puts cars back on the road about a third less often over the
    // default tracks than 6 and 6 did, and without this brake at all they were put back half as often again.
    static constexpr float CURVE_GRIP = 4;
    static constexpr float CURVE_DECELERATION = 3;
    static constexpr float CURVE_HORIZON = 250;
    static constexpr float CURVE_BRAKE_BAND = 10;

    std::unique_ptr<AI_CarSkill_Active> carSkillActiveA, carSkillActiveB;
    RCC_WaypointContainer* waypointsContainer = nullptr;
    engine::Handle<engine::NavMeshAgent> navigator;
    RaceGameplayCar_Controller* playerGameplayCar = nullptr;
    engine::Transform* thisGameplayCarTransform = nullptr;
    engine::AnimationCurve lerpNoiseCurve;
    const RaceInputs_Config* inputsConfig = nullptr;
    const RaceGameplay_Config* raceVariablesConfig = nullptr;
    engine::Vector3 pivotOffset{0, 0.5f, 0};
    engine::Vector3 transformUp{0, 1, 0}, transformForward{0, 0, 1};
    std::array<engine::RaycastHit, 10> hits{};

    ~InputController_AI() override;
    void Initialize(RaceGameplayCar_Controller* car, const std::string& gameMode, bool _ftue,
                    const std::vector<int32_t>& tracks) override;
    void CalculateInputValues_Step() override;
    void Suscribe() override;
    void Unsuscribe() override;
    void FixedStep();
    void OnTeleport(engine::Vector3 position);
    void SkillRobo();

    RCC_WaypointContainer* Return_Waypoints() const { return waypointsContainer; }
    RaceGameplayCar_Controller* Return_PlayerGameplayCar() const { return playerGameplayCar; }
    void Set_PlayerGameplayCar(RaceGameplayCar_Controller* car) { playerGameplayCar = car; }
    int Return_TargetWaypoint() const;
    virtual float Return_ThrottleIntensity() const { return 1; }
    float Return_BrakeIntensity() const { return 0; }

    // The point the driver aims the agent at this step (the world origin when none lies ahead).
    engine::Vector3 Return_TargetPoint() const { return targetPoint_; }

protected:
    // The car is driven by the player (the player's own car, or the automatic driver's).
    bool DrivesPlayersCar() const;
    void BaseParameters_Step();

private:
    void Navigation_Step();
    void Raycasts_FixedStep();
    // The brake the curvature of the road ahead asks for at the car's speed (0 when it can take it).
    float CurveBrake() const;
    void Skills_Step();
    // Whether the race lets the respawn put the car back now.
    bool MayPutBack() const;
    void PutBack(CarSection_Respawn::RestartCause cause);
    void Stuck_Step();
    void Lost_Step();
    void PickNoiseCurve();
    void MakeNavigator();
    std::unique_ptr<AI_CarSkill_Active> MakeSkill(CarSkill* skill, const std::string& gameMode);

    float frontOffset_ = 0;
    engine::Vector3 targetPoint_{0};
    bool targetAhead_ = false;
    engine::NavMeshPath plan_;
    bool subscribed_ = false;
    float stuckTimer_ = 0;
    float lostTimer_ = 0;
    bool onNavMesh_ = true;
    struct Bend {
        std::array<engine::Vector3, 3> from;
        float curvature = 0;
        bool known = false;
    };
    // The road's curvature at a waypoint (per metre; 0 where it cannot be told) from its position and its
    // neighbours', kept per waypoint with the three positions it came from, so the waypoints ahead cost no
    // trigonometry again until one of them moves.
    mutable std::vector<Bend> bends_;
    // Works the curvature out afresh into `bend`; the look-ahead's loop keeps only the check of the kept one.
    [[gnu::noinline]] static float Remeasure(Bend& bend, const engine::Vector3& before,
                                             const engine::Vector3& at, const engine::Vector3& after);
    // Each obstacle ray's turn about the car's up direction: the sine and cosine of half its angle, worked
    // out again only when the configured angle changes.
    struct Feeler {
        float degrees = 0;
        float sine = 0, cosine = 1;
        bool known = false;
    };
    std::vector<Feeler> feelers_;
};
