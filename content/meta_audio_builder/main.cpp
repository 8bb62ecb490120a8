// Synthesises the meta game's sounds into the bundle source of "audio - metagame":
//   meta_audio_builder --out <folder>

#include <cstdio>
#include <cstring>
#include <string>

#include "content/meta_audio/MetaAudioContent.h"

int main(int argc, char** argv) {
    std::string out;
    for (int i = 1; i + 1 < argc; i += 2)
        if (!std::strcmp(argv[i], "--out")) out = argv[i + 1];
    if (out.empty()) {
        std::fprintf(stderr, "usage: meta_audio_builder --out <folder>\n");
        return 2;
    }
    std::string error;
    if (!MetaAudioContent::WriteBundleSource(out, error)) {
        std::fprintf(stderr, "meta_audio_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
