#pragma once
// The car's steering section: the maximum steer angle, and the body-control helpers run every physics
// step — anti-roll bars, the steering helper that turns the car toward its wheels, the post-crash
// traction stiffness and the angular drag at speed.

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

class CarGameplay_Controller;
class GameplayCar_Wheel;

class CarSection_SteeringWheel {
public:
    CarGameplay_Controller* carControllerV3 = nullptr;
    engine::Handle<engine::Transform> velocityDirection;
    engine::Handle<engine::Transform> steeringDirection;
    float steerAngle = 40;
    float velocityAngle = 0;
    float antiRollFrontHorizontal = 1000;
    float antiRollRearHorizontal = 1000;
    float antiRollVertical = 0;
    float oldRotation = 0;
    float crashStiffnessTimer = 0;
    float crashStiffnessDur = 0;
    float crashStiffnessStrength = 0;

    void Initialize();
    void AntiRollBars_FixedStep();
    void SteeringHelper_FixedStep();
    void TractionHelper_FixedStep();
    void AngularDragHelper_FixedStep();
    void ApplyStiffness(float _dur, float _strength);
    float Return_Handling() const;

    // How far a wheel hangs out: -1..1 from its stored sample, 1 when it does not touch.
    static float Travel(const GameplayCar_Wheel& w);

    void Fields(engine::FieldVisitor& v);
};
