#pragma once
// The game's command line: headless or in a window, how many frames, where the data and content live.

#include <optional>
#include <string>

struct GameOptions {
    bool window = false;
    int frames = 600;
    bool framesGiven = false;
    std::string dataDir;
    std::string contentDir;
    // The content server the boot fetches its manifest from; empty: the boot scene's own setting.
    std::string contentServer;
    // --test-quit-at FRAME escape|close: for tests of the windowed game, at that frame the program puts an
    // Escape press (or a window close) into the window's event queue and so ends as a player would end it.
    enum class TestQuit { None, Escape, Close };
    TestQuit testQuit = TestQuit::None;
    int testQuitFrame = 0;

    // None (and a message on standard error) when the arguments are not understood.
    static std::optional<GameOptions> Parse(int argc, char** argv);
};
