#pragma once
// What the minimap is initialised with: the map picture and the waypoints of every track slot, and the
// race's cars (their transforms, teams and start order) with the start-grid marker spacing.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

class MinimapData {
public:
    std::vector<engine::Handle<engine::Sprite>> minimaps;
    std::vector<std::vector<engine::Transform*>> waypoints;
    engine::Vector2 spawnDistanteMarker{0, 0};
    std::vector<engine::Transform*> cars;
    std::vector<bool> carTeams;
    bool isMirror = false;
    std::vector<int> carOrder;
};
