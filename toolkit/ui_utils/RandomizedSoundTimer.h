#pragma once
// Plays its audio source's clip once at random intervals between a minimum and a maximum time.

#include <random>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"

class RandomizedSoundTimer : public engine::Component {
public:
    engine::Handle<engine::AudioSource> source;
    float minTime = 8, maxTime = 15;
    float timer = 0;

    void Fields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void RandomizeTimer();
    void PlaySound();

private:
    std::minstd_rand random_{1};
};
