#include "engine/input/SdlInputSource.h"

#include <SDL.h>

#include <map>
#include <mutex>
#include <optional>

namespace engine {
namespace {

// Our key for an SDL scan code; 0 (none) for keys the game does not read.
size_t KeyIndex(int scanCode) {
    for (size_t k = 1; k < static_cast<size_t>(KeyCode::Count); ++k)
        if (SdlInputSource::ScanCode(static_cast<KeyCode>(k)) == scanCode) return k;
    return 0;
}

// The left, right and middle buttons as the game numbers them (0, 1, 2); -1 for the others.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// The keys that edit the text of a focused field; repeats of a held key edit again.
bool EditFor(SDL_Scancode code, bool repeat, TextEdit::Kind& kind) {
    switch (code) {
        case SDL_SCANCODE_BACKSPACE:
            kind = TextEdit::Kind::Backspace;
            return true;
        case SDL_SCANCODE_DELETE:
            kind = TextEdit::Kind::Delete;
            return true;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            kind = TextEdit::Kind::Submit;
            return !repeat;
        case SDL_SCANCODE_LEFT:
            kind = TextEdit::Kind::CaretLeft;
            return true;
        case SDL_SCANCODE_RIGHT:
            kind = TextEdit::Kind::CaretRight;
            return true;
        case SDL_SCANCODE_HOME:
            kind = TextEdit::Kind::CaretHome;
            return true;
        case SDL_SCANCODE_END:
            kind = TextEdit::Kind::CaretEnd;
            return true;
        default:
            return false;
    }
}

}  // namespace

// What the window's events said since the last read. SDL may hand events to the watch from its own
// threads (device hot-plugging), hence the lock.
struct SdlInputSource::Pending {
    std::mutex lock;
    InputFrame::KeySet held, pressed;
    std::bitset<3> buttons, buttonsPressed;
    std::vector<TextEdit> typed;
    Vector2 wheel{0, 0};
    bool seeded = false;
    // The fingers down now, as shares of the window from its upper-left corner, and the mouse's last
    // position in window pixels from the same corner, both as the window's events gave them.
    std::map<SDL_FingerID, Vector2> fingers;
    std::optional<Vector2> mouse;
};

// The fingers and the mouse, over the window they are on.
void SdlInputSource::ReadPointers(InputFrame& out, Pending& p) {
    SDL_Window* window = SDL_GetMouseFocus();
    if (!window) window = SDL_GetKeyboardFocus();
    if (!window) window = SDL_GL_GetCurrentWindow();
    if (!window) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (w <= 0 || h <= 0) return;
    std::lock_guard guard(p.lock);
    for (const auto& [id, at] : p.fingers)
        out.fingers.push_back({static_cast<int>(id & 0x3fffffff), {at.x * w, (1 - at.y) * h}});
    Vector2 mouse;
    if (p.mouse) {
        mouse = *p.mouse;
    } else {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        mouse = {static_cast<float>(x), static_cast<float>(y)};
    }
    out.mousePosition = {mouse.x, static_cast<float>(h) - mouse.y};
}

SdlInputSource::SdlInputSource() : pending_(std::make_unique<Pending>()) {}

SdlInputSource::~SdlInputSource() {
    SDL_DelEventWatch(&SdlInputSource::Watch, this);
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

int SdlInputSource::Watch(void* self, SDL_Event* event) {
    switch (event->type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
        case SDL_TEXTINPUT:
            static_cast<SdlInputSource*>(self)->Record(*event);
            break;
        default:
            break;
    }
    return 1;
}

void SdlInputSource::Record(const SDL_Event& e) {
    Pending& p = *pending_;
    std::lock_guard guard(p.lock);
    if (e.type == SDL_TEXTINPUT) {
        p.typed.push_back({TextEdit::Kind::Insert, e.text.text});
    } else if (e.type == SDL_MOUSEWHEEL) {
        const float turn = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        p.wheel += Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)) * turn;
    } else if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
        const bool down = e.type == SDL_KEYDOWN;
        if (const size_t k = KeyIndex(e.key.keysym.scancode)) {
            p.held.set(k, down);
            if (down && !e.key.repeat) p.pressed.set(k);
        }
        TextEdit::Kind kind;
        if (down && EditFor(e.key.keysym.scancode, e.key.repeat != 0, kind)) p.typed.push_back({kind, {}});
    } else if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION) {
        p.fingers[e.tfinger.fingerId] = {e.tfinger.x, e.tfinger.y};
    } else if (e.type == SDL_FINGERUP) {
        p.fingers.erase(e.tfinger.fingerId);
    } else if (e.type == SDL_MOUSEMOTION) {
        p.mouse = Vector2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
    } else if (const int b = ButtonIndex(e.button.button); b >= 0) {
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        p.mouse = Vector2(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
        p.buttons.set(b, down);
        if (down) p.buttonsPressed.set(b);
    }
}

void SdlInputSource::StartSensors() {
    if (sensorsStarted_) return;
    // Looked for once: a desktop has none, a phone keeps its sensor for the whole run.
    sensorsStarted_ = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    for (int i = 0; sensorsStarted_ && i < SDL_NumSensors() && !accelerometer_; ++i)
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer_ = SDL_SensorOpen(i);
}

void SdlInputSource::Poll(InputFrame& out) {
    out = {};
    Pending& p = *pending_;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        // Headless, or the window went away: what it held is let go, and a later one is read afresh.
        std::lock_guard guard(p.lock);
        p.held.reset();
        p.pressed.reset();
        p.buttons.reset();
        p.buttonsPressed.reset();
        p.typed.clear();
        p.wheel = {0, 0};
        p.fingers.clear();
        p.mouse.reset();
        p.seeded = false;
        return;
    }
    // SDL forgets its watches whenever its event loop stops; watching anew each frame keeps a window
    // opened again later heard too (taking the watch off first, so it is there once).
    SDL_DelEventWatch(&SdlInputSource::Watch, this);
    SDL_AddEventWatch(&SdlInputSource::Watch, this);
    {
        std::lock_guard guard(p.lock);
        if (!p.seeded) {
            // Keys and buttons already held when we started listening.
            int count = 0;
            const Uint8* state = SDL_GetKeyboardState(&count);
            for (size_t k = 1; state && k < static_cast<size_t>(KeyCode::Count); ++k) {
                const int code = ScanCode(static_cast<KeyCode>(k));
                if (code > 0 && code < count && state[code]) p.held.set(k);
            }
            const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
            p.buttons.set(0, buttons & SDL_BUTTON_LMASK);
            p.buttons.set(1, buttons & SDL_BUTTON_RMASK);
            p.buttons.set(2, buttons & SDL_BUTTON_MMASK);
            p.seeded = true;
        }
    }
    // The window's latest events reach the watch now, whoever empties the queue later in the frame.
    SDL_PumpEvents();
    {
        std::lock_guard guard(p.lock);
        out.keys = p.held | p.pressed;
        out.keysPressed = p.pressed;
        out.mouseButtons = p.buttons | p.buttonsPressed;
        out.mouseButtonsPressed = p.buttonsPressed;
        out.typed = std::move(p.typed);
        p.typed.clear();
        out.mouseScrollDelta = p.wheel;
        p.wheel = {0, 0};
        p.pressed.reset();
        p.buttonsPressed.reset();
    }
    ReadPointers(out, p);
    StartSensors();
    if (!accelerometer_) return;
    SDL_SensorUpdate();
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(accelerometer_, data, 3) != 0) return;
    out.hasAccelerometer = true;
    out.acceleration = Vector3(data[0], data[1], data[2]) / SDL_STANDARD_GRAVITY;
}

void SdlInputSource::SetTextInput(bool active) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

bool SdlInputSource::InjectKey(KeyCode key, bool down) {
    const int code = ScanCode(key);
    if (code <= 0) return false;
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.timestamp = SDL_GetTicks();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(code);
    e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
    if (SDL_Window* w = SDL_GetKeyboardFocus()) e.key.windowID = SDL_GetWindowID(w);
    return SDL_PushEvent(&e) == 1;
}

bool SdlInputSource::InjectWindowClose() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    e.quit.timestamp = SDL_GetTicks();
    return SDL_PushEvent(&e) == 1;
}

}  // namespace engine
