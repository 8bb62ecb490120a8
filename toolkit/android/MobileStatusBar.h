#pragma once
// Shows Android's status bar again and colours the status and navigation bars; the window work is posted
// to Android's interface thread and not awaited.

#include <functional>

#include "engine/core/Math.h"

class MobileStatusBar {
public:
    static constexpr int MinStatusBarColorApi = 21;
    static constexpr int MinNavigationBarColorApi = 21;
    static constexpr int SYSTEM_UI_FLAG_LAYOUT_FULLSCREEN = 1024;

    static void ShowStatusBar();
    static void StatusBarColor(const engine::Color& color);
    static void NavigationBarColor(const engine::Color& color);
    static void RunOnUiThread(std::function<void()> callback);
    static int Return_ApiLevel();
    static int Return_ConvertColorToAndroidColor(const engine::Color& color);
};
