#pragma once
// The car visuals' configuration as the presentation publishes it: the template of the per-car object
// "Race.Visuals.Car" (carrying a `VisualCar_Controller`) that spawning gives every car while the car
// visuals are on.
#include "race/presentation/IRaceVisualsCar_Config.h"

class RaceVisualsCar_Config : public IRaceVisualsCar_Config {
public:
    void Fields(engine::FieldVisitor& v) { v("visualCarPrefab", visualCarPrefab); }
};
