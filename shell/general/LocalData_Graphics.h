#pragma once
// One graphics preset of the tuning profile (presets 0 to 5 match the benchmark's qualities VeryLow to
// Ultra): the frame rate, quality level, resolution scale, shadows and post-processing switches it sets.

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"

class LocalData_Graphics {
public:
    std::string label;
    int32_t targetFps = 0;
    int32_t qualityLevel = 0;
    float resolutionScaler = 0;
    int32_t shadowActive = 0;
    bool ppActive = false;
    bool motionBlur = false;
    bool bloom = false;
    bool shunshafts = false;
    bool vignette = false;
    bool depthOfField = false;

    void Fields(engine::FieldVisitor& v) {
        v("label", label);
        v("targetFps", targetFps);
        v("qualityLevel", qualityLevel);
        v("resolutionScaler", resolutionScaler);
        v("shadowActive", shadowActive);
        v("ppActive", ppActive);
        v("motionBlur", motionBlur);
        v("bloom", bloom);
        v("shunshafts", shunshafts);
        v("vignette", vignette);
        v("depthOfField", depthOfField);
    }
};
