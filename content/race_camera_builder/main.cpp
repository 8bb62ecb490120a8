// Writes the race camera's bundle sources for the content builder:
//   race_camera_builder --out <folder>
// makes <out>/race-camera/ ("Race.Camera (RCC)") and <out>/race-camera-effects/ ("Race.Camera.Effects").
#include <cstdio>
#include <cstring>
#include <string>

#include "content/race_camera/RaceCameraContent.h"

int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--out")) out = argv[i + 1];
    if (out.empty()) {
        std::fprintf(stderr, "usage: race_camera_builder --out <folder>\n");
        return 2;
    }
    std::string error;
    if (!RaceCameraContent::WriteBundleSources(out, error)) {
        std::fprintf(stderr, "race_camera_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
