#pragma once
// One finger on the screen as the game sees it in a frame: where it is, how far it moved and its phase.

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};  // screen pixels, origin at the lower-left corner
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
    // 1 for a single tap; a finger put down again quickly near where the last one lifted counts on.
    int tapCount = 1;
};

}  // namespace engine
