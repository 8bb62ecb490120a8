/*
 * Tries to open a window when the options want one, and falls back to the null renderer with the
 * reason kept as text. OpenWindow reports through its string, where empty means success; Open
 * turns that into `windowed` and `whyHeadless`, and FirstLine words the outcome from those two
 * fields. Exactly one renderer is left set up by Open on the window path, because a window driver
 * that shows nothing is shut down before the fallback starts.
 */
#include "apps/zorvanti/GameDisplay.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/WindowSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Display.h"

using engine::platform::WindowSystem;

namespace {

// Empty when the window is open, else why it could not be.
std::string OpenWindow(const GameOptions& options) {
    if (std::string why = WindowSystem::WhyNoWindow(); !why.empty()) return why;
    std::string failure;
    // The sink keeps the last error logged while the renderer starts, to be quoted as the reason.
    // It refers to the local `failure`, so the previous sink must be back in place before this
    // function returns.
    auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Error) failure = text;
    });
    engine::Log::SetEcho(true);
    engine::RenderOptions ro;
    ro.backend = engine::RenderOptions::Backend::OpenGL;
    ro.window = true;
    ro.width = options.width;
    ro.height = options.height;
    const bool opened = engine::RenderSystem::Init(ro);
    engine::Log::SetEcho(false);
    engine::Log::SetSink(previous);
    if (!opened) return "the video driver failed: " + (failure.empty() ? std::string("no reason given") : failure);
    const std::string driver = WindowSystem::VideoDriver();
    // The renderer can start on a driver that puts nothing on a screen; that counts as a failure
    // here, and the run goes headless.
    if (!WindowSystem::Shows(driver)) {
        engine::RenderSystem::Shutdown();
        return "the video driver '" + driver + "' shows no window";
    }
    return {};
}

}  // namespace

GameDisplay GameDisplay::Open(const GameOptions& options) {
    GameDisplay d;
    if (options.wantsWindow()) d.whyHeadless = OpenWindow(options);
    // An empty reason alone is not enough: it is also empty when headless was asked for and no
    // window was tried.
    d.windowed = options.wantsWindow() && d.whyHeadless.empty();
    if (!d.windowed) {
        engine::Application::SetHeadless(true);
        engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
        // With no window to take a size from, the interface is laid out for the size in the
        // options.
        engine::ui::Display::SetSize(options.width, options.height);
        return d;
    }
    if (options.fullscreen && !WindowSystem::SetFullscreen(true))
        engine::Log::Warning("the window could not go full screen; it stays a window");
    // A desktop window has no notch or rounded corners: its safe area is the whole window, whatever size
    // the player gives it.
    engine::ui::Display::SetSafeArea({});
    return d;
}

std::string GameDisplay::FirstLine() const {
    const std::string head = "zorvanti " + engine::Application::version() + ": ";
    if (windowed) return head + "in a window (video driver " + WindowSystem::VideoDriver() + ")";
    if (whyHeadless.empty()) return head + "headless";
    return head + "headless, no window could be opened: " + whyHeadless;
}
