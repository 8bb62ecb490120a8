// Writes the race HUD's bundle source for the content builder:
//   hud_builder --out <folder> [--worlds <world sources folder>]
// writes <out>/race-hud/ with the template "Race.HUD" (with every world's minimap when given the worlds)
// and the car marker "Race.HUD.Car".

#include <cstdio>
#include <cstring>
#include <string>

#include "content/race_hud/RaceHudContent.h"

int main(int argc, char** argv) {
    std::string out, worlds;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--out")) out = argv[i + 1];
        if (!std::strcmp(argv[i], "--worlds")) worlds = argv[i + 1];
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: hud_builder --out <folder> [--worlds <folder>]\n");
        return 2;
    }
    std::string error;
    if (!RaceHudContent::WriteBundleSource(out, error, worlds)) {
        std::fprintf(stderr, "hud_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
