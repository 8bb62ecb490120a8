#pragma once
// The race configuration: the car hub template and the HUD car marker template that spawning clones.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class Race_Config : public engine::Object {
public:
    static inline engine::Handle<Race_Config> instance;

    engine::Handle<engine::GameObject> carPrefab;
    engine::Handle<engine::GameObject> carHudPrefab;

    void Fields(engine::FieldVisitor& v);
};
