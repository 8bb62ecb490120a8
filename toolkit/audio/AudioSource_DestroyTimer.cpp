/*
 * Counts down game time and destroys the object, unless it is already being destroyed.
 */
#include "toolkit/audio/AudioSource_DestroyTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void AudioSource_DestroyTimer::Update() {
    secondsLeft -= engine::Time::deltaTime();
    if (secondsLeft <= 0 && !gameObject()->destroying()) engine::Destroy(gameObject());
}
