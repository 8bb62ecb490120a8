#pragma once
// Whether this machine can show the game's window: a display named in the environment, or a video driver
// asked for by name; and whether the driver SDL chose shows anything to the player.

#include <string>
#include <string_view>

namespace engine::platform {

class WindowSystem {
public:
    // Empty when a window may be tried; otherwise why not, in words for the program's first line.
    static std::string WhyNoWindow();
    // The video driver SDL runs on, or empty while its video is not running.
    static std::string VideoDriver();
    // Whether windows on `driver` are seen: off-screen and dummy drivers draw nowhere, so they count only
    // when asked for by name (SDL_VIDEODRIVER), as tests do.
    static bool Shows(std::string_view driver);
    // Puts the game's open window into full screen at the desktop's size, or back; false when no window
    // is open or the driver refuses.
    static bool SetFullscreen(bool on);
};

}  // namespace engine::platform
