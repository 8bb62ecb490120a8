/*
 * Exposes a track's references to the field visitor and swaps its colliders' materials for those
 * supplied by a race, matched by name.
 */
#include "race/gameplay_track/GameplayTrack_Controller.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, GameplayTrack_Controller)

void GameplayTrack_Controller::Fields(engine::FieldVisitor& v) {
    v("spawnPointContainer", spawnPointContainer);
    v("trackWaypointContainer", trackWaypointContainer);
    v("detectionZoneContainer", detectionZoneContainer);
    v("kestrixZoneContainer", kestrixZoneContainer);
    v("entryTunnel_WaypointContainer", entryTunnel_WaypointContainer);
    v("exitTunnel_WaypointContainer", exitTunnel_WaypointContainer);
    v("colliders", colliders);
}

void GameplayTrack_Controller::Set_PhysicsMaterials(
    const std::vector<engine::PhysicMaterial*>& physicMaterials) {
    for (auto& collider : colliders) {
        // A surface without a material has no name to match.
        if (!collider || !collider->sharedMaterial) continue;
        const std::string& current = collider->sharedMaterial->name();
        for (engine::PhysicMaterial* candidate : physicMaterials) {
            // Containment lets "Asphalt Wet" take a candidate named "Asphalt". With no match the
            // collider keeps its material.
            if (!candidate || current.find(candidate->name()) == std::string::npos) continue;
            collider->sharedMaterial = candidate;
            // The first match wins, so candidate order matters. Leaving here also avoids reading
            // `current`, which refers to the replaced material's name.
            break;
        }
    }
}
