#pragma once
// One frame of driving input for a car: pedals, steering, clutch, drift and skill buttons. Owned by whoever
// drives the car and installed in it every frame; the car only reads it.

#include <string_view>

#include "engine/core/Fields.h"

class GameplayCar_Inputs {
public:
    // Its names in saved files (race recordings hold it).
    static constexpr std::string_view kClassName = "CustomTool.Car.Gameplay.GameplayCar_Inputs";
    static constexpr std::string_view kModuleName = "CustomTool.Car.Gameplay";

    float throttleInput = 0;   // 0..1
    float brakeInput = 0;      // 0..1
    float handbrakeInput = 0;  // 0..1
    float steerInput = 0;      // -1 left .. 1 right
    float clutchInput = 0;     // 0 engaged .. 1 fully disengaged
    bool gameplayDrift = false;
    float visualDrift = 0;
    bool skillAInput = false;
    bool skillBInput = false;

    // Pedals and clutch into 0..1, steering into -1..1.
    void Clamp();

    void Fields(engine::FieldVisitor& v);
};
