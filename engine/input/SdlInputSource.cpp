#include "engine/input/SdlInputSource.h"

#include <SDL.h>

namespace engine {
namespace {

void ReadKeys(InputFrame& out) {
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    if (!state) return;
    for (size_t k = 1; k < static_cast<size_t>(KeyCode::Count); ++k) {
        const int code = SdlInputSource::ScanCode(static_cast<KeyCode>(k));
        if (code > 0 && code < count && state[code]) out.keys.set(k);
    }
}

void ReadPointers(InputFrame& out) {
    SDL_Window* window = SDL_GetMouseFocus();
    if (!window) window = SDL_GetKeyboardFocus();
    if (!window) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return;
    for (int d = 0; d < SDL_GetNumTouchDevices(); ++d) {
        const SDL_TouchID device = SDL_GetTouchDevice(d);
        for (int f = 0; f < SDL_GetNumTouchFingers(device); ++f) {
            const SDL_Finger* finger = SDL_GetTouchFinger(device, f);
            if (finger)
                out.fingers.push_back(
                    {static_cast<int>(finger->id & 0x3fffffff), {finger->x * w, (1 - finger->y) * h}});
        }
    }
    int x = 0, y = 0;
    const Uint32 buttons = SDL_GetMouseState(&x, &y);
    out.mousePosition = {static_cast<float>(x), static_cast<float>(h - y)};
    out.mouseButtons.set(0, buttons & SDL_BUTTON_LMASK);
    out.mouseButtons.set(1, buttons & SDL_BUTTON_RMASK);
    out.mouseButtons.set(2, buttons & SDL_BUTTON_MMASK);
}

}  // namespace

SdlInputSource::SdlInputSource() = default;

SdlInputSource::~SdlInputSource() {
    if (accelerometer_) SDL_SensorClose(accelerometer_);
    if (sensorsStarted_) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

int SdlInputSource::ScanCode(KeyCode key) {
    const int k = static_cast<int>(key);
    if (key >= KeyCode::A && key <= KeyCode::Z) return SDL_SCANCODE_A + (k - static_cast<int>(KeyCode::A));
    if (key == KeyCode::Alpha0) return SDL_SCANCODE_0;
    if (key >= KeyCode::Alpha1 && key <= KeyCode::Alpha9)
        return SDL_SCANCODE_1 + (k - static_cast<int>(KeyCode::Alpha1));
    switch (key) {
        case KeyCode::Space:
            return SDL_SCANCODE_SPACE;
        case KeyCode::Return:
            return SDL_SCANCODE_RETURN;
        case KeyCode::Escape:
            return SDL_SCANCODE_ESCAPE;
        case KeyCode::Backspace:
            return SDL_SCANCODE_BACKSPACE;
        case KeyCode::Tab:
            return SDL_SCANCODE_TAB;
        case KeyCode::LeftArrow:
            return SDL_SCANCODE_LEFT;
        case KeyCode::RightArrow:
            return SDL_SCANCODE_RIGHT;
        case KeyCode::UpArrow:
            return SDL_SCANCODE_UP;
        case KeyCode::DownArrow:
            return SDL_SCANCODE_DOWN;
        case KeyCode::LeftShift:
            return SDL_SCANCODE_LSHIFT;
        case KeyCode::RightShift:
            return SDL_SCANCODE_RSHIFT;
        case KeyCode::LeftControl:
            return SDL_SCANCODE_LCTRL;
        case KeyCode::RightControl:
            return SDL_SCANCODE_RCTRL;
        default:
            return 0;
    }
}

void SdlInputSource::Poll(InputFrame& out) {
    out = {};
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    ReadKeys(out);
    ReadPointers(out);
    if (!sensorsStarted_) {
        // Looked for once: a desktop has none, a phone keeps its sensor for the whole run.
        sensorsStarted_ = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
        for (int i = 0; sensorsStarted_ && i < SDL_NumSensors() && !accelerometer_; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
    }
    if (!accelerometer_) return;
    SDL_SensorUpdate();
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(accelerometer_, data, 3) != 0) return;
    out.hasAccelerometer = true;
    out.acceleration = Vector3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY;
}

}  // namespace engine
