/*
 * Takes both kinds of draw from one generator made on first use, so the order of calls decides the
 * results.
 */
#include "toolkit/audio/AudioRandom.h"

#include <utility>

std::mt19937& AudioRandom::Generator() {
    static std::mt19937 generator(20240611u);
    return generator;
}

void AudioRandom::Seed(uint32_t seed) {
    Generator().seed(seed);
}

int AudioRandom::Index(int count) {
    if (count <= 1) return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(Generator());
}

float AudioRandom::Range(float min, float max) {
    if (max < min) std::swap(min, max);
    if (!(max > min)) return min;
    // Dividing by the generator's largest value lets u reach 1, so `max` can be drawn.
    double u = static_cast<double>(Generator()()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(min + (max - min) * u);
}
