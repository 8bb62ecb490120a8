#include "engine/platform/ScreenSleep.h"

#include <SDL.h>

namespace engine::platform {

void ScreenSleep::SetTimeout(int timeout) {
    timeout_ = timeout == NeverSleep ? NeverSleep : SystemSetting;
    // Without a running video driver there is no screen to keep awake; the value waits for one.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (timeout_ == NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine::platform
