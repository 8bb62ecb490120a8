#pragma once
// Tuning of every car's input controller: the player's steering variants and blend with the assistance,
// tilt steering, the collision hand-over, and the computer driver's obstacle rays and racing-line noise.

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Object.h"

class RaceInputs_Config : public engine::Object {
public:
    static inline engine::Handle<RaceInputs_Config> instance;

    float playerInputsWeight = 0.8f;
    float accelerometer_MaxAngle = 90;
    float accelerometer_MaxSteerInputValue = 0.4f;
    float classic_MaxSteerInputValue = 0.8f;
    float classic_CounterSteerInputMultiplier = 2;
    float classic_SteeringRiseTimeMultiplier = 1.5f;
    float classic_SteeringFallTimeMultiplier = 4.5f;
    float curveZone_MaxSteerInputValue = 0.4f;
    float curveZone_WeakSteerInputValue = 0.6f;
    float curveZone_MediumSteerInputValue = 0.8f;
    float curveZone_StrongSteerInputValue = 1;
    float curveZone_WeakVisualValue = 0.333f;
    float curveZone_MediumVisualValue = 0.666f;
    float curveZone_StrongVisualValue = 1;
    float doubleTap_MaxSteerInputValue = 0.4f;
    float hold_MaxSteerInputValue = 0.8f;
    float hold_SteeringRiseTimeMultiplier = 1.5f;
    float hold_SteeringFallTimeMultiplier = 1.2f;
    float hold_SteeringFinalTimeMultiplier = 5;
    float aiAssistanceWeight = 0.2f;
    float aiAssistance_CollisionControl_WallCrashForce = 10;
    float aiAssistance_CollisionControl_Duration = 1;
    float aiAssistance_CollisionControl_Weight = 1;
    std::vector<float> anglesOfRaycasts;
    std::vector<float> lengthOfRaycasts;
    std::vector<float> strengthOfRaycasts;
    std::vector<engine::AnimationCurve> inputsProgressNoise;
    std::vector<engine::AnimationCurve> lerpProgressNoise;
    engine::AnimationCurve bonusSpeedForDistance;
    float aiSteerTimeSmoother = 2;

    void Fields(engine::FieldVisitor& v);

    // The shared instance, or the constructor values while none is published.
    static const RaceInputs_Config& Current();
};
