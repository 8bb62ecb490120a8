/*
 * Registers the configuration type with the engine, chooses which configuration the race reads,
 * and names each field for the engine's field visitor. Values the visitor does not supply stay at
 * the defaults given in the header.
 */
#include "race/gameplay/RaceGameplay_Config.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Object, RaceGameplay_Config)

const RaceGameplay_Config& RaceGameplay_Config::Current() {
    // The defaults are built once, on first use, and live until the program ends. The result may
    // be a different object once a configuration is loaded, so call Current() again where values
    // are needed instead of keeping the reference.
    static const RaceGameplay_Config defaults;
    return instance ? *instance : defaults;
}

// The strings are the keys the visitor sees, separate from the member names, so renaming a member
// must leave its key alone. A new field has to be added here too, or the visitor never reaches it.
void RaceGameplay_Config::Fields(engine::FieldVisitor& v) {
    v("infiniteLoop", infiniteLoop);
    v("gameplayCarPrefab", gameplayCarPrefab);
    v("stat_MaxSpeed", stat_MaxSpeed);
    v("stat_Acceleration", stat_Acceleration);
    v("stat_Handling", stat_Handling);
    v("stat_HandlingDrift", stat_HandlingDrift);
    v("stat_Health", stat_Health);
    v("wallLayerMaskIndex", wallLayerMaskIndex);
    v("groundLayerMask", groundLayerMask);
    v("obstacleLayers", obstacleLayers);
    v("gameplaySlowdownCurve", gameplaySlowdownCurve);
    v("raceStartBoostForce", raceStartBoostForce);
    // RaceGameplay_Manager compares its countdown timer with this value for exact equality to
    // recognise the first countdown step.
    v("initialCountdownTime", initialCountdownTime);
    v("startSlowdownCurve", startSlowdownCurve);
    v("endDrift", endDrift);
    v("randomVerticalMultiplier", randomVerticalMultiplier);
    v("randomHorizontalMultiplier", randomHorizontalMultiplier);
    v("timeScaleCurve", timeScaleCurve);
    v("nitroBoost_BonusMaxSpeed", nitroBoost_BonusMaxSpeed);
    v("nitroBoost_ChargeTime_Normal", nitroBoost_ChargeTime_Normal);
    v("nitroBoost_ChargeTime_Upgraded", nitroBoost_ChargeTime_Upgraded);
    v("nitroBoost_Duration_Normal", nitroBoost_Duration_Normal);
    v("nitroBoost_Duration_Upgraded", nitroBoost_Duration_Upgraded);
    v("nitroBoost_Force_Normal", nitroBoost_Force_Normal);
    v("nitroBoost_Force_Upgraded", nitroBoost_Force_Upgraded);
    v("nitroDraftMultiplier", nitroDraftMultiplier);
    v("nitroAIMultiplier", nitroAIMultiplier);
    v("crashDamage_World_MinForce", crashDamage_World_MinForce);
    v("crashDamage_Car_MinForce", crashDamage_Car_MinForce);
    v("crashDamage_Car_DamageMultiplier_DoesCounter", crashDamage_Car_DamageMultiplier_DoesCounter);
    v("crashDamage_Car_DamageMultiplier_NoCounter", crashDamage_Car_DamageMultiplier_NoCounter);
    v("wallCrashSpeedReduce", wallCrashSpeedReduce);
    v("wallScrapeSpeedReductionPercent", wallScrapeSpeedReductionPercent);
    v("crashStiffnessMinCrashForce", crashStiffnessMinCrashForce);
    v("crashStiffnessDuration", crashStiffnessDuration);
    v("crashStiffnessStrength", crashStiffnessStrength);
    v("kestrixBrakeWeight", kestrixBrakeWeight);
    v("kestrixBrakeWeightNitro", kestrixBrakeWeightNitro);
    v("debugCameraScan", debugCameraScan);
}
