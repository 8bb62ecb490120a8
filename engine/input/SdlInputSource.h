#pragma once
// The keyboard, mouse, touch screen and accelerometer of the window that has focus, through SDL. Keys,
// buttons and typing are taken from the window's events as they arrive, so a press let go again before
// the next frame is still seen. Reads nothing while SDL's video is not running (headless).

#include <memory>

#include "engine/input/InputSource.h"

struct _SDL_Sensor;
union SDL_Event;

namespace engine {

class SdlInputSource : public InputSource {
public:
    SdlInputSource();
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void Poll(InputFrame& out) override;
    void SetTextInput(bool active) override;

    // The SDL scan code of a key, for the window's key table.
    static int ScanCode(KeyCode key);
    // Puts a key event into the window's event queue as if the player had pressed or let go of the key,
    // and a close request as if the window's close button were pressed (tools and tests). False when
    // the queue does not take it.
    static bool InjectKey(KeyCode key, bool down);
    static bool InjectWindowClose();

private:
    struct Pending;
    static void ReadPointers(InputFrame& out, Pending& p);
    static int Watch(void* self, SDL_Event* event);
    void Record(const SDL_Event& event);
    void StartSensors();

    std::unique_ptr<Pending> pending_;
    _SDL_Sensor* accelerometer_ = nullptr;
    bool sensorsStarted_ = false;
};

}  // namespace engine
