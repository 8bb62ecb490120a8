// Bundle archives: the table, then every asset through the loader its class names.
#include "engine/bundles/AssetBundle.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::StartOnce();
    std::string error;
    if (engine::AssetBundle* b =
            engine::AssetBundle::LoadFromMemory(std::string(fuzz_support::Text(data, size)), "fuzz", &error)) {
        b->LoadAllAssets();
        b->Unload(true);
    }
    return 0;
}
