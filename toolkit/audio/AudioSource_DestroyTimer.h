#pragma once
// Destroys its object once its time is up, in game time: how a one-off world sound cleans up after itself.

#include "engine/core/Component.h"

class AudioSource_DestroyTimer : public engine::Component {
public:
    float secondsLeft = 0;
    void Update() override;
};
