#pragma once
// On which side of a heading a point lies: the signed horizontal angle from the heading to the point.

#include "engine/core/Math.h"

class SideCheck {
public:
    // Degrees in -180..180, seen from above: 0 straight ahead, positive to the right, 180 behind.
    static float Return_AngleY(const engine::Vector3& _myPos, const engine::Vector3& _myDir,
                               const engine::Vector3& _targetPos);
};
