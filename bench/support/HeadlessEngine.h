#pragma once
// The headless engine the race benchmarks run on: persistent data in a fresh folder of the temporary
// folder, streaming assets from the built content (each benchmark target defines GAME_CONTENT_OUT).
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"

namespace bench_support {

// Starts the engine headless and returns the persistent data folder, emptied first.
inline std::string StartHeadlessEngine(const char* folderName) {
    std::string dir = (std::filesystem::temp_directory_path() / folderName).string();
    std::filesystem::remove_all(dir);
    engine::EngineOptions o;
    o.headless = true;
    o.persistentDataPath = dir;
    o.streamingAssetsPath = GAME_CONTENT_OUT;
    engine::Engine::Init(o);
    return dir;
}

}  // namespace bench_support
