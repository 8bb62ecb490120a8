#pragma once
// Input set by hand, for headless runs and tests: keys, mouse, fingers and the device's tilt.

#include <map>

#include "engine/input/InputSource.h"

namespace engine {

class ScriptedInputSource : public InputSource {
public:
    void SetKey(KeyCode key, bool held) { frame_.keys.set(static_cast<size_t>(key), held); }
    // Pressed and let go again before the next input step.
    void Tap(KeyCode key) { taps_.set(static_cast<size_t>(key)); }
    // Typing for the focused text field, read at the next input step.
    void Type(std::string text) { typed_.push_back({TextEdit::Kind::Insert, std::move(text)}); }
    void Edit(TextEdit::Kind kind) { typed_.push_back({kind, {}}); }
    bool textInputActive() const { return textInput_; }
    void SetMouse(Vector2 position) { frame_.mousePosition = position; }
    void SetMouseButton(int button, bool held);
    // Wheel notches turned before the next input step.
    void Scroll(Vector2 notches) { scroll_ += notches; }
    // A finger down (or moved) at `position`; lifting it ends its touch at the next step.
    void SetFinger(int id, Vector2 position) { fingers_[id] = position; }
    void LiftFinger(int id) { fingers_.erase(id); }
    void SetAccelerometer(bool present) { frame_.hasAccelerometer = present; }
    void SetAcceleration(Vector3 g) { frame_.acceleration = g; }
    void Clear();

    void Poll(InputFrame& out) override;
    void SetTextInput(bool active) override { textInput_ = active; }

private:
    InputFrame frame_;
    InputFrame::KeySet taps_;
    std::vector<TextEdit> typed_;
    Vector2 scroll_{0, 0};
    bool textInput_ = false;
    std::map<int, Vector2> fingers_;
};

}  // namespace engine
