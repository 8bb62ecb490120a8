#pragma once
// Rounding to whole numbers the way the game's formulas expect: halves go to the even neighbour.

#include <cstdint>

namespace engine::math {

// The nearest whole number to `value`, a value exactly halfway going to the even one (2.5 gives 2, 3.5
// gives 4, -2.5 gives -2). Values past the 32-bit range, and NaN, give the nearest end of it (NaN gives 0).
int32_t RoundHalfToEven(double value);

}  // namespace engine::math
