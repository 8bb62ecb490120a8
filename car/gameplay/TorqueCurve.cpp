/*
 * Finds torque by walking the keys upward.
 */
#include "car/gameplay/TorqueCurve.h"

float TorqueCurve::Evaluate(float rpm) const {
    if (keys.empty()) return 0;
    if (rpm <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        const auto& a = keys[i - 1];
        const auto& b = keys[i];
        // Between (1000, 200) and (3000, 400), 2000 RPM gives 300.
        if (rpm <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (rpm - a.x) / (b.x - a.x) : b.y;
    }
    return keys.back().y;
}
