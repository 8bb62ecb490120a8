#pragma once
// The screen's post-processing values that the controlled car drives (radial blur by speed, death effect,
// nitro flashes and blur limits). Absent when the world visuals have none.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class IGlobal_PPValuesModify : public engine::Component {
public:
    static inline engine::Handle<IGlobal_PPValuesModify> instance;

    virtual void StepSpeed(int speed) = 0;
    virtual void OnReachFinishLine() = 0;
    virtual void OnCarDeath() = 0;
    virtual void OnNitroActivated(bool on) = 0;
    virtual void OnHeavyNitro(bool on) = 0;
    virtual void OnPlayerCarReachedEnd() = 0;
};
