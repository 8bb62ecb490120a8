#pragma once
// The Android bridge on a desktop: bars and vibration become "Android: ..." log lines, work for the
// interface thread runs at the end of the frame, and storage figures come from the persistent data
// folder's file system. The advertising identifier is a random one kept in the data folder (deleting the
// file resets it, as resetting it on a phone does); the consent bits are those of the consent store.

#include <vector>

#include "engine/platform/AndroidBridge.h"

namespace engine::platform {

class DesktopAndroidBridge : public AndroidBridge {
public:
    ~DesktopAndroidBridge() override;
    int ApiLevel() const override { return apiLevel_; }
    // Lets a test play an older phone.
    void SetApiLevel(int level) { apiLevel_ = level; }

    void RunOnUiThread(std::function<void()> work) override;
    void ClearWindowFlags(int flags) override;
    void SetStatusBarColor(int32_t argb) override;
    void SetNavigationBarColor(int32_t argb) override;

    void VibrateDefault() override;
    void Vibrate(int64_t milliseconds) override;
    void Vibrate(const std::vector<int64_t>& pattern, int repeat) override;
    void CancelVibration() override;

    StorageStats Storage() const override;

    std::string AdvertisingId() override;
    std::string ConsentBits() override;
    // Lets a test play a phone whose identifier cannot be read, or whose consent plug-in fails.
    void SetAdvertisingIdReadable(bool readable) { idReadable_ = readable; }
    void SetConsentPluginFails(bool fails) { consentFails_ = fails; }
    static constexpr const char* kAdvertisingIdFile = "advertising_id.txt";

    // Runs the posted work, in order; the end of each frame calls it.
    void RunPosted();
    size_t pendingCount() const { return posted_.size(); }

private:
    int apiLevel_ = 34;
    bool idReadable_ = true;
    bool consentFails_ = false;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine::platform
