#pragma once
// A spring with a damper and the position it rests at (for a wheel: the share of the suspension travel
// left below the wheel at rest, 1 fully extended, 0 fully compressed).

#include "engine/core/Fields.h"

namespace engine {

struct JointSpring {
    float spring = 35000;
    float damper = 4500;
    float targetPosition = 0.5f;

    void Fields(FieldVisitor& v) {
        v("spring", spring);
        v("damper", damper);
        v("targetPosition", targetPosition);
    }
};

}  // namespace engine
