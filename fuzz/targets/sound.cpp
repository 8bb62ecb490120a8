// Sound files (WAV and OGG Vorbis).
#include "engine/audio/AudioFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::AudioFile::Decode({data, size});
    return 0;
}
