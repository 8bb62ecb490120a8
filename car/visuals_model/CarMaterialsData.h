#pragma once
// Smoothness and metallic values of a car's body and wheel materials, one set for the garage and one for
// races.

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

struct CarMaterialsData {
    float bodyMetallic = 0.7f;
    float bodySmoothness = 0.6f;
    float wheelsMetallic = 1;
    float wheelsSmoothness = 0.85f;
    engine::Color wheelsFresnelColor{0, 0, 0, 1};
    float wheelsFresnelPower = 1;

    void Fields(engine::FieldVisitor& v) {
        v("bodyMetallic", bodyMetallic);
        v("bodySmoothness", bodySmoothness);
        v("wheelsMetallic", wheelsMetallic);
        v("wheelsSmoothness", wheelsSmoothness);
        v("wheelsFresnelColor", wheelsFresnelColor);
        v("wheelsFresnelPower", wheelsFresnelPower);
    }
};
