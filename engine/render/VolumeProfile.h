#pragma once
// The settings of a post-processing volume: colour adjustments, vignette and bloom, each with its own
// switch.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class VolumeProfile : public Object {
public:
    explicit VolumeProfile(std::string name = {}) : Object(std::move(name)) {}

    struct ColorAdjustments {
        bool active = false;
        float postExposure = 0;  // stops
        float contrast = 0;      // -100..100
        float saturation = 0;    // -100..100
        Color colorFilter{1, 1, 1, 1};
    } colorAdjustments;
    struct Vignette {
        bool active = false;
        float intensity = 0;  // 0..1
        Color color{0, 0, 0, 1};
    } vignette;
    struct Bloom {
        bool active = false;
        float intensity = 0;
        float threshold = 0.9f;
    } bloom;
};

}  // namespace engine
