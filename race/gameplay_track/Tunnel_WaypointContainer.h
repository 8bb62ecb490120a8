#pragma once
// A tunnel at one end of a track: which waypoints give the teleport frames, and the tunnel of the
// neighbouring track slot it is paired with for this race.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class Tunnel_WaypointContainer : public engine::Component {
public:
    bool entryTunnel = false;
    // Index in this track's waypoint list of the teleport frame of the player's car, and of computer cars.
    int32_t teleportWaypoint = 0;
    int32_t iaTeleportWaypoint = 0;
    std::vector<engine::Handle<engine::Transform>> waypoints;
    engine::Handle<Tunnel_WaypointContainer> connectedTunnel;

    void Fields(engine::FieldVisitor& v) override;

    int Return_TeleportWaypoint(bool isPlayer) const {
        return isPlayer ? teleportWaypoint : iaTeleportWaypoint;
    }
    void ConnectTunnel(Tunnel_WaypointContainer* tunnel);
};
