#pragma once
// The keyboard in the game's window. In a race the keys press the HUD's own controls (the arrows steer and
// brake, Space fires nitro, C changes the camera, X switches automatic driving, Escape pauses and resumes),
// so the race reads them through the same button queries as touches. In the menus Escape goes back, and
// at the first screen, or before any screen shows, it ends the game; Enter presses the focused control.

#include "engine/core/Component.h"

class GamePointers;

class KeyControls : public engine::Component {
public:
    GamePointers* pointers = nullptr;
    // The arrows tilt the emulated accelerometer instead of pressing the steering buttons.
    bool tiltEmulated = false;

    bool quitByEscape() const { return quitByEscape_; }
    void Update() override;
    void OnDisable() override;

private:
    void Escape();
    void ReleaseAll();
    bool quitByEscape_ = false;
};
