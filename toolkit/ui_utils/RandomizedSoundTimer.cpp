/*
 * Counts a random delay down on the game's clock, and at zero draws the next delay before playing
 * the sound.
 */
#include "toolkit/ui_utils/RandomizedSoundTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

void RandomizedSoundTimer::Fields(engine::FieldVisitor& v) {
    v("minTime", minTime);
    v("maxTime", maxTime);
}

void RandomizedSoundTimer::Start() {
    random_.seed(static_cast<unsigned>(GetInstanceID()) + 1);  // runs repeat for a given scene
    RandomizeTimer();
    source = engine::Handle<engine::AudioSource>(GetComponent<engine::AudioSource>());
}

void RandomizedSoundTimer::RandomizeTimer() {
    float lo = std::min(minTime, maxTime), hi = std::max(minTime, maxTime);
    // The bounds are sorted, so swapped settings still work, and the upper one is nudged up one
    // float step because the distribution excludes it.
    timer = std::uniform_real_distribution<float>(lo, std::nextafter(hi, hi + 1))(random_);
}

void RandomizedSoundTimer::Update() {
    // Idles until Start has drawn a delay.
    if (timer <= 0) return;
    timer -= engine::Time::deltaTime();
    if (timer > 0) return;
    RandomizeTimer();
    PlaySound();
}

void RandomizedSoundTimer::PlaySound() {
    // A missing or disabled source, or one without a clip, skips this sound but not the countdown.
    if (source && source->enabled() && source->clip) source->PlayOneShot(source->clip.get());
}

ENGINE_REGISTER_AS(engine::Component, RandomizedSoundTimer, "RandomizedSoundTimer")
