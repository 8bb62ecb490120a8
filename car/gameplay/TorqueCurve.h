#pragma once
// Engine torque (N m) against engine speed (RPM): keys joined by straight lines, flat beyond the ends.

#include <vector>

#include "engine/core/Fields.h"

class TorqueCurve {
public:
    std::vector<engine::Vector2> keys;  // x: RPM, y: torque, in rising RPM

    float Evaluate(float rpm) const;

    void Fields(engine::FieldVisitor& v) { v("keys", keys); }
};
