/*
 * Plays the phone's services on a desktop. Window and vibration calls only write log lines, while
 * storage, identifier and consent are answered from the persistent data folder. Posted work waits
 * in a queue that RunPosted empties when the engine's end-of-frame event fires; the bridge hooks
 * itself to that event on posting and unhooks in its destructor.
 */
#include "engine/platform/DesktopAndroidBridge.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AdvertisingIdFile.h"
#include "engine/platform/ConsentStore.h"

namespace engine::platform {
namespace {
// Alpha comes first: -16777216 prints as "#FF000000". The cast is there because %X takes an
// unsigned value.
std::string Hex(int32_t argb) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%08X", static_cast<uint32_t>(argb));
    return buf;
}
}  // namespace

// Without this the event would keep a pointer to a destroyed bridge.
DesktopAndroidBridge::~DesktopAndroidBridge() { Engine::endOfFrame().Remove(this, &DesktopAndroidBridge::RunPosted); }

void DesktopAndroidBridge::RunOnUiThread(std::function<void()> work) {
    // An empty function would throw when RunPosted called it.
    if (!work) return;
    posted_.push_back(std::move(work));
    // Connected at most once: removing first keeps a single copy however often work is posted.
    Engine::endOfFrame().Remove(this, &DesktopAndroidBridge::RunPosted);
    Engine::endOfFrame().Add(this, &DesktopAndroidBridge::RunPosted);
}

void DesktopAndroidBridge::RunPosted() {
    std::vector<std::function<void()>> work;
    // The queue is swapped out first because work may post more work: that lands in the fresh
    // posted_ and waits for a later call, instead of growing the vector being walked.
    work.swap(posted_);
    for (auto& w : work) w();
}

void DesktopAndroidBridge::ClearWindowFlags(int flags) { Log::Info("Android: window clearFlags(" + std::to_string(flags) + ")"); }
void DesktopAndroidBridge::SetStatusBarColor(int32_t argb) { Log::Info("Android: window setStatusBarColor(" + Hex(argb) + ")"); }
void DesktopAndroidBridge::SetNavigationBarColor(int32_t argb) {
    Log::Info("Android: window setNavigationBarColor(" + Hex(argb) + ")");
}

void DesktopAndroidBridge::VibrateDefault() { Log::Info("Android: vibrate default"); }
void DesktopAndroidBridge::Vibrate(int64_t ms) { Log::Info("Android: vibrate(" + std::to_string(ms) + ")"); }
void DesktopAndroidBridge::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
    std::string list;
    // The separator is chosen before the append, so the pattern {0, 100, 50} with repeat -1 logs
    // "vibrate([0, 100, 50], -1)".
    for (int64_t p : pattern) list += (list.empty() ? "" : ", ") + std::to_string(p);
    Log::Info("Android: vibrate([" + list + "], " + std::to_string(repeat) + ")");
}
void DesktopAndroidBridge::CancelVibration() { Log::Info("Android: vibrator cancel"); }

StorageStats DesktopAndroidBridge::Storage() const {
    // With an error code, space() reports failure here instead of throwing; the caller then gets
    // all zeros.
    std::error_code ec;
    auto space = std::filesystem::space(Application::persistentDataPath(), ec);
    if (ec) {
        Log::Warning("Android: storage statistics unavailable: " + ec.message());
        return {};
    }
    return {space.capacity, space.free, space.available};
}

std::string DesktopAndroidBridge::AdvertisingId() {
    if (!idReadable_) return {};
    // Nothing is cached: the file is read on each call, so deleting it takes effect at the next
    // one.
    return AdvertisingIdFile::ReadOrCreate(Application::persistentDataPath() + "/" + kAdvertisingIdFile);
}

std::string DesktopAndroidBridge::ConsentBits() {
    if (consentFails_) throw std::runtime_error("Android: the consent plug-in call failed");
    // With no stored consent this is the default record's empty string.
    return ConsentStore::Read().bits;
}

}  // namespace engine::platform
