// glTF models, binary or text, with their embedded pictures.
#include "engine/render/GltfLoader.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::StartOnce();
    engine::GltfLoader::Load(std::vector<uint8_t>(data, data + size), "fuzz");
    return 0;
}
