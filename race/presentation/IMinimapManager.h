#pragma once
// The HUD's minimap (absent when the HUD has none): one icon per car, the player's marker, the current
// waypoint, rotation offsets and track swaps through tunnels.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}
class IVisualMinimapFollow;
class MinimapData;

class IMinimapManager : public engine::Component {
public:
    static inline engine::Handle<IMinimapManager> instance;

    // One icon per car in set-up order; the spawner hands icon i to car i.
    std::vector<engine::Handle<IVisualMinimapFollow>> icons;

    virtual void Initialize(const MinimapData& data) = 0;
    virtual void Step() = 0;
    virtual void Deactivate() = 0;
    virtual void Set_PlayerIndex(int index) = 0;
    virtual void Set_ActualWaypointIndex(int waypoint) = 0;
    virtual void AddRotationOffset(float qx, float qy, float qz, float qw, engine::Transform* car,
                                   int waypointOffset) = 0;
    virtual void SwapMinimapTrack(int waypointIndex, int trackIndex) = 0;
    virtual void OnTeleportAI(engine::Transform* car, int trackIndex) = 0;
};
