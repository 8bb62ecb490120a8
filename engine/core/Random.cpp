#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {

// xoshiro256** state, filled from the seed by splitmix64 so that close seeds give unrelated sequences.
struct State {
    uint64_t s[4];
};

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

State Seeded(int seed) {
    State st;
    uint64_t x = static_cast<uint64_t>(static_cast<uint32_t>(seed));
    for (uint64_t& word : st.s) word = SplitMix(x);
    return st;
}

State& Shared() {
    static State state = Seeded(0);
    return state;
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::InitState(int seed) {
    Shared() = Seeded(seed);
}

uint64_t Random::Next() {
    uint64_t* s = Shared().s;
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(int64_t{maxExclusive} - minInclusive);
    // Draws past the last whole multiple of the span are drawn again, so every value is equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r = Next();
    while (r >= limit) r = Next();
    return static_cast<int>(int64_t{minInclusive} + static_cast<int64_t>(r % span));
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (!std::isfinite(minInclusive) || !std::isfinite(maxInclusive) || !(maxInclusive > minInclusive))
        return minInclusive;
    const float v = minInclusive + (maxInclusive - minInclusive) * value();
    return std::fmin(v, maxInclusive);
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y <= 1.0f) return p;
    }
}

}  // namespace engine
