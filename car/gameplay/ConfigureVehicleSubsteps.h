#pragma once
// The wheel sub-stepping of a car: sub-steps per physics step below and above a speed (m/s).

#include "engine/core/Fields.h"

class ConfigureVehicleSubsteps {
public:
    float speedThreshold = 10;
    int stepsBelowThreshold = 5;
    int stepsAboveThreshold = 5;

    void Fields(engine::FieldVisitor& v) {
        v("speedThreshold", speedThreshold);
        v("stepsBelowThreshold", stepsBelowThreshold);
        v("stepsAboveThreshold", stepsAboveThreshold);
    }
};
