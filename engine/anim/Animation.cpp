/*
 * Plays one named clip at a time on its game object: Play picks the clip and applies its first
 * pose at once, then Update moves the time on, fires the clip's events and samples the new pose.
 * The handle tells whether the clip still exists, so it is tested before the raw pointer playing_
 * is followed.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void Animation::Fields(FieldVisitor& v) {
    v("clip", clip_);
    v("clips", clips);
    v("playAutomatically", playAutomatically);
}

void Animation::Start() {
    if (playAutomatically && clip()) Play();
}

void Animation::AddClip(AnimationClip* c) {
    if (c) clips.push_back(Handle<AnimationClip>(c));
}

// The list is searched first; the default clip is the fallback, so it need not be in the list.
AnimationClip* Animation::Find(const std::string& name) const {
    for (const auto& c : clips)
        if (c && c->name() == name) return c.get();
    return clip() && clip()->name() == name ? clip() : nullptr;
}

bool Animation::Play() { return clip() && Play(clip()->name()); }

bool Animation::Play(const std::string& name) {
    AnimationClip* c = Find(name);
    if (!c) return false;
    playingHandle_ = Handle<AnimationClip>(c);
    playing_ = c;
    time_ = 0;
    entered_ = true;
    Sample();
    return true;
}

void Animation::Stop() {
    playing_ = nullptr;
    playingHandle_.reset();
    time_ = 0;
}

bool Animation::IsPlaying(const std::string& name) const { return isPlaying() && playingHandle_ && playing_->name() == name; }

void Animation::Sample() {
    if (!playingHandle_) return;
    float t = time_;
    // Only the sampled time wraps, while time_ keeps growing: at time 5 a loop of length 2 shows
    // the pose at 1. A zero length is left out because fmod by zero gives NaN.
    if (playing_->wrapMode == WrapMode::Loop && playing_->length > 0) t = std::fmod(t, playing_->length);
    playing_->SampleAnimation(*gameObject(), t);
}

void Animation::Advance(float seconds) {
    if (!playingHandle_) {
        playing_ = nullptr;
        return;
    }
    const float from = time_;
    time_ += seconds;
    // The clip's events reach the object's components; one of them may stop this animation, play another
    // clip or remove the object.
    Handle<GameObject> self(gameObject());
    const Handle<AnimationClip> clip = playingHandle_;
    const bool entered = entered_;
    // Cleared before the events fire, so that a Play called from one of them keeps its own mark
    // for the next step.
    entered_ = false;
    clip->FirePlayedEvents(*gameObject(), from, time_, clip->wrapMode == WrapMode::Loop, entered);
    // self is tested first because the other operands read members of this component, which may be
    // gone with its object.
    if (!self || playingHandle_ != clip || !playingHandle_) return;
    Sample();
    // Stopping comes after sampling, so the pose at the end is still applied.
    if (playing_->wrapMode == WrapMode::Once && time_ >= playing_->length) Stop();
}

void Animation::Update() { Advance(Time::deltaTime()); }

ENGINE_REGISTER_AS(engine::Component, Animation, "Animation")

}  // namespace engine
