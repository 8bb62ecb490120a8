// The content server's boot files and the bundle manifests: both readers get every input.
#include "engine/bundles/AssetBundleManifest.h"
#include "fuzz/support/FuzzSupport.h"
#include "toolkit/assetbundles/ServerBoot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::StartOnce();
    std::string error;
    ServerBoot::FromText(fuzz_support::Text(data, size), error);
    engine::AssetBundleManifest::Parse("fuzz", fuzz_support::Text(data, size), error);
    return 0;
}
