#pragma once
// The visual side of a knock-down prop as the race sees it: its effect when a car knocks the prop, and its
// looks put back when the prop is reset. The race presentation's prop visuals derive from it.
#include "engine/core/Component.h"

class IVisualsColProp_Controller : public engine::Component {
public:
    virtual void PlayVFX() = 0;
    virtual void OnReset() = 0;
};
