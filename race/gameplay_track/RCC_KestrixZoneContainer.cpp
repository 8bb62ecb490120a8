/*
 * Finds a zone from its box and maintains the zone list for the track tool. `Fix` rebuilds what
 * the lookup uses, both the list and each zone's box.
 */
#include "race/gameplay_track/RCC_KestrixZoneContainer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay_track/TrackLookup.h"

ENGINE_REGISTER(engine::Component, RCC_KestrixZoneContainer)

Kestrix_Zone_Data* RCC_KestrixZoneContainer::Return_WaypointByCollider(
    const engine::Collider* collider) const {
    return track_lookup::ByChildIndex(kestrixZones, collider,
                                      [](const Kestrix_Zone_Data& z) { return z.box.get(); });
}

void RCC_KestrixZoneContainer::Fix() {
    // Without clearing, a second run would list every zone twice.
    kestrixZones.clear();
    for (auto* zone : gameObject()->GetComponentsInChildren<Kestrix_Zone_Data>(true))
        kestrixZones.emplace_back(zone);
    for (size_t i = 0; i < kestrixZones.size(); ++i) {
        Kestrix_Zone_Data* zone = kestrixZones[i].get();
        // Zone 2 with only its brake flag set becomes "KxZone 2     (Enter     Brake)".
        zone->gameObject()->SetName(
            "KxZone " + std::to_string(i) + "     (" + (zone->exitZone ? "Exit" : "Enter") +
            (zone->brakeZone ? "     Brake" : "") + (zone->curve ? "     Curve" : "") + ")");
        zone->box = zone->gameObject()->GetComponent<engine::BoxCollider>();
        zone->gameObject()->SetLayer(11);
    }
}

void RCC_KestrixZoneContainer::Inverse() {
    const auto zones = kestrixZones;
    // Moving each zone to the front in turn makes children A, B, C end as C, B, A.
    for (auto& zone : zones)
        if (zone) zone->transform()->SetSiblingIndex(0);
}
