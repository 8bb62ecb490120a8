#pragma once
// What a virtual camera asks of the view in one frame: where it stands, where it looks, its field of view
// and roll; and the blend of two such poses.

#include "engine/core/Math.h"

namespace engine {

struct CameraState {
    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
    float fieldOfView = 60;
    // Roll about the view axis, degrees.
    float dutch = 0;

    // The pose `t` (0..1) of the way from `a` to `b`: positions and lens values in a straight line, the
    // rotation along the shortest arc.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
    // The rotation the view takes, roll included.
    Quaternion FinalRotation() const;
};

}  // namespace engine
