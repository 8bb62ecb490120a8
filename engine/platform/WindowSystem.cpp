/*
 * Answers from the environment and SDL whether a window can be opened and seen, and switches the
 * open one to full screen.
 */
#include "engine/platform/WindowSystem.h"

#include <SDL.h>

#include <cstdlib>

namespace engine::platform {
namespace {

std::string_view Env(const char* name) {
    const char* v = std::getenv(name);
    // A variable that is unset and one set to nothing look the same to callers.
    return v ? v : "";
}

}  // namespace

std::string WindowSystem::WhyNoWindow() {
    if (!Env("SDL_VIDEODRIVER").empty()) return {};
#if defined(__linux__)
    if (Env("DISPLAY").empty() && Env("WAYLAND_DISPLAY").empty())
        return "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
#endif
    return {};
}

std::string WindowSystem::VideoDriver() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
    const char* d = SDL_GetCurrentVideoDriver();
    return d ? d : "";
}

bool WindowSystem::Shows(std::string_view driver) {
    if (driver.empty()) return false;
    if (driver != "offscreen" && driver != "dummy") return true;
    // With SDL_VIDEODRIVER set to "offscreen", the off-screen driver counts as shown but "dummy"
    // does not.
    return Env("SDL_VIDEODRIVER") == driver;
}

bool WindowSystem::SetFullscreen(bool on) {
    // Finds the window through the calling thread's current OpenGL context, so it must be called
    // where that context is current.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    if (!window) return false;
    return SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

}  // namespace engine::platform
