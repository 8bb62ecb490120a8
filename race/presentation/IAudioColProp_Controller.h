#pragma once
// The sound side of a knock-down prop as the race sees it: played when a car knocks the prop. The race
// presentation's prop sound derives from it, so the race wires props without depending on the presentation.
#include "engine/core/Component.h"

class IAudioColProp_Controller : public engine::Component {
public:
    virtual void PlaySFX() = 0;
};
