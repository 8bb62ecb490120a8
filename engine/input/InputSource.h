#pragma once
// Where the input state of a frame comes from: the window's devices through SDL, or a script when headless.

#include <bitset>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Everything held at one instant; the input step turns two of them into presses and releases.
struct InputFrame {
    struct Finger {
        int id = 0;
        Vector2 position{0, 0};
    };
    std::bitset<static_cast<size_t>(KeyCode::Count)> keys;
    std::bitset<3> mouseButtons;
    Vector2 mousePosition{0, 0};
    std::vector<Finger> fingers;
    // In units of gravity, device axes; zero on a device without an accelerometer.
    Vector3 acceleration{0, 0, 0};
    bool hasAccelerometer = false;
};

class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(InputFrame& out) = 0;
};

}  // namespace engine
