#pragma once
// Brings a finished race car to rest: a coasting slide down the run-out to a waypoint picked by its
// finishing position, then a drift to one side along a random curve and a short stop. Side rays keep the
// sliding car off walls and other cars.

#include <random>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"

class RaceGameplayCar_Controller;
class RaceGameplay_Config;
class RCC_Waypoint;

class CarSection_FinalDrift {
public:
    RaceGameplayCar_Controller* gameplayCar = nullptr;
    bool finishTargetReached = false;
    int phase = 0;
    bool checkLeft = false, checkRight = false;
    std::vector<RCC_Waypoint*> _waypoints;
    const RaceGameplay_Config* _raceVariables = nullptr;
    int _randomCurve = 0;
    float _verticalMultiplier = 0;
    engine::Vector3 _perpDir{0, 0, 0};
    float _directionValue = 0;
    bool _isSoftDrift = false;
    engine::Vector3 _locVel{0, 0, 0};
    bool _wasLeft = false, _wasRight = false;
    float _incrementAngle = 0;
    float _timeToStop = 0;
    float _horizontalMultiplier = 0;
    engine::Vector3 _velocity{0, 0, 0};
    engine::Vector2 _dir{0, 0};
    float _endDriftTimer = 0, _endDriftPrevTimer = 0;

    void Initialize() { finishTargetReached = false; }
    void Set_FinishTargetReached(bool _temp) { finishTargetReached = _temp; }
    void TrackEndDrift();
    void StartEndDrift();
    void Step_EndDrift();
    void FinishEndDrift();
    void Step_FinishEndDrift();
    void CheckCollisions();

    // The random source of the drift's choices; seeded per car so races replay alike.
    void Seed(unsigned seed) { random_.seed(seed); }

private:
    const engine::AnimationCurve& Curve() const;
    float RandomRange(engine::Vector2 range);
    bool SideRay(const engine::Vector3& direction) const;
    // The slide is over: the car entered its end waypoint, or is already past it.
    bool Return_EndReached() const;
    void SpeedAndDownForce();
    void LookAlongVelocity();

    std::minstd_rand random_{1};
};
