#pragma once
// Holds a windowed game to the settings' target frame rate: after each frame it sleeps away what is left of
// the frame's share of a second. Headless runs are not paced: the virtual clock runs as fast as it can.

#include <chrono>

class FramePacer {
public:
    // Waits until 1/fps after the previous frame began; no wait for a rate of 0 or less, and none either
    // when the frame already took longer (the next frame is then measured from now, so a slow frame
    // does not make the following ones run fast to catch up).
    void Wait(int fps);

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point frameStart_ = Clock::now();
};
