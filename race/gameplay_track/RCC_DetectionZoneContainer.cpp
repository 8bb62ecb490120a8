/*
 * Keeps the shared list of enabled containers up to date and finds the zone that owns a touched
 * collider.
 */
#include "race/gameplay_track/RCC_DetectionZoneContainer.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "race/gameplay_track/TrackLookup.h"

ENGINE_REGISTER(engine::Component, RCC_DetectionZoneContainer)

void RCC_DetectionZoneContainer::Set_OnList(bool temp) {
    // `Start` and `OnEnable` both ask to be listed; this test prevents a double entry and makes
    // repeated removal harmless.
    if (temp == onList) return;
    onList = temp;
    if (temp)
        singletons.push_back(this);
    else
        singletons.erase(std::remove(singletons.begin(), singletons.end(), this), singletons.end());
}

RCC_DetectionZone* RCC_DetectionZoneContainer::Return_DetectionZoneByCollider(
    const engine::Collider* collider) const {
    return track_lookup::ByChildIndex(detectionZones, collider,
                                      [](const RCC_DetectionZone& z) { return z.boxCollider.get(); });
}
