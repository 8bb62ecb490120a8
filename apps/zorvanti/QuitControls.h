#pragma once
// How the player leaves the windowed game: Escape, or the window's close button (the window layer asks the
// game to quit). For tests it can also put one of the two into the window's event queue at a given frame,
// as the player would, so that a run under test ends by itself.

#include "engine/core/Component.h"

class QuitControls : public engine::Component {
public:
    enum class Injected { None, Escape, Close };
    // Frame (counted from this component's first) at which `injected` enters the event queue.
    Injected injected = Injected::None;
    int injectAtFrame = 0;

    bool quitByEscape() const { return quitByEscape_; }
    void Update() override;

private:
    int frames_ = 0;
    bool quitByEscape_ = false;
};
