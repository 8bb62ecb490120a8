#pragma once
// Where the game shows itself: a window where a display exists (or SDL's video driver is named), else
// headless on the null renderer. The program's first line says which, and why headless when it is.

#include <string>

#include "apps/zorvanti/GameOptions.h"

struct GameDisplay {
    bool windowed = false;
    // Why there is no window: empty when windowed or when headless was asked for.
    std::string whyHeadless;

    // Opens the window on a running engine as the options ask, or starts the null renderer.
    static GameDisplay Open(const GameOptions& options);
    // "zorvanti <version>: in a window (video driver x)", "…: headless", "…: headless, no window could be
    // opened: <why>".
    std::string FirstLine() const;
};
