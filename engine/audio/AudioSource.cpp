/*
 * Turns a source's fields, mixer group and filter components into voice parameters and runs the
 * voices on the current audio backend. One main voice, kept between plays, carries the clip, and
 * each one-shot gets a voice of its own that is given back when it ends. Play and PlayOneShot
 * create a voice, apply its parameters and then start it; Sync applies them again, which is how
 * later changes to fields, mixer levels or position reach sounds already playing. An id below 0
 * means no voice is held.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

// Room for every one-shot up front, so that playing a sound allocates nothing.
AudioSource::AudioSource() {
    shots_.reserve(kMaxOneShots);
    AudioDevice::Add(this);
}

AudioSource::~AudioSource() {
    DropAll();
    AudioDevice::Remove(this);
}

void AudioSource::Fields(FieldVisitor& v) {
    v("clip", clip);
    v("outputAudioMixerGroup", outputAudioMixerGroup);
    v("volume", volume);
    v("pitch", pitch);
    v("loop", loop);
    v("mute", mute);
    v("playOnAwake", playOnAwake);
    v("spatialBlend", spatialBlend);
    v("minDistance", minDistance);
    v("maxDistance", maxDistance);
    v("dopplerLevel", dopplerLevel);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

float AudioSource::EffectiveVolume() const {
    if (mute) return 0;
    float g = std::clamp(volume, 0.0f, kMaxVolume);
    if (AudioMixerGroup* group = outputAudioMixerGroup.get()) g *= group->EffectiveGain();
    // Capped a second time because groups can amplify too: volume 1.5 through a group at gain 2
    // would be 3 and is held at 2.
    return std::min(g, kMaxVolume);
}

VoiceParams AudioSource::ParamsFor(const Voice& v) const {
    VoiceParams p;
    p.gain = std::min(EffectiveVolume() * std::clamp(v.scale, 0.0f, kMaxVolume), kMaxVolume);
    p.pitch = pitch;
    // Only the main voice loops, and it is recognised by its address, so a copy of main_ passed
    // here would not loop.
    p.loop = &v == &main_ && loop;
    p.minDistance = minDistance;
    p.maxDistance = maxDistance;
    if (AudioMixerGroup* group = outputAudioMixerGroup.get()) {
        p.highGain = group->EffectiveHighGain();
        p.lowGain = group->EffectiveLowGain();
        p.reverbSend = group->EffectiveReverbSend();
    }
    if (GameObject* go = gameObject()) {
        if (auto* low = go->GetComponent<AudioLowPassFilter>()) p.highGain *= low->HighGain();
        if (auto* high = go->GetComponent<AudioHighPassFilter>()) p.lowGain *= high->LowGain();
    }
    float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend > 0 && gameObject()) {
        // A partly placed source is heard from a point between the listener and the source.
        const Vector3& ears = AudioDevice::listenerPosition();
        p.relative = false;
        // With the listener at x = 0, the source at x = 10 and a blend of 0.5, the sound sits at x
        // = 5. The velocity shrinks by the same blend.
        p.position = ears + blend * (transform()->position() - ears);
        p.velocity = velocity_ * (blend * std::max(dopplerLevel, 0.0f));
    }
    return p;
}

void AudioSource::Apply(const Voice& v) {
    if (v.id >= 0) AudioDevice::backend().SetParams(v.id, ParamsFor(v));
}

// Resetting the voice puts its id back to -1, so dropping it again does nothing.
void AudioSource::Drop(Voice& v) {
    if (v.id >= 0) AudioDevice::backend().DestroyVoice(v.id);
    v = Voice{};
}

void AudioSource::DropAll() {
    Drop(main_);
    for (Voice& v : shots_) Drop(v);
    shots_.clear();
    paused_ = false;
}

void AudioSource::Play() {
    if (paused_) DropAll();
    AudioClip* c = clip.get();
    if (!c || !isActiveAndEnabled()) {
        if (main_.id >= 0) AudioDevice::backend().Stop(main_.id);
        return;
    }
    auto& device = AudioDevice::backend();
    if (main_.id < 0) main_.id = device.CreateVoice();
    if (main_.id < 0) return;
    main_.clip = c;
    // Parameters go in before the start, so the sound does not begin with those of an earlier
    // play.
    Apply(main_);
    device.Start(main_.id, *c, startTime_);
    startTime_ = 0;
}

void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    if (paused_) DropAll();
    // New shots are appended, so the front one is the oldest. Dropping it first also gives its
    // voice back before another is asked for.
    if (static_cast<int>(shots_.size()) >= kMaxOneShots) {
        Drop(shots_.front());
        shots_.erase(shots_.begin());
    }
    auto& device = AudioDevice::backend();
    Voice v{device.CreateVoice(), Handle<AudioClip>(oneShot), volumeScale};
    if (v.id < 0) return;
    Apply(v);
    device.Start(v.id, *oneShot, 0);
    shots_.push_back(v);
}

// Only a source that sounds can be paused; pausing a silent one leaves it free to play.
void AudioSource::Pause() {
    if (paused_ || !isPlaying()) return;
    auto& device = AudioDevice::backend();
    if (main_.id >= 0) device.Pause(main_.id);
    for (Voice& v : shots_) device.Pause(v.id);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    auto& device = AudioDevice::backend();
    if (main_.id >= 0) device.Resume(main_.id);
    for (Voice& v : shots_) device.Resume(v.id);
    paused_ = false;
}

void AudioSource::Stop() {
    if (main_.id >= 0) AudioDevice::backend().Stop(main_.id);
    for (Voice& v : shots_) Drop(v);
    shots_.clear();
    paused_ = false;
    startTime_ = 0;
}

// A held (paused) sound counts: the source is busy until it is resumed and ends, or is stopped.
bool AudioSource::isPlaying() const {
    auto& device = AudioDevice::backend();
    auto busy = [&](const Voice& v) { return v.id >= 0 && device.State(v.id) != VoiceState::Stopped; };
    return busy(main_) || std::any_of(shots_.begin(), shots_.end(), busy);
}

float AudioSource::time() const {
    if (main_.id >= 0 && AudioDevice::backend().State(main_.id) != VoiceState::Stopped)
        return AudioDevice::backend().Offset(main_.id);
    return startTime_;
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(seconds, 0.0f);
    if (main_.id >= 0 && AudioDevice::backend().State(main_.id) != VoiceState::Stopped) {
        AudioDevice::backend().SetOffset(main_.id, seconds);
        return;
    }
    AudioClip* c = clip.get();
    // A start at or past the clip's end falls back to 0: for a 3 second clip, 2 is kept and 5
    // becomes 0.
    startTime_ = c && seconds < c->length() ? seconds : 0;
}

void AudioSource::Sync(float dt) {
    if (!gameObject()) return;
    Vector3 here = transform()->position();
    // The first Sync has no earlier position to compare with and reports no motion; after that,
    // moving 2 units in 0.5 s gives 4 units per second. This has to precede Apply, since ParamsFor
    // reads velocity_.
    velocity_ = placed_ && dt > 0 ? (here - lastPosition_) / dt : Vector3(0);
    lastPosition_ = here;
    placed_ = true;
    auto& device = AudioDevice::backend();
    // One-shots that have run out give their voice back.
    std::erase_if(shots_, [&](Voice& v) {
        // Paused voices are not Stopped, so held one-shots survive this.
        if (device.State(v.id) != VoiceState::Stopped) return false;
        Drop(v);
        return true;
    });
    Apply(main_);
    for (const Voice& v : shots_) Apply(v);
}

void AudioSource::DropVoices() {
    DropAll();
}

// Matches the clip each voice was started with, not the source's own clip field. The main voice is
// stopped but stays allocated, while matching one-shots are removed altogether.
void AudioSource::ForgetClip(const AudioClip* gone) {
    if (main_.clip.get() == gone) {
        if (main_.id >= 0) AudioDevice::backend().Stop(main_.id);
        main_.clip.reset();
    }
    std::erase_if(shots_, [&](Voice& v) {
        if (v.clip.get() != gone) return false;
        Drop(v);
        return true;
    });
}

}  // namespace engine

ENGINE_REGISTER_AS(engine::Component, engine::AudioSource, "AudioSource")
