/*
 * Makes and edits mono waves as plain float vectors. A generator sizes the wave, the editing steps
 * change it in place, and ToPcm ends the chain. Levels are unbounded in between, so Normalize
 * belongs just before ToPcm.
 */
#include "content/race_audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

SoundSynth::Wave SoundSynth::Harmonics(float seconds, const std::function<float(float)>& hz,
                                       const std::vector<float>& amplitudes) {
    Wave w(Frames(seconds));
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        double v = 0;
        for (size_t k = 0; k < amplitudes.size(); ++k) v += amplitudes[k] * std::sin(phase * (k + 1));
        w[i] = static_cast<float>(v);
        // Adding up phase, instead of computing it from t, keeps the wave unbroken while the pitch
        // moves. The wrap removes whole turns, which no harmonic notices.
        phase += kTwoPi * hz(t) / kRate;
        if (phase > kTwoPi * 1000) phase -= kTwoPi * 1000;
    }
    return w;
}

SoundSynth::Wave SoundSynth::Noise(float seconds, uint32_t seed) {
    Wave w(Frames(seconds));
    uint32_t state = seed * 2654435761u + 12345u;
    for (float& s : w) {
        state = state * 1664525u + 1013904223u;
        // The generator's low bits repeat quickly, so the 16 bits above them are used: 0 maps to
        // -1 and 65535 to 1.
        s = static_cast<float>((state >> 8) & 0xFFFF) / 32767.5f - 1.0f;
    }
    return w;
}

void SoundSynth::Filter(Wave& w, float cutoff, bool high) {
    const float a = 1 - std::exp(static_cast<float>(-kTwoPi) * cutoff / kRate);
    float low = 0;
    for (float& s : w) {
        low += a * (s - low);
        s = high ? s - low : low;
    }
}

void SoundSynth::Shape(Wave& w, const std::function<float(float)>& env) {
    for (size_t i = 0; i < w.size(); ++i) w[i] *= env(static_cast<float>(i) / kRate);
}

void SoundSynth::Mix(Wave& into, const Wave& other, float gain, int offsetFrames) {
    // `offsetFrames` must not be negative.
    if (into.size() < other.size() + offsetFrames) into.resize(other.size() + offsetFrames, 0);
    for (size_t i = 0; i < other.size(); ++i) into[i + offsetFrames] += gain * other[i];
}

void SoundSynth::Normalize(Wave& w, float peak) {
    float top = 0;
    for (float s : w) top = std::max(top, std::fabs(s));
    // A silent or empty wave stays as it is, avoiding a division by zero.
    if (top <= 0) return;
    for (float& s : w) s *= peak / top;
}

void SoundSynth::MakeLoop(Wave& w, float seconds) {
    const int n = std::min(Frames(seconds), static_cast<int>(w.size()) / 2);
    if (n <= 0) return;
    const size_t keep = w.size() - n;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / n;
        // The new first sample is the one that followed the new last sample, so the seam is
        // continuous.
        w[i] = w[i] * t + w[keep + i] * (1 - t);
    }
    w.resize(keep);
}

engine::PcmData SoundSynth::ToPcm(const Wave& w) {
    engine::PcmData pcm;
    pcm.channels = 1;
    pcm.frequency = kRate;
    pcm.samples.reserve(w.size());
    // Without the clamp, louder samples would not fit 16 bits.
    for (float s : w) pcm.samples.push_back(static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)));
    return pcm;
}
