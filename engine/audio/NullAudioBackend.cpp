/*
 * Simulates voices by bookkeeping alone: a voice is an index into voices_, and its entry holds the
 * clip, length, offset and parameters. Start sets a voice playing, Advance moves its offset and
 * decides when it loops or stops, and the other voice calls change or read that state. Calls on an
 * index that is out of range or not in use are ignored, or answered with Stopped, 0 or null.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {

// The pointer leads into voices_, so it must not be kept across CreateVoice, which may grow the
// vector.
NullAudioBackend::Voice* NullAudioBackend::At(int voice) {
    if (voice < 0 || voice >= static_cast<int>(voices_.size()) || !voices_[voice].used) return nullptr;
    return &voices_[voice];
}

const NullAudioBackend::Voice* NullAudioBackend::Find(int voice) const {
    return const_cast<NullAudioBackend*>(this)->At(voice);
}

int NullAudioBackend::CreateVoice() {
    // Freed slots are reused first, so an old id can come to name a new voice; callers must forget
    // an id once they destroy it.
    for (size_t i = 0; i < voices_.size(); ++i)
        if (!voices_[i].used) {
            voices_[i] = Voice{.used = true};
            return static_cast<int>(i);
        }
    voices_.push_back(Voice{.used = true});
    return static_cast<int>(voices_.size() - 1);
}

void NullAudioBackend::DestroyVoice(int voice) {
    if (Voice* v = At(voice)) *v = Voice{};
}

void NullAudioBackend::Start(int voice, const AudioClip& clip, float offset) {
    Voice* v = At(voice);
    if (!v) return;
    v->clip = Handle<AudioClip>(const_cast<AudioClip*>(&clip));
    v->length = clip.length();
    v->offset = offset >= 0 && offset < v->length ? offset : 0;
    // A clip of no length never plays, though its start is still recorded.
    v->state = v->length > 0 ? VoiceState::Playing : VoiceState::Stopped;
    // Records the parameters as last set, so SetParams has to come before Start to show up here.
    if (recording) played.push_back({voice, clip.name(), v->offset, v->params});
}

int NullAudioBackend::PlayingCount() const {
    int n = 0;
    for (const Voice& v : voices_) n += v.used && v.state == VoiceState::Playing;
    return n;
}

void NullAudioBackend::Pause(int voice) {
    if (Voice* v = At(voice); v && v->state == VoiceState::Playing) v->state = VoiceState::Paused;
}

void NullAudioBackend::Resume(int voice) {
    if (Voice* v = At(voice); v && v->state == VoiceState::Paused) v->state = VoiceState::Playing;
}

void NullAudioBackend::Stop(int voice) {
    if (Voice* v = At(voice)) v->state = VoiceState::Stopped, v->offset = 0;
}

void NullAudioBackend::SetParams(int voice, const VoiceParams& params) {
    if (Voice* v = At(voice)) v->params = params;
}

VoiceState NullAudioBackend::State(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->state : VoiceState::Stopped;
}

float NullAudioBackend::Offset(int voice) const {
    const Voice* v = Find(voice);
    return v ? v->offset : 0;
}

void NullAudioBackend::SetOffset(int voice, float seconds) {
    Voice* v = At(voice);
    if (v && v->state != VoiceState::Stopped && seconds >= 0 && seconds < v->length) v->offset = seconds;
}

void NullAudioBackend::SetListener(const Vector3& position, const Vector3&, const Vector3&, const Vector3&) {
    listener_ = position;
}

// Playing voices move on by the frame's time times their pitch; a voice that runs off its clip's end
// wraps when it loops and stops otherwise.
void NullAudioBackend::Advance(float seconds) {
    for (Voice& v : voices_) {
        if (!v.used || v.state != VoiceState::Playing) continue;
        v.offset += seconds * v.params.pitch;
        if (v.offset < v.length) continue;
        // Wrapping keeps the excess: in a 2 second loop, 1.9 plus 0.3 gives 2.2 and lands on 0.2.
        if (v.params.loop && v.length > 0)
            v.offset = std::fmod(v.offset, v.length);
        else
            v.state = VoiceState::Stopped, v.offset = 0;
    }
}

void NullAudioBackend::ReleaseClip(const AudioClip& clip) {
    for (Voice& v : voices_)
        if (v.used && v.clip.get() == &clip) v.state = VoiceState::Stopped, v.offset = 0, v.clip.reset();
}

}  // namespace engine
