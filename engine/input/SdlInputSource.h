#pragma once
// The keyboard, mouse, touch screen and accelerometer of the window that has focus, through SDL. Reads
// nothing while SDL's video is not running (headless).

#include "engine/input/InputSource.h"

struct _SDL_Sensor;

namespace engine {

class SdlInputSource : public InputSource {
public:
    SdlInputSource();
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void Poll(InputFrame& out) override;

    // The SDL scan code of a key, for the window's key table.
    static int ScanCode(KeyCode key);

private:
    _SDL_Sensor* accelerometer_ = nullptr;
    bool sensorsStarted_ = false;
};

}  // namespace engine
