#include "engine/ui/Display.h"

namespace engine::ui {
namespace {
struct State {
    int width = 1280, height = 720;
    Rect safeArea;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

int Display::width() { return state().width; }
int Display::height() { return state().height; }
void Display::SetSize(int width, int height) {
    state().width = width > 0 ? width : 1;
    state().height = height > 0 ? height : 1;
}
Rect Display::safeArea() {
    const Rect& a = state().safeArea;
    if (a.width <= 0 || a.height <= 0) return {0, 0, float(width()), float(height())};
    return a;
}
void Display::SetSafeArea(const Rect& area) { state().safeArea = area; }

}  // namespace engine::ui
