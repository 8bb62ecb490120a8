#pragma once
// The short wait that long asynchronous steps use to let a frame pass.

#include "engine/core/Task.h"

class AsyncTools {
public:
    // Completes after 0, 1 or 2 ms depending on the target frame rate; at once when the target is -1.
    static engine::Task<void> WaitToNextFrame();
    // The delay WaitToNextFrame waits for a given target frame rate.
    static int Return_DelayMilliseconds(int targetFrameRate);
};
