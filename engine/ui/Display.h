#pragma once
// The screen as the interface sees it: the renderer's screen size in pixels and the safe area that
// cut-outs and rounded corners leave free (the whole screen unless the platform says otherwise).

#include "engine/ui/UiTypes.h"

namespace engine::ui {

class Display {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
    // In pixels, origin at the lower-left corner.
    static Rect safeArea();
    // An empty rectangle restores the whole screen.
    static void SetSafeArea(const Rect& area);
};

}  // namespace engine::ui
