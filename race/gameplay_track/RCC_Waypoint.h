#pragma once
// One race waypoint: its trigger box, the road edges, the cumulative distance along the track and the flags
// the race reads when a car passes it.

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

class RCC_Waypoint : public engine::Component {
public:
    static inline bool viewGizmos = false;

    engine::Handle<engine::BoxCollider> boxCollider;
    engine::Handle<engine::Transform> leftPoint;
    engine::Handle<engine::Transform> rightPoint;
    float distanceToNextWaypoint = 0;
    // From the first waypoint of the track; every distance along a track is measured in it.
    float distanceToThisWaypoint = 0;
    float waypointPositionPercent = 0;
    float angleToNextWaypoint = 0;
    float heightToNextWaypoint = 0;
    float roadWidth = 0;
    bool straightRoad = true;
    bool curveRoad = false;
    bool nextHeavyCurveRight = false;
    float straightRoadLength = 0;
    bool teleportTunnel = false;
    // 0 = left edge, 1 = right edge.
    float aiLerpPoint = 0;
    // The run-out beyond the finish; left out of the track length and rise.
    bool outOfRacePoint = false;
    bool finishRaceWaypoint = false;
    bool closeFinishEnterPoint = false;
    bool closeFinishExitPoint = false;
    bool entryTunnel = false;

    void Fields(engine::FieldVisitor& v) override;

    engine::Vector3 Return_TargetCoordinated(float lerp) const;
    float Return_LerpValue(const engine::Vector3& position) const;
    float Return_EstimateArrivalTime(const engine::Vector3& targetPosition, float targetKmH) const;
};
