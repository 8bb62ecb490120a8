/*
 * Backs the shared test helpers: captured log lines, shell commands, scratch folders, fixture
 * files and allocation sizes. A log capture installs itself as the log sink and puts the previous
 * one back when destroyed, so nested captures have to end in reverse order. The allocation watch
 * goes through process-wide atomics that a sanitizer hook updates, so watches alive together share
 * one maximum. The engine fixture creates its data folder before starting the engine on it, and
 * shuts the engine down before deleting the folder.
 */
#include "tests/support/TestSupport.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime calls these on every allocation and release; not every compiler ships
// the header that declares it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*)(const volatile void*, size_t),
                                                         void (*)(const volatile void*));
#define GAME_ALLOCATION_HOOKS 1
#endif

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace testing_support {

LogCapture::LogCapture() {
    // The sink keeps `this`, so the capture must stay at one address until its destructor swaps
    // the sink out.
    previous_ = engine::Log::SetSink([this](engine::LogLevel l, std::string_view t) {
        lines_.push_back({l, std::string(t)});
    });
}
LogCapture::~LogCapture() {
    engine::Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(const std::string& text) const {
    return Count(text) > 0;
}
int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (auto& l : lines_)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}

std::pair<std::string, int> RunShell(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {"", -1};
    char buf[4096];
    size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
    // This is the wait status from pclose, not the bare exit code: on Linux a command that exits
    // with 3 gives 768.
    return {out, pclose(pipe)};
}

std::string ShellQuote(const std::string& text) {
    std::string out = "'";
    // Nothing can be escaped inside single quotes, so a quote closes the word, adds an escaped
    // quote and opens it again: it's becomes 'it'\''s'.
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string MakeScratchDir(const std::string& label) {
    namespace fs = std::filesystem;
    // Seeded once per process; the random suffix keeps two folders with the same label apart.
    static std::mt19937_64 rng(std::random_device{}());
    fs::path base = fs::temp_directory_path() / "zorvanti-tests";
    fs::path dir = base / (label + "-" + std::to_string(rng()));
    fs::create_directories(dir);
    return dir.string();
}

std::string ReadHostileInput(const std::string& name) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    std::string path = std::string(root ? root : ".") + "/tests/fixtures/hostile-inputs/" + name;
    std::ifstream in(path, std::ios::binary);
    // This does not stop the test: with the file missing, the caller goes on with an empty string.
    EXPECT_TRUE(in) << "missing fixture " << path;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

namespace {
std::atomic<int> watches{0};
std::atomic<size_t> largestBlock{0};
#if GAME_ALLOCATION_HOOKS
void OnAllocate(const volatile void*, size_t size) {
    if (watches.load(std::memory_order_relaxed) == 0) return;
    size_t seen = largestBlock.load(std::memory_order_relaxed);
    // A failed exchange reloads `seen`, so the loop ends once this size is stored or another
    // thread has stored one at least as large. With 100 stored, a block of 300 replaces it and one
    // of 50 skips the loop. The hook runs inside the allocator and therefore must not allocate.
    while (size > seen && !largestBlock.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {
    }
}
void OnFree(const volatile void*) {}
#endif
}  // namespace

AllocationWatch::AllocationWatch() {
#if GAME_ALLOCATION_HOOKS
    // Hooks cannot be removed once installed: one pair serves every watch of the process.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(&OnAllocate, &OnFree) != 0;
    EXPECT_TRUE(installed);
#endif
    largestBlock = 0;
    ++watches;
}
AllocationWatch::~AllocationWatch() { --watches; }
bool AllocationWatch::available() {
#if GAME_ALLOCATION_HOOKS
    return true;
#else
    return false;
#endif
}
size_t AllocationWatch::largest() const { return largestBlock.load(); }

void EngineTest::SetUp() {
    dataDir = MakeScratchDir("data");
    engine::EngineOptions o;
    o.persistentDataPath = dataDir;
    engine::Engine::Init(o);
}

void EngineTest::TearDown() {
    engine::Engine::Shutdown();
    std::error_code ec;
    // With an error code the removal does not throw, so a folder that cannot be deleted does not
    // fail the test.
    std::filesystem::remove_all(dataDir, ec);
}

}  // namespace testing_support
