#pragma once
// What the game reaches of Android: the window's flags and bar colours (worked on Android's interface
// thread), the vibrator, the storage statistics, the colour packing of the platform, the advertising
// identifier and the consent plug-in's bits. On a desktop the back end writes each call as a log line
// instead, and keeps the identifier and the consent in the persistent data folder.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::platform {

struct StorageStats {
    uint64_t totalBytes = 0;
    uint64_t freeBytes = 0;
    uint64_t availableBytes = 0;
};

class AndroidBridge {
public:
    virtual ~AndroidBridge() = default;

    // The system's "SDK_INT".
    virtual int ApiLevel() const = 0;
    // Posts work to the interface thread and returns at once.
    virtual void RunOnUiThread(std::function<void()> work) = 0;
    // Window calls; only valid on the interface thread.
    virtual void ClearWindowFlags(int flags) = 0;
    virtual void SetStatusBarColor(int32_t argb) = 0;
    virtual void SetNavigationBarColor(int32_t argb) = 0;
    // The platform's packing of 8-bit channels into one colour int.
    virtual int32_t ColorArgb(int alpha, int red, int green, int blue) const;

    // The engine's default short buzz, a buzz of `milliseconds`, a pattern, and cancelling.
    virtual void VibrateDefault() = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    virtual void Vibrate(const std::vector<int64_t>& pattern, int repeat) = 0;
    virtual void CancelVibration() = 0;

    virtual StorageStats Storage() const = 0;

    // The advertising identifier of the device; empty when it cannot be read.
    virtual std::string AdvertisingId() = 0;
    // The consent plug-in's answer: one character per consent purpose, '1' granted; empty when it has
    // none. Throws std::runtime_error when the plug-in call itself fails.
    virtual std::string ConsentBits() = 0;

    // The bridge in use (the desktop one unless another is installed).
    static AndroidBridge& current();
    // Installs a bridge; none restores the desktop one.
    static void SetCurrent(std::unique_ptr<AndroidBridge> bridge);
};

}  // namespace engine::platform
