/*
 * A clock advanced by scaled time drives six sine channels, three for position and three for
 * rotation, whose values are added to the pose passed in. The clock is the only thing kept between
 * calls.
 */
#include "engine/camerarig/CameraNoise.h"

#include <cmath>

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, engine::CameraNoise, "CameraNoise")

namespace engine {
namespace {
constexpr double kTau = 6.283185307179586;

// A phase in [0, 2 pi) per seed and channel, from a small integer hash.
double Phase(int seed, int channel) {
    // Unsigned arithmetic wraps, so negative seeds work too.
    uint32_t h = static_cast<uint32_t>(seed) * 747796405u + static_cast<uint32_t>(channel) * 2891336453u;
    h ^= h >> 16;
    h *= 2246822519u;
    h ^= h >> 13;
    return (h % 100000u) / 100000.0 * kTau;
}

// Two unrelated waves summed, so the shake does not repeat visibly.
float Wave(double clock, int seed, int channel) {
    // The weights add up to 1, so an amplitude is the furthest an offset can reach. Channels 0 to
    // 5 take phases 6 to 11 for the second wave.
    return static_cast<float>(0.7 * std::sin(kTau * clock + Phase(seed, channel)) +
                              0.3 * std::sin(kTau * 2.71 * clock + Phase(seed, channel + 6)));
}
}  // namespace

void CameraNoise::Fields(FieldVisitor& v) {
    v("amplitudeGain", amplitudeGain);
    v("frequencyGain", frequencyGain);
    v("seed", seed);
    v("positionAmplitude", positionAmplitude);
    v("rotationAmplitude", rotationAmplitude);
    v("frequency", frequency);
}

void CameraNoise::Offsets(Vector3& position, Vector3& rotation) const {
    for (int i = 0; i < 3; ++i) {
        position[i] = positionAmplitude[i] * Wave(clock_, seed, i);
        rotation[i] = rotationAmplitude[i] * Wave(clock_, seed, i + 3);
    }
}

void CameraNoise::Apply(CameraState& state, float deltaTime) {
    clock_ += static_cast<double>(deltaTime) * frequencyGain * frequency;
    // The clock has already moved on, so noise runs on unseen while the gain is 0.
    if (amplitudeGain == 0) return;
    Vector3 p, r;
    Offsets(p, r);
    // Uses the rotation before it is shaken, so this must precede the next step.
    state.position += state.rotation * (p * amplitudeGain);
    state.rotation = state.rotation * math::Euler(r * amplitudeGain);
}

}  // namespace engine
