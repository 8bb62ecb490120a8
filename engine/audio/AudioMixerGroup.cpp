#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Reference frequencies of the filters the sources use: high frequencies are measured at 5 kHz, low
// frequencies at 250 Hz.
constexpr float kHighReference = 5000;
constexpr float kLowReference = 250;

// First-order responses at the reference frequency, blended with the dry sound by the effect's level.
float LowpassGain(float cutoff, float level) {
    if (cutoff <= 0) return 1;
    float ratio = kHighReference / cutoff;
    float wet = 1 / std::sqrt(1 + ratio * ratio);
    level = std::min(level, 1.0f);
    return 1 - level * (1 - wet);
}
float HighpassGain(float cutoff, float level) {
    if (cutoff <= 0) return 1;
    float ratio = kLowReference / cutoff;
    float wet = ratio / std::sqrt(1 + ratio * ratio);
    level = std::min(level, 1.0f);
    return 1 - level * (1 - wet);
}
}  // namespace

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer* mixer, AudioMixerGroup* parent)
    : Object(name), mixer_(mixer), parent_(parent), path_(parent ? parent->path() + "/" + name : name) {}

float AudioMixerGroup::ToLinear(float dB) {
    if (!(dB > -80)) return 0;
    return std::pow(10.0f, std::min(dB, 20.0f) / 20);
}

float AudioMixerGroup::EffectiveGain() const {
    float g = 1;
    for (const AudioMixerGroup* p = this; p; p = p->parent_) g *= ToLinear(p->Get(AudioMixerTarget::Volume));
    return g;
}

float AudioMixerGroup::EffectiveHighGain() const {
    float g = 1;
    for (const AudioMixerGroup* p = this; p; p = p->parent_)
        g *= LowpassGain(p->lowpassCutoff, ToLinear(p->Get(AudioMixerTarget::Lowpass)));
    return std::clamp(g, 0.0f, 1.0f);
}

float AudioMixerGroup::EffectiveLowGain() const {
    float g = 1;
    for (const AudioMixerGroup* p = this; p; p = p->parent_)
        g *= HighpassGain(p->highpassCutoff, ToLinear(p->Get(AudioMixerTarget::Highpass)));
    return std::clamp(g, 0.0f, 1.0f);
}

}  // namespace engine
