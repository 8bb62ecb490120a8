#pragma once
// The root of a track being built: its direct children are the road pieces. Its commands snap the pieces
// into a chain, drop the race waypoints along it and place the starting grid.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class Kestrix_RoadPiece;

class Kestrix_Track : public engine::Component {
public:
    engine::Handle<engine::Transform> waypointContainer;
    float waypointSeparation = 20;
    float waypointOffsetY = 0.25f;
    // Length at the chain's start that gets no waypoints.
    float waypointSpawnDistance = 80;
    engine::Handle<engine::Transform> spawnpointsContainer;
    int32_t spawnpointsToCreate = 6;
    float spawnpointCenterSeparation = 5;
    float spawnpointLinearSeparation = 10;
    float spawnpointDistanceFromStart = 15;

    void Fields(engine::FieldVisitor& v) override;

    void AssignHierarchy();
    void UpdateWaypoints();
    void UpdateSpawnpoints();

    // The active pieces in child order, each object renamed after its piece.
    std::vector<Kestrix_RoadPiece*> Return_ActivePieces() const;
};
