/*
 * Turns the levels set on a group, in dB, into the linear gains a source is played with. Each
 * effective value walks the parent_ chain from this group to the root: volume and filter gains
 * multiply along it, while the reverb send takes the largest level.
 */
#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioFilterResponse.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixer* mixer, AudioMixerGroup* parent)
    : Object(name), mixer_(mixer), parent_(parent), path_(parent ? parent->path() + "/" + name : name) {}

float AudioMixerGroup::ToLinear(float dB) {
    // Written as a negation so that NaN also ends up silent. Levels above 20 dB count as 20, so
    // one group's gain is at most 10; -20 dB gives 0.1.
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
        g *= AudioFilterResponse::LowpassHighGain(p->lowpassCutoff, ToLinear(p->Get(AudioMixerTarget::Lowpass)));
    return std::clamp(g, 0.0f, 1.0f);
}

float AudioMixerGroup::EffectiveLowGain() const {
    float g = 1;
    for (const AudioMixerGroup* p = this; p; p = p->parent_)
        g *= AudioFilterResponse::HighpassLowGain(p->highpassCutoff, ToLinear(p->Get(AudioMixerTarget::Highpass)));
    return std::clamp(g, 0.0f, 1.0f);
}

float AudioMixerGroup::EffectiveReverbSend() const {
    float send = 0;
    for (const AudioMixerGroup* p = this; p; p = p->parent_) send = std::max(send, ToLinear(p->Get(AudioMixerTarget::Reverb)));
    return std::clamp(send, 0.0f, 1.0f);
}

}  // namespace engine
