#pragma once
// A headless engine with the game's built bundles: the object pool's container, the car catalogue of the
// bundle "car - data" published with its colour lookup for the car displays, and helpers that run frames
// until a task or a condition is done.

#include <functional>
#include <memory>

#include "engine/core/Task.h"
#include "tests/support/TestSupport.h"

namespace displays_test {

class DisplayTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs frames until the task completes (at most `frames`); false when it did not.
    static bool RunUntil(const engine::Task<void>& task, int frames = 600);
    static bool RunUntil(const std::function<bool()>& done, int frames = 600);
    static void RunFrames(int frames);
};

}  // namespace displays_test
