#include "tests/support/TestSupport.h"

#include <filesystem>
#include <random>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace testing_support {

LogCapture::LogCapture() {
    previous_ = engine::Log::SetSink([this](engine::LogLevel l, std::string_view t) { lines_.push_back({l, std::string(t)}); });
}
LogCapture::~LogCapture() { engine::Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }
int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

std::string MakeScratchDir(const std::string& label) {
    namespace fs = std::filesystem;
    static std::mt19937_64 rng(std::random_device{}());
    fs::path base = fs::temp_directory_path() / "zorvanti-tests";
    fs::path dir = base / (label + "-" + std::to_string(rng()));
    fs::create_directories(dir);
    return dir.string();
}

void EngineTest::SetUp() {
    dataDir = MakeScratchDir("data");
    engine::EngineOptions o;
    o.persistentDataPath = dataDir;
    engine::Engine::Init(o);
}

void EngineTest::TearDown() {
    engine::Engine::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
}

}  // namespace testing_support
