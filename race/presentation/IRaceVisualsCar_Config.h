#pragma once
// The car visuals' configuration as the spawner reads it: the template of the visual-car part. The
// presentation publishes its configuration here when it loads.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class IRaceVisualsCar_Config : public engine::Object {
public:
    static inline engine::Handle<IRaceVisualsCar_Config> instance;

    // Carries an `IVisualCar_Controller`.
    engine::Handle<engine::GameObject> visualCarPrefab;
};
