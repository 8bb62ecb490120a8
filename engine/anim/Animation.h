#pragma once
// Legacy named animations: a list of clips on an object, played by name, one at a time.

#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

class Animation : public Component {
public:
    bool playAutomatically = true;
    std::vector<Handle<AnimationClip>> clips;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    AnimationClip* clip() const { return clip_.get(); }
    void SetClip(AnimationClip* c) { clip_ = Handle<AnimationClip>(c); }
    void AddClip(AnimationClip* c);

    // Plays the default clip, or the clip of that name; false when there is none.
    bool Play();
    bool Play(const std::string& name);
    void Stop();
    bool isPlaying() const { return playing_ != nullptr; }
    bool IsPlaying(const std::string& name) const;
    // Writes the playing clip at its current time without advancing.
    void Sample();
    // Moves the playing clip on, calling the events it passes (those at its start too, on the first advance
    // after `Play`).
    void Advance(float seconds);

private:
    AnimationClip* Find(const std::string& name) const;
    Handle<AnimationClip> clip_;
    AnimationClip* playing_ = nullptr;
    Handle<AnimationClip> playingHandle_;
    float time_ = 0;
    bool entered_ = false;
};

}  // namespace engine
