#pragma once
// What the player's hands are doing this frame: keys, mouse, fingers and the device's tilt, read once per
// frame in the engine's input step from the window (SDL) or, headless, from a scripted source.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    // Wheel notches turned this frame (y away from the player positive).
    static Vector2 mouseScrollDelta();
    // The named axes: "Mouse X" and "Mouse Y", the pointer's movement this frame in pixels × 0.1, and
    // "Mouse ScrollWheel", the wheel's turn × 0.1. Any other name is logged once and reads 0.
    static float GetAxis(std::string_view name);
    // A finger put down within this time and distance of where the last one lifted continues its taps.
    static constexpr float kMultiTapTime = 0.3f;
    static constexpr float kMultiTapDistance = 40;

    // What was typed since the last frame (characters, erasing, caret keys, Enter), for the focused field.
    static const std::vector<TextEdit>& typed();
    // A text field has focus: the window delivers typed characters and a phone shows its keyboard.
    static void SetTextInput(bool active);
    static bool textInputActive();

    // Fingers of this frame, lifted ones included for the frame in which they ended.
    static int touchCount();
    static Touch GetTouch(int index);

    // Device acceleration in units of gravity; zero without an accelerometer.
    static Vector3 acceleration();
    static bool supportsAccelerometer();

    // Replaces where input comes from (the SDL devices by default); takes effect at the next input step.
    static void SetSource(std::unique_ptr<InputSource> source);
    static InputSource* source();
    // Reads the source; run by the engine's input step, callable by hand in tools.
    static void Update();

    // Starts reading on every input step of the running engine; queries do it on first use.
    static void Install();
};

}  // namespace engine
