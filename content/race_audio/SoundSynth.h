#pragma once
// The small synthesiser the race's sounds are made with: tones built from harmonics, seeded noise, simple
// filters and envelopes, all computed from numbers alone so that every build makes the same samples.
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/AudioFile.h"

class SoundSynth {
public:
    static constexpr int kRate = 22050;

    // Samples from -1 to 1, one channel, at kRate.
    using Wave = std::vector<float>;

    static int Frames(float seconds) { return static_cast<int>(seconds * kRate + 0.5f); }
    // A tone of harmonics (amplitude of harmonic k + 1 at k) whose pitch may move: hz(t) in Hz at t seconds.
    static Wave Harmonics(float seconds, const std::function<float(float)>& hz, const std::vector<float>& amplitudes);
    // White noise from a seed, the same for the same seed.
    static Wave Noise(float seconds, uint32_t seed);
    // One-pole low-pass (high-pass when `high`) at `cutoff` Hz.
    static void Filter(Wave& w, float cutoff, bool high = false);
    // Multiplies by env(t) (t in seconds).
    static void Shape(Wave& w, const std::function<float(float)>& env);
    static void Mix(Wave& into, const Wave& other, float gain, int offsetFrames = 0);
    // Scales so that the loudest sample has magnitude `peak`.
    static void Normalize(Wave& w, float peak);
    // Cross-fades the last `seconds` into the start, so that the wave loops without a click.
    static void MakeLoop(Wave& w, float seconds);
    static engine::PcmData ToPcm(const Wave& w);

    // Envelope helpers: exponential decay with this time constant, and a linear attack over `attack`.
    static float Decay(float t, float tau) { return t < 0 ? 0 : std::exp(-t / tau); }
    static float Attack(float t, float attack) { return attack <= 0 || t >= attack ? 1 : t / attack; }
};
