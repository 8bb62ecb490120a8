/*
 * Keeps the race's tuning values as plain public fields with usable defaults, so a race can run
 * before any configuration is loaded. Code reads them through Current(), and Fields exposes them
 * to the engine by name.
 */
#pragma once
// The race gameplay configuration: default car stats, countdown, slow-motion curves, nitro, crash and wall
// values, zone-braking weights and the layer masks of the race's ray casts.

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class RaceGameplay_Config : public engine::Object {
public:
    // An empty handle is what makes Current() fall back to the built-in defaults. Being inline, it
    // is one shared object however many sources include this header.
    static inline engine::Handle<RaceGameplay_Config> instance;
    // The loaded configuration, or the built-in defaults while none is loaded.
    static const RaceGameplay_Config& Current();

    bool infiniteLoop = false;
    engine::Handle<engine::GameObject> gameplayCarPrefab;
    float stat_MaxSpeed = 300;
    float stat_Acceleration = 1.8f;
    float stat_Handling = 0.4f;
    float stat_HandlingDrift = 0.6f;
    float stat_Health = 80;
    int32_t wallLayerMaskIndex = 14;
    // Both masks start with no bits set, so they name no layer until a configuration fills them
    // in.
    int32_t groundLayerMask = 0;
    int32_t obstacleLayers = 0;
    // The time of the last key is also the length of the slow motion. A curve without keys has
    // length 0, so the manager ends the effect on its first step.
    engine::AnimationCurve gameplaySlowdownCurve;
    float raceStartBoostForce = 15;
    float initialCountdownTime = 5.35f;
    engine::AnimationCurve startSlowdownCurve;
    std::vector<engine::AnimationCurve> endDrift;
    engine::Vector2 randomVerticalMultiplier{5.5f, 5.5f};
    engine::Vector2 randomHorizontalMultiplier{4, 4};
    // Shapes the finish camera's slow motion, with its length again taken from the last key.
    engine::AnimationCurve timeScaleCurve;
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
    float crashStiffnessMinCrashForce = 3;
    float crashStiffnessDuration = 1;
    float crashStiffnessStrength = 10;
    float kestrixBrakeWeight = 1;
    float kestrixBrakeWeightNitro = 0.5f;
    bool debugCameraScan = false;

    void Fields(engine::FieldVisitor& v);
};
