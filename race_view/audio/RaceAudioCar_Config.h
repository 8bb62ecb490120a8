#pragma once
// The car sounds' configuration: the pooled sound rig's template, the wheel surface types in the order of
// the physics car's ground materials (their clip names and surface loop volumes) and the crash low-pass
// curve written to the mixer after a crash.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "race/presentation/IRaceAudioCar_Config.h"

class RaceAudioCar_Config : public IRaceAudioCar_Config {
public:
    std::vector<std::string> groundTypeNames;
    std::vector<float> groundTypeVolumes;
    engine::AnimationCurve crashLowpassSlowdownCurve;

    // The published configuration when it is the car sounds' own, else none.
    static RaceAudioCar_Config* Return_Instance();

    void Fields(engine::FieldVisitor& v) {
        v("audioCarPrefab", audioCarPrefab);
        v("groundTypeNames", groundTypeNames);
        v("groundTypeVolumes", groundTypeVolumes);
        v("crashLowpassSlowdownCurve", crashLowpassSlowdownCurve);
    }
};
