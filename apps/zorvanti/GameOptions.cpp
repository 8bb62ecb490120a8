#include "apps/zorvanti/GameOptions.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

std::optional<GameOptions> GameOptions::Parse(int argc, char** argv) {
    GameOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--window") {
            o.window = true;
        } else if (a == "--headless") {
            o.window = false;
        } else if (a == "--frames") {
            const char* v = value();
            if (!v || (o.frames = std::atoi(v)) <= 0) return std::fprintf(stderr, "--frames needs a positive count\n"), std::nullopt;
            o.framesGiven = true;
        } else if (a == "--data-dir") {
            const char* v = value();
            if (!v) return std::fprintf(stderr, "--data-dir needs a folder\n"), std::nullopt;
            o.dataDir = v;
        } else if (a == "--content-dir") {
            const char* v = value();
            if (!v) return std::fprintf(stderr, "--content-dir needs a folder\n"), std::nullopt;
            o.contentDir = v;
        } else if (a == "--content-server") {
            const char* v = value();
            if (!v) return std::fprintf(stderr, "--content-server needs an address\n"), std::nullopt;
            o.contentServer = v;
        } else if (a == "--test-quit-at") {
            const char* frame = value();
            const char* what = value();
            const std::string_view w = what ? what : "";
            if (!frame || (o.testQuitFrame = std::atoi(frame)) <= 0 || (w != "escape" && w != "close"))
                return std::fprintf(stderr, "--test-quit-at needs a positive frame and escape or close\n"), std::nullopt;
            o.testQuit = w == "escape" ? TestQuit::Escape : TestQuit::Close;
        } else {
            std::fprintf(stderr,
                         "usage: zorvanti [--headless|--window] [--frames N] [--data-dir DIR] [--content-dir DIR]\n"
                         "                [--content-server URL] [--test-quit-at FRAME escape|close]\n");
            return std::nullopt;
        }
    }
    return o;
}
