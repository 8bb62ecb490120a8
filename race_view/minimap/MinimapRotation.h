#pragma once
// Turns the minimap so that the road ahead of the player points up: it eases toward the heading of the
// player's current waypoint, mirrored on a mirrored track.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
}

class MinimapRotation : public engine::Component {
public:
    int actualWaypointIndex = 0;
    int waypointOffset = 0;
    std::vector<engine::Transform*> waypoints;
    bool isMirror = false;

    void Step();
    void OnRaceStart(bool isMirror);
    void Set_RotationImmediate(const engine::Quaternion& rotation);
    void OnSwapMinimap(const engine::Quaternion& targetRotation);
    void Set_ActualWaypointIndex(int index) { actualWaypointIndex = index + waypointOffset; }
    void AddWaypointOffset(int offset) { waypointOffset = offset; }
    void UpdateWaypoints(const std::vector<engine::Transform*>& list) { waypoints = list; }

    // A waypoint's turn about the vertical carried over to a turn about the screen's axis.
    engine::Quaternion Return_ScreenRotation(const engine::Quaternion& world) const;

private:
    // The current waypoint, or none when the index is off the list.
    engine::Transform* Current() const;
};
