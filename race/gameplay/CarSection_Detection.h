#pragma once
// A per-frame hook of the race car for what lies ahead of it (target waypoint, position and speed); it has
// nothing to do yet.

#include "engine/core/Math.h"

class CarSection_Detection {
public:
    float remainingTime = 0;

    void Initialize() {}
    void Step(int _targetWaypoint, const engine::Vector3& _targetPosition, float _targetSpeed) {}
};
