/*
 * The real devices fill the frame first; the arrow keys read from it then move a kept tilt towards
 * -1, 0 or 1, which replaces the frame's acceleration.
 */
#include "apps/zorvanti/TiltInput.h"

#include <algorithm>

#include "engine/core/Time.h"

void TiltInput::Poll(engine::InputFrame& out) {
    devices_->Poll(out);
    auto held = [&out](engine::KeyCode k) { return out.keys.test(static_cast<size_t>(k)); };
    const bool left = held(engine::KeyCode::LeftArrow), right = held(engine::KeyCode::RightArrow);
    // Both arrows together count as none, so the tilt goes back to level.
    const float target = left == right ? 0.0f : left ? -1.0f : 1.0f;
    const float step = kRate * engine::Time::unscaledDeltaTime();
    // A frame of 0.1 seconds moves the tilt by 0.25; min and max stop it at the target instead of
    // past it.
    tilt_ = tilt_ < target ? std::min(target, tilt_ + step) : std::max(target, tilt_ - step);
    out.acceleration = {tilt_, 0, -1};
    out.hasAccelerometer = true;
}
