/*
 * Sets up the engine inside the initialiser of a static, which the language runs once, on the
 * first call.
 */
#include "fuzz/support/FuzzSupport.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace fuzz_support {

void StartOnce() {
    [[maybe_unused]] static const bool started = [] {
        // Comes before Init so that messages logged during start-up are dropped too.
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        std::error_code ec;
        auto dir = std::filesystem::temp_directory_path(ec) / "zorvanti-fuzz";
        std::filesystem::create_directories(dir, ec);
        engine::EngineOptions o;
        o.persistentDataPath = dir.string();
        engine::Engine::Init(o);
        return true;
    }();
}

}  // namespace fuzz_support
