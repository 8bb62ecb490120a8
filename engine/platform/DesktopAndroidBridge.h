#pragma once
// The Android bridge on a desktop: bars and vibration become "Android: ..." log lines, work for the
// interface thread runs at the end of the frame, and storage figures come from the persistent data
// folder's file system.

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

    // Runs the posted work, in order; the end of each frame calls it.
    void RunPosted();
    size_t pendingCount() const { return posted_.size(); }

private:
    int apiLevel_ = 34;
    std::vector<std::function<void()>> posted_;
};

}  // namespace engine::platform
