#pragma once
// The hub of one race car's parts: the physics-and-race car and, as the race's modules allow, its visual,
// model, effects, camera proxy, HUD marker, minimap icon and audio rig. An absent part reads as none.
#include "engine/core/Component.h"

class RaceGameplayCar_Controller;
class IVisualCar_Controller;
class CarVisualsModel_Controller;
class CarVisualsEffects_Controller;
class IRaceCameraCar_Controller;
class IRaceHUDCar_Controller;
class IVisualMinimapFollow;
class IRaceAudioCar_Controller;

class Car_Controller : public engine::Component {
public:
    engine::Handle<RaceGameplayCar_Controller> gameplayCar;
    engine::Handle<IVisualCar_Controller> visualCar;
    engine::Handle<CarVisualsModel_Controller> visualCarModel;
    engine::Handle<CarVisualsEffects_Controller> visualCarEffects;
    engine::Handle<IRaceCameraCar_Controller> cameraCar;
    engine::Handle<IRaceHUDCar_Controller> hudCar;
    engine::Handle<IVisualMinimapFollow> hudMinimapCar;
    engine::Handle<IRaceAudioCar_Controller> audioCar;

    void Fields(engine::FieldVisitor& v) override;
    // Gives pooled parts back and destroys the car.
    void Deactivate();
};
