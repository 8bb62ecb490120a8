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
        } else {
            std::fprintf(stderr,
                         "usage: zorvanti [--headless|--window] [--frames N] [--data-dir DIR] [--content-dir DIR]\n");
            return std::nullopt;
        }
    }
    return o;
}
