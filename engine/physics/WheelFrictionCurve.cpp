/*
 * Maps the size of a slip to grip in three stretches, floored at zero once stiffness is applied.
 */
#include "engine/physics/WheelFrictionCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    float s = std::fabs(slip);
    float v;
    // An extremum slip of zero must skip the rise, which divides by it.
    if (extremumSlip <= 0 || s >= asymptoteSlip) {
        v = s >= asymptoteSlip ? asymptoteValue : extremumValue;
    } else if (s <= extremumSlip) {
        v = extremumValue * s / extremumSlip;
    } else {
        float t = (s - extremumSlip) / std::max(asymptoteSlip - extremumSlip, 1e-6f);
        // Eases with level slope at both ends: by default, slip 0.6 gives t 0.5 and grip 0.75.
        t = t * t * (3 - 2 * t);
        v = extremumValue + (asymptoteValue - extremumValue) * t;
    }
    return std::max(0.0f, v * stiffness);
}

float WheelFrictionCurve::peak() const {
    return std::max(0.0f, std::max(extremumValue, asymptoteValue) * stiffness);
}

}  // namespace engine
