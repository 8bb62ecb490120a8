#pragma once
// For tests of the windowed game: at a given frame it puts an Escape press (or a window close) into the
// window's event queue, as the player would, so that a run under test ends by itself.

#include "engine/core/Component.h"

class QuitControls : public engine::Component {
public:
    enum class Injected { None, Escape, Close };
    // Frame (counted from this component's first) at which `injected` enters the event queue.
    Injected injected = Injected::None;
    int injectAtFrame = 0;

    void Update() override;

private:
    int frames_ = 0;
};
