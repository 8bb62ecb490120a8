#pragma once
// Where a control of the interface sits on the screen, for presses that the program puts on it.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace control_spot {

// The screen point (pixels, origin lower left) at the centre of the control's rectangle, when the control
// is alive, active and has a rectangle; none otherwise.
std::optional<engine::Vector2> Centre(const engine::Component* control);

}  // namespace control_spot
