#pragma once
// The template of the per-car object "Race.Visuals.Car" that spawning gives every car while the car
// visuals are on.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class VisualCar_Controller;

class RaceVisualsCar_Config : public engine::Object {
public:
    static inline engine::Handle<RaceVisualsCar_Config> instance;

    engine::Handle<VisualCar_Controller> visualCarPrefab;

    void Fields(engine::FieldVisitor& v) { v("visualCarPrefab", visualCarPrefab); }
};
