#pragma once
// Puts a race car back on the track: after it was destroyed, when it drives the wrong way or backwards,
// and, for the player's car in automatic-brake mode, when it is stuck. The car lands a little behind its
// target waypoint with a push forward, revived, and is protected for 3 s.

#include <array>

#include "engine/core/Event.h"
#include "engine/core/Transform.h"

class RaceGameplayCar_Controller;
class RCC_WaypointContainer;

class CarSection_Respawn {
public:
    // Why a car was put back, counted per car so a race can be judged by how often it needed them.
    enum class RestartCause { Destroyed, Stuck, Backwards, WrongWay, OffRoad };
    static constexpr int kRestartCauses = 5;
    static const char* Return_CauseName(RestartCause cause);

    RaceGameplayCar_Controller* gameplayCar = nullptr;
    static inline bool deathRespawnActive = true;
    static constexpr float DEATH_DURATION = 2;
    static constexpr float RESTART_BOOST_FORCE_HPREVIVE = 20;
    static constexpr float RESTART_BOOST_FORCE_WEAK = 20;
    bool isTutorial = false;
    bool isPlayer = false;
    float initialDelay = 6;
    bool goingBackwards = false;
    float goingBackwardsTimer = 0;
    float inWaypointTimer = 0;
    bool spawning = false;
    float spawningTimer = 0;
    float blockControlTimer = 0;
    float timeBlockingControl = 0.3f;
    float deathDelay = 2;
    RCC_WaypointContainer* trackWaypointContainer = nullptr;
    engine::Event<> onRespawnAction;
    RestartCause lastRestartCause = RestartCause::Destroyed;
    std::array<int, kRestartCauses> restartCounts{};

    void Initialize(bool _tutorial, bool _isPlayer);
    void Get_TrackWaypoints(int trackIndex);
    void Set_GoingBackwards(bool temp) { goingBackwards = temp; }
    void Step();
    void RestartCar(float _force, RestartCause _cause);
    // A restart asked for from outside the section's own checks (the race, a test): counted as stuck.
    void RestartCar(float _force) { RestartCar(_force, RestartCause::Stuck); }
    int Calculate_NewTargetWaypoint() const;
    void Set_NewCarPosition(engine::Transform* newPos);
    void Reset_CarStats(float _force);

private:
    int Return_WaypointCount() const;
    engine::Transform* Return_WaypointTransform(int index) const;
};
