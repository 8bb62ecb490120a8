#pragma once
// The engine's one shared random sequence. Whoever reseeds it with a number gets the same draws after it,
// wherever they are made from, so two places that seed alike and draw in the same order agree.

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class Random {
public:
    // Restarts the sequence from `seed`.
    static void InitState(int seed);
    // A whole number from `minInclusive` up to but not including `maxExclusive`, every value equally likely;
    // `minInclusive` when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A number from `minInclusive` to `maxInclusive`, both possible; `minInclusive` when the range is empty
    // or not finite.
    static float Range(float minInclusive, float maxInclusive);
    // A number from 0 to 1, both possible.
    static float value();
    // A point inside the circle of radius 1, evenly spread over its area.
    static Vector2 insideUnitCircle();

private:
    static uint64_t Next();
};

}  // namespace engine
