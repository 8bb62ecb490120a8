/*
 * Hands over the state set by hand on each Poll: held keys, buttons and fingers persist between
 * polls, while taps, typing and scrolling are delivered once and then cleared.
 */
#include "engine/input/ScriptedInputSource.h"

namespace engine {

void ScriptedInputSource::SetMouseButton(int button, bool held) {
    if (button >= 0 && button < static_cast<int>(frame_.mouseButtons.size()))
        frame_.mouseButtons.set(button, held);
}

void ScriptedInputSource::Clear() {
    // Whether the device has an accelerometer outlives Clear; its reading does not.
    const bool accelerometer = frame_.hasAccelerometer;
    frame_ = {};
    frame_.hasAccelerometer = accelerometer;
    fingers_.clear();
    taps_.reset();
    typed_.clear();
    scroll_ = {0, 0};
}

void ScriptedInputSource::Poll(InputFrame& out) {
    out = frame_;
    out.keys |= taps_;
    // Only taps go in here; a key set with SetKey shows as pressed through the difference between
    // frames.
    out.keysPressed = taps_;
    taps_.reset();
    out.typed = std::move(typed_);
    typed_.clear();
    out.mouseScrollDelta = scroll_;
    scroll_ = {0, 0};
    out.fingers.clear();
    for (auto& [id, p] : fingers_) out.fingers.push_back({id, p});
}

}  // namespace engine
