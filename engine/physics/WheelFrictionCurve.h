#pragma once
// Tyre grip against slip: rising from nothing to the extremum, easing down to the asymptote, flat beyond;
// every value scaled by the stiffness. Values are shares of the wheel's load.

#include "engine/core/Fields.h"

namespace engine {

struct WheelFrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;

    // Grip for a slip magnitude (the sign is the caller's).
    float Evaluate(float slip) const;
    float peak() const;

    void Fields(FieldVisitor& v) {
        v("extremumSlip", extremumSlip);
        v("extremumValue", extremumValue);
        v("asymptoteSlip", asymptoteSlip);
        v("asymptoteValue", asymptoteValue);
        v("stiffness", stiffness);
    }
};

}  // namespace engine
