/*
 * Keeps tunable numbers and switches as plain public members that start at their in-class
 * defaults, so a new profile already holds a value for each of them while its two lists are still
 * empty. Seven members, namely the four curveZone_ values, aiAssistanceWeight and the two
 * kestrixBrakeWeight ones, stand in Remote_ABData under the same names and with the same defaults.
 * A default changed in one class has to change in the other for the two to stay equal.
 */
#pragma once
// The tuning profile's values for A/B tests: gameplay, input, nitro, damage, benchmark and graphics values,
// the default input settings and the tutorial switches. Its field names are also the keys of its JSON form.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Fields.h"
#include "race/race/RamBenchmark.h"
#include "shell/game/GameplayInputMode.h"
#include "shell/general/LocalData_Graphics.h"

class AB_Data {
public:
    bool useLocalData = false;
    int32_t abVersion = 1;
    std::string abVariant = "A";
    // Empty in a new profile, so a preset index is valid only once the list has been filled.
    std::vector<LocalData_Graphics> graphics;
    bool benchmarkEnabled = false;
    int32_t minFps_A = 50;
    int32_t minFps_B = 30;
    int32_t minFps_C = 20;
    std::vector<RamBenchmark> benchmarks;
    float stat_MaxSpeed = 300;
    float stat_Acceleration = 1.8f;
    float stat_Handling = 0.4f;
    float stat_HandlingDrift = 0.6f;
    float stat_Health = 80;
    GameplayInputMode default_GameplayInputMode = GameplayInputMode::Buttons;
    bool default_AutomaticBrake = true;
    // With aiAssistanceWeight the defaults add up to 1 (0.8 + 0.2). They are separate members and
    // the remote record carries only the assistance weight, so a new value there can change the
    // sum.
    float playerInputsWeight = 0.8f;
    float classic_MaxSteerInputValue = 0.8f;
    float classic_CounterSteerInputMultiplier = 2;
    float classic_SteeringRiseTimeMultiplier = 1.5f;
    float classic_SteeringFallTimeMultiplier = 4.5f;
    float curveZone_MaxSteerInputValue = 0.4f;
    float curveZone_WeakSteerInputValue = 0.6f;
    float curveZone_MediumSteerInputValue = 0.8f;
    float curveZone_StrongSteerInputValue = 1;
    float doubleTap_MaxSteerInputValue = 0.4f;
    float hold_MaxSteerInputValue = 0.8f;
    float hold_SteeringRiseTimeMultiplier = 1.5f;
    float hold_SteeringFallTimeMultiplier = 1.2f;
    float hold_SteeringFinalTimeMultiplier = 5;
    float aiAssistanceWeight = 0.2f;
    float nitroBoost_BonusMaxSpeed = 50;
    float nitroBoost_ChargeTime_Normal = 64;
    float nitroBoost_ChargeTime_Upgraded = 50;
    float nitroBoost_Duration_Normal = 6;
    float nitroBoost_Duration_Upgraded = 6;
    float nitroBoost_Force_Normal = 8;
    float nitroBoost_Force_Upgraded = 22;
    float nitroDraftMultiplier = 3;
    float nitroAIMultiplier = 2;
    float crashDamage_World_MinForce = 5;
    float crashDamage_Car_MinForce = 2;
    float crashDamage_Car_DamageMultiplier_DoesCounter = 2;
    float crashDamage_Car_DamageMultiplier_NoCounter = 0.25f;
    engine::AnimationCurve wallCrashSpeedReduce;
    float wallScrapeSpeedReductionPercent = 10;
    float kestrixBrakeWeight = 1;
    float kestrixBrakeWeightNitro = 0.5f;
    bool tunnelsEnabled = true;
    bool tutorial_ShowInputs = false;
    bool tutorial_ShowElements = false;

    // A member belongs to the JSON form only if it is handed to the visitor here, and renaming its
    // key cuts it off from data already written.
    void Fields(engine::FieldVisitor& v);
};
