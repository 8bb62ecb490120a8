#pragma once
// The car audio's configuration as the race reads it: the pooled sound rig's template (the spawner takes
// one per car, the race pool keeps nine). The presentation publishes its configuration here when it loads.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class IRaceAudioCar_Config : public engine::Object {
public:
    static inline engine::Handle<IRaceAudioCar_Config> instance;

    // Carries an `IRaceAudioCar_Controller`.
    engine::Handle<engine::GameObject> audioCarPrefab;
};
