#pragma once
// Where the input state of a frame comes from: the window's devices through SDL, or a script when headless.

#include <bitset>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

// One step of typing into a text field, in the order the player typed them between two input steps.
struct TextEdit {
    enum class Kind { Insert, Backspace, Delete, Submit, CaretLeft, CaretRight, CaretHome, CaretEnd };
    Kind kind = Kind::Insert;
    std::string text;  // Insert: the characters typed, UTF-8
    bool operator==(const TextEdit&) const = default;
};

// Everything held at one instant, and what happened since the last read; the input step turns two of
// them into presses and releases.
struct InputFrame {
    struct Finger {
        int id = 0;
        Vector2 position{0, 0};
    };
    using KeySet = std::bitset<static_cast<size_t>(KeyCode::Count)>;
    // Held now, and also any key pressed since the last read even if it was let go again before it:
    // a quick tap between two slow frames still counts as pressed in the next one.
    KeySet keys;
    // Went down since the last read (a new press, also of a key let go and pressed again meanwhile).
    KeySet keysPressed;
    std::bitset<3> mouseButtons;
    std::bitset<3> mouseButtonsPressed;
    Vector2 mousePosition{0, 0};
    // Wheel turns since the last read, in notches (y away from the player positive).
    Vector2 mouseScrollDelta{0, 0};
    std::vector<Finger> fingers;
    // In units of gravity, device axes; zero on a device without an accelerometer.
    Vector3 acceleration{0, 0, 0};
    bool hasAccelerometer = false;
    // What was typed since the last read, for the text field that has focus.
    std::vector<TextEdit> typed;
};

class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(InputFrame& out) = 0;
    // A text field took or lost focus: a phone shows or hides its on-screen keyboard.
    virtual void SetTextInput(bool active) {}
};

}  // namespace engine
