#pragma once
// The whole game in its window on SDL's off-screen driver (the software renderer), with no display or
// compositor to find: started with its data in a scratch folder and run frame by frame until the boot
// grants access; finished after the test.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/zorvanti/Autoplay.h"
#include "apps/zorvanti/ControlSpot.h"
#include "apps/zorvanti/Game.h"
#include "apps/zorvanti/ScreenName.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "meta/menus/MenuBase.h"
#include "meta/menus/MenuBase_Manager.h"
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

    // A pressable control of the screen on top of the menu stack, when that screen is `screen`.
    static engine::GameObject* Control(const std::string& screen, const std::vector<std::string>& words) {
        MenuBase_Manager* menus = MenuBase_Manager::instance.get();
        if (!menus || menus->activeMenus.empty() || !menus->activeMenus.back()) return nullptr;
        MenuBase* top = menus->activeMenus.back().get();
        if (top->menuName != screen) return nullptr;
        return Autoplay::FindControl(top->mainGO ? top->mainGO.get() : top->gameObject(), words);
    }
    // The mouse as SDL's queue carries it, at a screen point (pixels, origin lower left); a motion while
    // the button is held carries it.
    static void Mouse(SDL_EventType type, engine::Vector2 at) {
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(at.x), y = static_cast<int>(engine::Screen::height() - at.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = held ? SDL_BUTTON_LMASK : 0;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.clicks = 1;
            e.button.x = x;
            e.button.y = y;
            held = type == SDL_MOUSEBUTTONDOWN;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // A left click: the pointer moves there, the button goes down, then up.
    void Click(engine::GameObject* control) {
        std::optional<engine::Vector2> at = control_spot::Centre(control->transform());
        ASSERT_TRUE(at);
        Mouse(SDL_MOUSEMOTION, *at);
        Frames(2);
        Mouse(SDL_MOUSEBUTTONDOWN, *at);
        Frames(2);
        Mouse(SDL_MOUSEBUTTONUP, *at);
        Frames(2);
    }
    // The splash's prompt clicked and the consent form, when it comes over the menu, accepted: the main
    // menu, and on it the control named by `words`.
    void ReachTheMainMenu(const std::vector<std::string>& words, engine::GameObject*& found) {
        engine::GameObject* prompt = nullptr;
        ASSERT_TRUE(Frames([&] { return (prompt = Control("Splash", {"tap"})) != nullptr; }, 3000)) << "no splash prompt";
        ASSERT_NO_FATAL_FAILURE(Click(prompt));
        ASSERT_TRUE(Frames([&] {
            if (engine::GameObject* panel = screen_name::ServicePanel()) {
                if (engine::GameObject* accept = Autoplay::FindControl(panel, {"accept", "ok"})) Click(accept);
                return false;
            }
            return (found = Control("MainMenu", words)) != nullptr;
        }, 3000)) << "no main menu with its " << words.front();
    }

    std::unique_ptr<Game> game;
    static inline bool held = false;

private:
    std::string scratch_;
};

}  // namespace testing_support
