#include "toolkit/android/MobileStatusBar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"

using engine::platform::AndroidBridge;

// The bridge is read at each call rather than kept, so a bridge installed later (tests, a new activity)
// is the one that receives the work.

void MobileStatusBar::RunOnUiThread(std::function<void()> callback) { AndroidBridge::current().RunOnUiThread(std::move(callback)); }

int MobileStatusBar::Return_ApiLevel() { return AndroidBridge::current().ApiLevel(); }

int MobileStatusBar::Return_ConvertColorToAndroidColor(const engine::Color& color) {
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return AndroidBridge::current().ColorArgb(channel(color.a), channel(color.r), channel(color.g), channel(color.b));
}

void MobileStatusBar::ShowStatusBar() {
    RunOnUiThread([] { AndroidBridge::current().ClearWindowFlags(SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN); });
}

namespace {
// Converts now, on the caller's thread, and posts the window call; older systems get a warning instead.
void PostBarColor(const engine::Color& color, void (AndroidBridge::*apply)(int32_t), int minApi, const char* warning) {
    int argb = MobileStatusBar::Return_ConvertColorToAndroidColor(color);
    MobileStatusBar::RunOnUiThread([=] {
        if (MobileStatusBar::Return_ApiLevel() > minApi - 1)
            (AndroidBridge::current().*apply)(argb);
        else
            engine::Log::Warning(warning);
    });
}
}  // namespace

void MobileStatusBar::StatusBarColor(const engine::Color& color) {
    PostBarColor(color, &AndroidBridge::SetStatusBarColor, MinStatusBarColorApi,
                 "Changing the status bar color is not supported on Android API lower than Lollipop.");
}

void MobileStatusBar::NavigationBarColor(const engine::Color& color) {
    PostBarColor(color, &AndroidBridge::SetNavigationBarColor, MinNavigationBarColorApi,
                 "Changing the navigation bar color is not supported on Android API lower than Lollipop.");
}
