/*
 * Exposes the tunnel's fields to a visitor and pairs two tunnels by pointing each one's
 * connectedTunnel at the other, so one call serves both; null empties only this side's link.
 */
#include "race/gameplay_track/Tunnel_WaypointContainer.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, Tunnel_WaypointContainer)

void Tunnel_WaypointContainer::Fields(engine::FieldVisitor& v) {
    v("entryTunnel", entryTunnel);
    v("teleportWaypoint", teleportWaypoint);
    v("iaTeleportWaypoint", iaTeleportWaypoint);
    v("waypoints", waypoints);
    v("connectedTunnel", connectedTunnel);
}

void Tunnel_WaypointContainer::ConnectTunnel(Tunnel_WaypointContainer* tunnel) {
    connectedTunnel = tunnel;
    if (tunnel) tunnel->connectedTunnel = this;
}
