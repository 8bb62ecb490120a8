#pragma once
// Tyre grip against slip: rising from nothing to the extremum, easing down to the asymptote, flat beyond;
// every value scaled by the stiffness. Values are shares of the wheel's load.

#include <algorithm>
#include <cmath>

#include "engine/core/Fields.h"

namespace engine {

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;

    // Grip for a slip magnitude (the sign is the caller's). Inline: every wheel asks at every sub-step.
    float Evaluate(float slip) const {
        float s = std::fabs(slip);
        float v;
        if (extremumSlip <= 0 || s >= asymptoteSlip) {
            v = s >= asymptoteSlip ? asymptoteValue : extremumValue;
        } else if (s <= extremumSlip) {
            v = extremumValue * s / extremumSlip;
        } else {
            float t = (s - extremumSlip) / std::max(asymptoteSlip - extremumSlip, 1e-6f);
            t = t * t * (3 - 2 * t);
            v = extremumValue + (asymptoteValue - extremumValue) * t;
        }
        return std::max(0.0f, v * stiffness);
    }
    float peak() const { return std::max(0.0f, std::max(extremumValue, asymptoteValue) * stiffness); }

    void Fields(FieldVisitor& v) {
        v("extremumSlip", extremumSlip);
        v("extremumValue", extremumValue);
        v("asymptoteSlip", asymptoteSlip);
        v("asymptoteValue", asymptoteValue);
        v("stiffness", stiffness);
    }
};

}  // namespace engine
