#pragma once
// The game's command line: in a window or headless (by default a window wherever a display exists), the
// window's size and full screen, how many frames, the automatic main road and its screenshots, where the
// data and content live.

#include <optional>
#include <string>

struct GameOptions {
    enum class Display { Auto, Window, Headless };
    Display display = Display::Auto;
    bool fullscreen = false;
    int width = 1280, height = 720;
    // Frames to run; headless without a road to play the boot runs this many, in a window it is endless
    // unless given.
    int frames = 600;
    bool framesGiven = false;
    // --autoplay N: N races of the main road played through the screens' own controls.
    int autoplay = 0;
    // --screenshots DIR: a PNG of each screen the road shows (in a window).
    std::string screenshotsDir;
    // --memory-check: the memory after each race of the road, and a failure when the last race's resident
    // size is more than 5 % above the fifth's.
    bool memoryCheck = false;
    // --menu demo: the stand-alone menu with its demo track select instead of the meta game.
    bool demoMenu = false;
    // --tilt: the arrow keys tilt an emulated accelerometer instead of pressing the steering buttons.
    bool tilt = false;
    std::string dataDir;
    std::string contentDir;
    // The content server the boot fetches its manifest from; empty: the boot scene's own setting.
    std::string contentServer;
    // --test-quit-at FRAME escape|close: for tests of the windowed game, at that frame the program puts an
    // Escape press (or a window close) into the window's event queue and so ends as a player would end it.
    enum class TestQuit { None, Escape, Close };
    TestQuit testQuit = TestQuit::None;
    int testQuitFrame = 0;

    bool wantsWindow() const { return display != Display::Headless; }

    // None (and a message on standard error) when the arguments are not understood.
    static std::optional<GameOptions> Parse(int argc, char** argv);
    static const char* Usage();
};
