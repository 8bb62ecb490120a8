/*
 * Sleeps until one frame's share after the stored frame start.
 */
#include "apps/zorvanti/FramePacer.h"

#include <thread>

void FramePacer::Wait(int fps) {
    const Clock::time_point now = Clock::now();
    if (fps <= 0) {
        frameStart_ = now;
        return;
    }
    const auto share = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    const Clock::time_point due = frameStart_ + share;
    if (now >= due) {
        frameStart_ = now;
        return;
    }
    std::this_thread::sleep_until(due);
    // The due time, not the wake-up time, is kept, so late wake-ups do not add up.
    frameStart_ = due;
}
