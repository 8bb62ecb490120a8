#pragma once
// One group of a mixer: a volume and effect levels in dB, applied on top of its parent's to every source
// that plays through it.

#include <string>

#include "engine/core/Object.h"

namespace engine {

class AudioMixer;

enum class AudioMixerTarget { Volume, Lowpass, Highpass, Reverb };

class AudioMixerGroup : public Object {
public:
    static constexpr int kTargets = 4;

    AudioMixerGroup(std::string name, AudioMixer* mixer, AudioMixerGroup* parent);

    AudioMixer* audioMixer() const { return mixer_; }
    AudioMixerGroup* parent() const { return parent_; }
    // "Master/SFX/HUD": the names from the master group down to this one.
    const std::string& path() const { return path_; }

    float Get(AudioMixerTarget target) const { return values_[static_cast<int>(target)]; }
    void Set(AudioMixerTarget target, float dB) { values_[static_cast<int>(target)] = dB; }
    float lowpassCutoff = 0;
    float highpassCutoff = 0;

    // What a source hears through this group and its ancestors: linear gain, and the high-frequency and
    // low-frequency gains of the combined low-pass and high-pass effects (1: untouched).
    float EffectiveGain() const;
    float EffectiveHighGain() const;
    float EffectiveLowGain() const;
    // The reverb send of a source playing through this group: the strongest reverb level on the way up to
    // the master group, as a linear share (0 when every one is at -80 dB).
    float EffectiveReverbSend() const;

    // Linear gain of a level in dB; -80 dB and below is silence.
    static float ToLinear(float dB);

private:
    AudioMixer* mixer_;
    AudioMixerGroup* parent_;
    std::string path_;
    float values_[kTargets] = {0, -80, -80, -80};
};

}  // namespace engine
