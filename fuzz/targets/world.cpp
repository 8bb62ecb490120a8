// World sources: read, and when they read, generated into the world's scenes.
#include <variant>

#include "content/worlds/WorldSource.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::StartOnce();
    auto doc = engine::ParseJson(fuzz_support::Text(data, size), "world source");
    if (!doc) return 0;
    auto source = WorldGenerator::ReadSource(*doc);
    if (auto* s = std::get_if<WorldSource>(&source)) WorldGenerator::Generate(*s);
    return 0;
}
