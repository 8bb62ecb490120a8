#include <SDL.h>

#include "engine/ui/Display.h"
#include "engine/ui/PointerSource.h"

namespace engine::ui {

void SdlPointerSource::Poll(std::vector<PointerSample>& out) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    float w = float(Display::width()), h = float(Display::height());
    bool touching = false;
    for (int d = 0; d < SDL_GetNumTouchDevices(); ++d) {
        SDL_TouchID device = SDL_GetTouchDevice(d);
        for (int f = 0; f < SDL_GetNumTouchFingers(device); ++f) {
            SDL_Finger* finger = SDL_GetTouchFinger(device, f);
            if (!finger) continue;
            touching = true;
            // Finger ids are small counters on phones; keep them clear of the mouse's id.
            int id = static_cast<int>(finger->id & 0x3fffffff);
            out.push_back({id, {finger->x * w, (1 - finger->y) * h}, true});
        }
    }
    if (touching) return;  // SDL also reports touches as mouse presses
    SDL_Window* window = SDL_GetMouseFocus();
    if (!window) return;
    int ww = 0, wh = 0, x = 0, y = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    Uint32 buttons = SDL_GetMouseState(&x, &y);
    if (ww <= 0 || wh <= 0) return;
    out.push_back({kMouseId, {x * w / ww, (wh - y) * h / wh}, (buttons & SDL_BUTTON_LMASK) != 0});
}

}  // namespace engine::ui
