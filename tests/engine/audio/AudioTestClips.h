#pragma once
// Small clips for the audio tests: a steady tone of a given length.

#include <cmath>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace audio_test {

inline engine::PcmData Tone(float seconds, int frequency = 8000, float amplitude = 0.5f, float hz = 440) {
    engine::PcmData pcm;
    pcm.channels = 1;
    pcm.frequency = frequency;
    int n = static_cast<int>(seconds * frequency);
    pcm.samples.resize(n);
    for (int i = 0; i < n; ++i)
        pcm.samples[i] =
            static_cast<int16_t>(amplitude * 32767 * std::sin(2 * 3.14159265f * hz * i / frequency));
    return pcm;
}

inline std::unique_ptr<engine::AudioClip> ToneClip(std::string name, float seconds) {
    return std::make_unique<engine::AudioClip>(std::move(name), Tone(seconds));
}

}  // namespace audio_test
