#pragma once
// The random draws of the audio system (which clip, which piece, which pitch), from one seeded generator
// so that a headless run repeats itself.

#include <cstdint>
#include <random>

class AudioRandom {
public:
    // A whole number from 0 to count - 1 (0 when count is 0 or less).
    static int Index(int count);
    // A number from `min` to `max`, both included.
    static float Range(float min, float max);
    static void Seed(uint32_t seed);

private:
    static std::mt19937& Generator();
};
