// Scene files and templates, built with the game's own components.
#include "engine/core/GameObject.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz_support::StartOnce();
    auto doc = engine::ParseJson(fuzz_support::Text(data, size), "scene file");
    if (!doc) return 0;
    if (doc->is_object() && doc->contains("objects")) {
        engine::SceneFile::Populate(*engine::SceneManager::CreateScene("Fuzz"), *doc);
        engine::SceneManager::UnloadEverything();
    } else {
        engine::SceneFile::ReadTemplate(*doc);
    }
    // Routines of the objects just gone (a prop's reset waits a frame) end now instead of waiting for a frame
    // that never comes.
    engine::TaskScheduler::CancelAll();
    return 0;
}
