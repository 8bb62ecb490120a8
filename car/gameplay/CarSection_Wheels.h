#pragma once
// The car's wheel section: counts the driven wheels and hands every wheel its motor torque, steering and
// brakes each physics step.

#include <cstdint>

#include "engine/core/Fields.h"

class CarGameplay_Controller;
class GameplayCar_Wheel;

class CarSection_Wheels {
public:
    CarGameplay_Controller* carControllerV3 = nullptr;
    uint8_t poweredWheels = 0;
    GameplayCar_Wheel* _tempWheel = nullptr;

    void Initialize();
    void Wheels_FixedStep();
    int Return_PoweredWheels() const { return poweredWheels; }
    // More than one wheel on dirt (ground index 1 or 5).
    bool Return_TouchingDirt() const;

    void Fields(engine::FieldVisitor& v) {}
};
