/*
 * Synthesises three sounds as mono float samples, turns them into 16-bit PCM and encodes them.
 * Each sound fills its own buffer and passes it to Mono; those with noise start a new Noise from
 * the same state, so the order of calls changes nothing.
 */
#include "toolkit/audio/AudioSoundGenerator.h"

#include <algorithm>
#include <cmath>

namespace audio_sounds {
namespace {
constexpr int kRate = 22050;
constexpr float kTwoPi = 6.28318530718f;

// The clamp keeps a sum above 1 from overflowing the cast; 1 becomes 32767 and -1 becomes -32767.
int16_t ToSample(float v) {
    return static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767);
}

// A small fixed noise source, so that every build writes the same bytes.
struct Noise {
    uint32_t state = 0x2545f491u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, which gives values from -1 to just below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    }
};

engine::PcmData Mono(std::vector<float> samples) {
    engine::PcmData pcm;
    pcm.channels = 1;
    pcm.frequency = kRate;
    pcm.samples.reserve(samples.size());
    for (float v : samples) pcm.samples.push_back(ToSample(v));
    return pcm;
}
}  // namespace

// Whole numbers of cycles of every partial in one second, so the end meets the start.
engine::PcmData EngineLoop() {
    std::vector<float> s(kRate);
    Noise noise;
    // Pairs of frequency in Hz and amplitude. The amplitudes add up to 0.88, so with the noise the
    // peak stays within 0.8 * 0.9 = 0.72, below the clamp.
    const float partials[][2] = {{55, 0.35f}, {110, 0.25f}, {165, 0.15f}, {220, 0.08f}, {330, 0.05f}};
    for (int i = 0; i < kRate; ++i) {
        float t = static_cast<float>(i) / kRate;
        float v = 0;
        for (auto& p : partials) v += p[1] * std::sin(kTwoPi * p[0] * t);
        float throb = 0.8f + 0.2f * std::sin(kTwoPi * 11 * t);
        s[i] = 0.8f * (v * throb + 0.02f * noise.Next());
    }
    return Mono(std::move(s));
}

engine::PcmData Click() {
    int n = kRate * 40 / 1000;
    std::vector<float> s(n);
    Noise noise;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kRate;
        float decay = std::exp(-t * 150);
        // The noise lasts 22 of the 882 samples, about a millisecond, and sharpens the attack.
        s[i] = decay * (0.6f * std::sin(kTwoPi * 2000 * t) + (i < kRate / 1000 ? 0.3f * noise.Next() : 0));
    }
    return Mono(std::move(s));
}

engine::PcmData MusicSting() {
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};  // C, E, G and the C above
    const float step = 0.15f, tail = 0.9f;
    int n = static_cast<int>((step * 3 + tail) * kRate);
    std::vector<float> s(n, 0);
    for (int k = 0; k < 4; ++k) {
        int start = static_cast<int>(k * step * kRate);
        // Notes start 0.15 s apart but last 0.225 s, so neighbours overlap and their samples must
        // be added.
        float length = k == 3 ? tail : step * 1.5f;
        for (int i = start; i < n && i < start + static_cast<int>(length * kRate); ++i) {
            float t = static_cast<float>(i - start) / kRate;
            // The 5 ms ramp keeps a note from starting with a jump.
            float env = std::min(t / 0.005f, 1.0f) * std::exp(-t * (k == 3 ? 3.0f : 8.0f));
            float f = notes[k];
            s[i] += 0.3f * env * (std::sin(kTwoPi * f * t) + 0.3f * std::sin(kTwoPi * 2 * f * t));
        }
    }
    return Mono(std::move(s));
}

std::vector<GeneratedSound> GenerateContentSounds() {
    using engine::AudioFile;
    using engine::AudioFileFormat;
    return {
        {"Engine Loop", "engine_loop.wav", AudioFile::Encode(EngineLoop(), AudioFileFormat::Wav)},
        {"Click", "click.wav", AudioFile::Encode(Click(), AudioFileFormat::Wav)},
        {"Music Sting", "music_sting.ogg", AudioFile::Encode(MusicSting(), AudioFileFormat::Ogg)},
    };
}

}  // namespace audio_sounds
