#pragma once
// The evolution look of one element: emission colour and texture, strength, tiling, fresnel and the scroll
// speeds of the animated pattern.

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

struct CarMatEvo {
    engine::Color color{0, 0, 0, 1};
    float intensity = 0.03f;
    float emissionTiling = 12;
    float evoFresnel = 1;
    float speed2Y = 0.2f;
    float speed2X = 0;
    float speed1XY = 0.1f;
    // Name of a texture in the shared car bundle.
    std::string texture = "Car - Evo (blue)";

    void Fields(engine::FieldVisitor& v) {
        v("color", color);
        v("intensity", intensity);
        v("emissionTiling", emissionTiling);
        v("evoFresnel", evoFresnel);
        v("speed2Y", speed2Y);
        v("speed2X", speed2X);
        v("speed1XY", speed1XY);
        v("texture", texture);
    }
};
