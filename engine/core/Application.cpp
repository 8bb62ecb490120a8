/*
 * Holds process-wide settings in one static record that the accessors read and write. The data
 * folder is worked out from the environment when first asked for, and quitting is just a flag for
 * others to poll. Nothing here takes a lock.
 */
#include "engine/core/Application.h"

#include <unistd.h>

#include <cstdlib>

#include "engine/core/BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/UrlOpener.h"

namespace engine {
namespace {
struct AppState {
    std::string company = "Kestrix Games";
    std::string product = "Zorvanti";
    std::string version = build::kVersion;
    std::string identifier = build::kIdentifier;
    std::string persistent;
    std::string streaming;
    int targetFrameRate = -1;
    bool focused = true;
    bool headless = true;
    bool quit = false;
    // Megabytes; 0 means that the machine is asked.
    int memoryOverride = 0;
};
AppState& S() {
    static AppState s;
    return s;
}
std::string DefaultDataPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string base;
    // A variable that is set but empty counts as unset; without a usable HOME either, the base
    // falls under /tmp.
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : "/tmp") + "/.local/share";
    }
    return base + "/" + S().company + "/" + S().product;
}
}  // namespace

const std::string& Application::companyName() { return S().company; }
const std::string& Application::productName() { return S().product; }
const std::string& Application::version() { return S().version; }
const std::string& Application::identifier() { return S().identifier; }
const std::string& Application::persistentDataPath() {
    // Worked out once and kept, so later changes to the environment have no effect. Setting an
    // empty path brings the default back on the next read. The reference returned is to the stored
    // string, so it shows later changes.
    if (S().persistent.empty()) S().persistent = DefaultDataPath();
    return S().persistent;
}
void Application::SetPersistentDataPath(std::string path) { S().persistent = std::move(path); }
const std::string& Application::streamingAssetsPath() { return S().streaming; }
void Application::SetStreamingAssetsPath(std::string path) { S().streaming = std::move(path); }
int Application::targetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::isEditor() { return false; }
bool Application::isFocused() { return S().focused; }
void Application::SetFocused(bool focused) { S().focused = focused; }
bool Application::headless() { return S().headless; }
void Application::SetHeadless(bool headless) { S().headless = headless; }
// Returns at once; the flag stays up until ClearQuit, which Engine::Init also calls.
void Application::Quit() { S().quit = true; }
bool Application::quitRequested() { return S().quit; }
void Application::ClearQuit() { S().quit = false; }
void Application::OpenURL(const std::string& url) {
    Log::Info("open URL: " + url);
    // A headless run has no desktop to show the page on: the log line is all it does.
    if (!headless()) UrlOpener::Open(url);
}
// Negative values are stored as 0, which removes the override.
void Application::SetSystemMemorySizeOverride(int megabytes) { S().memoryOverride = megabytes > 0 ? megabytes : 0; }
int Application::systemMemorySize() {
    if (S().memoryOverride > 0) return S().memoryOverride;
    long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
    // Widened before multiplying, then shifted from bytes to megabytes: 2097152 pages of 4096
    // bytes give 8192. If sysconf fails with -1 the result is 0.
    return pages > 0 && size > 0 ? static_cast<int>((static_cast<long long>(pages) * size) >> 20) : 0;
}

}  // namespace engine
