#pragma once
// Drives a physics car without a race: installs its own input record every frame and runs the car's
// per-frame step, the way the race layer would.

#include "car/gameplay/CarGameplay_Controller.h"
#include "car/gameplay/GameplayCar_Inputs.h"
#include "engine/core/Component.h"

class TestCarDriver : public engine::Component {
public:
    engine::Handle<CarGameplay_Controller> car;
    GameplayCar_Inputs inputs;

    void Update() override;
    void Fields(engine::FieldVisitor& v) override { v("car", car); }
};
