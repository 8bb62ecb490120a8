/*
 * Registers the zone data component and hands a visitor the base zone's fields, then its own.
 */
#include "toolkit/tracktool/Kestrix_Zone_Data.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, Kestrix_Zone_Data)

void Kestrix_Zone_Data::Fields(engine::FieldVisitor& v) {
    // This override hides the base version, so without the call exitZone and the other base fields
    // would be skipped.
    Kestrix_Zone::Fields(v);
    v("box", box);
    v("brakeZone", brakeZone);
    v("brakeStrength", brakeStrength);
    v("minSpeedForBrake", minSpeedForBrake);
    v("brakeZoneEndPivot", brakeZoneEndPivot);
    v("noThrottleZone", noThrottleZone);
    v("minSpeedForNoThrottle", minSpeedForNoThrottle);
    v("maxVelocityZone", maxVelocityZone);
    v("maxVelocity", maxVelocity);
    v("curve", curve);
    v("curveStrenghtLevel", curveStrenghtLevel);
    v("finishZone", finishZone);
}
