#include "race/gameplay_track/RCC_DetectionZone.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RCC_DetectionZone)

// The two events take their listeners in code; scene files carry only the values.
void RCC_DetectionZone::Fields(engine::FieldVisitor& v) {
    v("boxCollider", boxCollider);
    v("brakeZone", brakeZone);
    v("brakeStrength", brakeStrength);
    v("minSpeedForBrake", minSpeedForBrake);
    v("noThrottleZone", noThrottleZone);
    v("minSpeedForNoThrottle", minSpeedForNoThrottle);
    v("teleport", teleport);
    v("teleportIA", teleportIA);
    v("swapMinimap", swapMinimap);
    v("showFrontLights", showFrontLights);
    v("forceDrift", forceDrift);
    v("forceDriftAngle", forceDriftAngle);
}
