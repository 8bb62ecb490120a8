// Writes the race HUD's bundle source for the content builder:
//   hud_builder --out <folder>
// writes <out>/race-hud/ with the template "Race.HUD".

#include <cstdio>
#include <cstring>
#include <string>

#include "content/race_hud/RaceHudContent.h"

int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--out")) out = argv[i + 1];
    if (out.empty()) {
        std::fprintf(stderr, "usage: hud_builder --out <folder>\n");
        return 2;
    }
    std::string error;
    if (!RaceHudContent::WriteBundleSource(out, error)) {
        std::fprintf(stderr, "hud_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
