#pragma once
// The root of one gameplay track scene object: points at its start grid, waypoints, detection zones,
// tool zones, the two tunnels that join it to its neighbours, and the surfaces whose materials a race swaps.

#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "race/gameplay_track/RCC_DetectionZoneContainer.h"
#include "race/gameplay_track/RCC_KestrixZoneContainer.h"
#include "race/gameplay_track/RCC_SpawnPointContainer.h"
#include "race/gameplay_track/RCC_WaypointContainer.h"
#include "race/gameplay_track/Tunnel_WaypointContainer.h"

class GameplayTrack_Controller : public engine::Component {
public:
    engine::Handle<RCC_SpawnPointContainer> spawnPointContainer;
    engine::Handle<RCC_WaypointContainer> trackWaypointContainer;
    engine::Handle<RCC_DetectionZoneContainer> detectionZoneContainer;
    engine::Handle<RCC_KestrixZoneContainer> kestrixZoneContainer;
    // At the end of this track: cars enter it to leave.
    engine::Handle<Tunnel_WaypointContainer> entryTunnel_WaypointContainer;
    // At the start of this track: cars arrive through it from the previous slot.
    engine::Handle<Tunnel_WaypointContainer> exitTunnel_WaypointContainer;
    std::vector<engine::Handle<engine::Collider>> colliders;

    void Fields(engine::FieldVisitor& v) override;

    // Each collider takes the first material whose name is contained in its current material's name.
    void Set_PhysicsMaterials(const std::vector<engine::PhysicMaterial*>& physicMaterials);
};
