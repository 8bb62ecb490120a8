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

    // None (and a message on standard error) when the arguments are not understood.
    static std::optional<GameOptions> Parse(int argc, char** argv);
};
