// Synthesises the race's sounds into bundle sources for the content builder:
//   race_audio_builder --out <folder>
// writes one folder per sound bundle ("audio - car - general", "audio - engine - <type>", "audio - race",
// "audio - race - bgm <n>", "audio - world", "audio - ambience").

#include <cstdio>
#include <cstring>
#include <string>

#include "content/race_audio/RaceAudioBundleSources.h"

int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--out")) out = argv[i + 1];
    if (out.empty()) {
        std::fprintf(stderr, "usage: race_audio_builder --out <folder>\n");
        return 2;
    }
    std::string error;
    if (!RaceAudioBundleSources::Write(out, error)) {
        std::fprintf(stderr, "race_audio_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
