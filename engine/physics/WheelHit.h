#pragma once
// Where a wheel touches the ground: point, normal, the tyre's forward and sideways directions there, the
// suspension load and the two slips, and the touched collider.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider;

struct WheelHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    Vector3 forwardDir{0, 0, 0};
    Vector3 sidewaysDir{0, 0, 0};
    float force = 0;
    // (wheel surface speed - ground speed) / ground speed along the tyre; positive while spinning.
    float forwardSlip = 0;
    // Sideways ground speed / forward ground speed; positive while sliding to the right.
    float sidewaysSlip = 0;
    Handle<Collider> collider;
};

}  // namespace engine
