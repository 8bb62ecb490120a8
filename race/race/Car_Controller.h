#pragma once
// The hub of one race car's parts: the physics-and-race car and, as the race's modules allow, its visual,
// model, effects, camera proxy, HUD marker, minimap icon and audio rig.
#include "engine/core/Component.h"

class RaceGameplayCar_Controller;

class Car_Controller : public engine::Component {
public:
    engine::Handle<RaceGameplayCar_Controller> gameplayCar;
    engine::Handle<engine::Component> visualCar;
    engine::Handle<engine::Component> visualCarModel;
    engine::Handle<engine::Component> visualCarEffects;
    engine::Handle<engine::Component> cameraCar;
    engine::Handle<engine::Component> hudCar;
    engine::Handle<engine::Component> hudMinimapCar;
    engine::Handle<engine::Component> audioCar;

    void Fields(engine::FieldVisitor& v) override;
    // Gives pooled parts back and destroys the car.
    void Deactivate();
};
