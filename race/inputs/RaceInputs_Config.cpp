/*
 * Supplies the input controllers with their tuning and lists each value by name for a field
 * visitor. Readers go through Current(), which works whether or not an instance has been
 * published.
 */
#include "race/inputs/RaceInputs_Config.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Object, RaceInputs_Config)

const RaceInputs_Config& RaceInputs_Config::Current() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Callers should still fetch it afresh, because a reference taken earlier keeps
    // pointing at the defaults after an instance is published.
    static const RaceInputs_Config defaults;
    return instance ? *instance : defaults;
}

// A visitor sees only what is listed here, so a new tuning value needs its own line.
void RaceInputs_Config::Fields(engine::FieldVisitor& v) {
    v("playerInputsWeight", playerInputsWeight);
    v("accelerometer_MaxAngle", accelerometer_MaxAngle);
    v("accelerometer_MaxSteerInputValue", accelerometer_MaxSteerInputValue);
    v("classic_MaxSteerInputValue", classic_MaxSteerInputValue);
    v("classic_CounterSteerInputMultiplier", classic_CounterSteerInputMultiplier);
    v("classic_SteeringRiseTimeMultiplier", classic_SteeringRiseTimeMultiplier);
    v("classic_SteeringFallTimeMultiplier", classic_SteeringFallTimeMultiplier);
    // This is the limit when the zone is not 0, 1 or 2, and by default it is the lowest of the
    // four: 0.4 against 0.6, 0.8 and 1.
    v("curveZone_MaxSteerInputValue", curveZone_MaxSteerInputValue);
    v("curveZone_WeakSteerInputValue", curveZone_WeakSteerInputValue);
    v("curveZone_MediumSteerInputValue", curveZone_MediumSteerInputValue);
    v("curveZone_StrongSteerInputValue", curveZone_StrongSteerInputValue);
    v("curveZone_WeakVisualValue", curveZone_WeakVisualValue);
    v("curveZone_MediumVisualValue", curveZone_MediumVisualValue);
    v("curveZone_StrongVisualValue", curveZone_StrongVisualValue);
    v("doubleTap_MaxSteerInputValue", doubleTap_MaxSteerInputValue);
    v("hold_MaxSteerInputValue", hold_MaxSteerInputValue);
    v("hold_SteeringRiseTimeMultiplier", hold_SteeringRiseTimeMultiplier);
    v("hold_SteeringFallTimeMultiplier", hold_SteeringFallTimeMultiplier);
    v("hold_SteeringFinalTimeMultiplier", hold_SteeringFinalTimeMultiplier);
    // Independent of playerInputsWeight: the defaults add up to 0.2 + 0.8 = 1, but nothing here
    // keeps that sum when one of them is changed.
    v("aiAssistanceWeight", aiAssistanceWeight);
    v("aiAssistance_CollisionControl_WallCrashForce", aiAssistance_CollisionControl_WallCrashForce);
    v("aiAssistance_CollisionControl_Duration", aiAssistance_CollisionControl_Duration);
    v("aiAssistance_CollisionControl_Weight", aiAssistance_CollisionControl_Weight);
    // The lists start empty, so the fallback defaults carry no rays and no noise curves.
    v("anglesOfRaycasts", anglesOfRaycasts);
    v("lengthOfRaycasts", lengthOfRaycasts);
    v("strengthOfRaycasts", strengthOfRaycasts);
    v("inputsProgressNoise", inputsProgressNoise);
    v("lerpProgressNoise", lerpProgressNoise);
    v("bonusSpeedForDistance", bonusSpeedForDistance);
    v("aiSteerTimeSmoother", aiSteerTimeSmoother);
}
