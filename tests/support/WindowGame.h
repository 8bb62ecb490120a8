#pragma once
// The whole game in its window on SDL's off-screen driver (the software renderer), with no display or
// compositor to find: started with its data in a scratch folder and run frame by frame until the boot
// grants access; finished after the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "apps/zorvanti/Game.h"
#include "tests/support/TestSupport.h"

namespace testing_support {

class WindowGameTest : public testing::Test {
protected:
    // `scratch` names the scratch folder of the game's data.
    explicit WindowGameTest(std::string scratch) : scratch_(std::move(scratch)) {}

    void SetUp() override {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        GameOptions o;
        o.display = GameOptions::Display::Window;
        o.dataDir = MakeScratchDir(scratch_) + "/data";
        game = std::make_unique<Game>(o);
        ASSERT_TRUE(game->Start());
        ASSERT_TRUE(game->display().windowed) << game->display().whyHeadless;
        ASSERT_TRUE(Frames([this] { return game->booted(); }, 600)) << "the boot did not grant access";
    }
    void TearDown() override {
        if (game) game->Finish();
        game.reset();
        unsetenv("SDL_VIDEODRIVER");
    }

    // Runs the game's frames until `done`, at most `most` of them; whether it was done.
    bool Frames(const std::function<bool()>& done, int most) {
        for (int i = 0; i < most; ++i) {
            if (done()) return true;
            game->Frame();
        }
        return done();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game->Frame();
    }

    std::unique_ptr<Game> game;

private:
    std::string scratch_;
};

}  // namespace testing_support
