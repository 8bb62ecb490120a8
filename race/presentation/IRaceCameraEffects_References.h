#pragma once
// The lens effects' scene object: plays all seven particle systems for the warm-up, and stops them after,
// leaving the weather that the race has on.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class IRaceCameraEffects_References : public engine::Component {
public:
    static inline engine::Handle<IRaceCameraEffects_References> instance;

    virtual void TestOn() = 0;
    virtual void TestOff(bool rain, bool snow, bool fog) = 0;
};
