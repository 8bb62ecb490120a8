/*
 * Forwards the screen size to the renderer's Screen and keeps one shared safe area beside it.
 */
#include "engine/ui/Display.h"

#include "engine/render/Screen.h"

namespace engine::ui {
namespace {
struct State {
    Rect safeArea;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

int Display::width() { return Screen::width(); }
int Display::height() { return Screen::height(); }
void Display::SetSize(int width, int height) { Screen::SetSize(width, height); }
Rect Display::safeArea() {
    const Rect& a = state().safeArea;
    // Checked on reading, so the whole-screen fallback follows later size changes.
    if (a.width <= 0 || a.height <= 0) return {0, 0, float(width()), float(height())};
    return a;
}
void Display::SetSafeArea(const Rect& area) { state().safeArea = area; }

}  // namespace engine::ui
