#pragma once
// An effect graph played as a particle system: each Play fires the particle system on its object afresh
// (its bursts at the start of the cycle go off again), Stop lets the live particles fade.

#include "engine/core/Component.h"

namespace engine {

class ParticleSystem;

class VisualEffect : public Component {
public:
    // The system it plays; the particle system on its own object when none is set.
    Handle<ParticleSystem> particles;

    void Play();
    void Stop();
    // Times Play has fired the effect.
    int playCount() const { return playCount_; }
    bool isPlaying() const;

    void Fields(FieldVisitor& v) override;

private:
    ParticleSystem* System() const;
    int playCount_ = 0;
};

}  // namespace engine
