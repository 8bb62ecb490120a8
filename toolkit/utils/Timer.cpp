/*
 * Adds up frame time, then holds the elapsed time at exactly the duration.
 */
#include "toolkit/utils/Timer.h"

#include "engine/core/Time.h"

void Timer::Step() {
    if (finished) return;
    if (elapsedTime >= duration) {
        finished = true;
        elapsedTime = duration;
        return;
    }
    elapsedTime += engine::Time::deltaTime();
}
