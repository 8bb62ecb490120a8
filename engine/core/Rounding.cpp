/*
 * Rounds a double to int32_t, halves to even, clamping first so the final cast stays in range.
 */
#include "engine/core/Rounding.h"

#include <cmath>

namespace engine::math {

int32_t RoundHalfToEven(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    const double down = std::floor(value);
    const double fraction = value - down;
    double whole = down;
    // For -2.5, `down` is -3 and odd, so the half moves up to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(down, 2.0) != 0.0)) whole = down + 1;
    return static_cast<int32_t>(whole);
}

}  // namespace engine::math
