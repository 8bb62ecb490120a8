// Pictures (PNG and the other forms the image decoder knows).
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::StartOnce();
    engine::Texture2D t(1, 1);
    engine::ImageConversion::LoadImage(t, std::vector<uint8_t>(data, data + size));
    return 0;
}
