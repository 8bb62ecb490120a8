/*
 * Describes one cross-section of the road and converts between a world position and a fraction
 * across it, 0 at the left point and 1 at the right. It also estimates the travel time from here
 * to a target.
 */
#include "race/gameplay_track/RCC_Waypoint.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RCC_Waypoint)

void RCC_Waypoint::Fields(engine::FieldVisitor& v) {
    v("boxCollider", boxCollider);
    v("leftPoint", leftPoint);
    v("rightPoint", rightPoint);
    v("distanceToNextWaypoint", distanceToNextWaypoint);
    v("distanceToThisWaypoint", distanceToThisWaypoint);
    v("waypointPositionPercent", waypointPositionPercent);
    v("angleToNextWaypoint", angleToNextWaypoint);
    v("heightToNextWaypoint", heightToNextWaypoint);
    v("roadWidth", roadWidth);
    v("straightRoad", straightRoad);
    v("curveRoad", curveRoad);
    v("nextHeavyCurveRight", nextHeavyCurveRight);
    v("straightRoadLength", straightRoadLength);
    v("teleportTunnel", teleportTunnel);
    v("aiLerpPoint", aiLerpPoint);
    v("outOfRacePoint", outOfRacePoint);
    v("finishRaceWaypoint", finishRaceWaypoint);
    v("closeFinishEnterPoint", closeFinishEnterPoint);
    v("closeFinishExitPoint", closeFinishExitPoint);
    v("entryTunnel", entryTunnel);
}

engine::Vector3 RCC_Waypoint::Return_TargetCoordinated(float lerp) const {
    // A missing edge point gives the world origin.
    if (!leftPoint || !rightPoint) return {0, 0, 0};
    // Keeps the result between the edges: on a road from x = 0 to x = 8, 0.25 gives 2 and 1.5
    // gives 8.
    const float t = std::clamp(lerp, 0.0f, 1.0f);
    return leftPoint->position() + (rightPoint->position() - leftPoint->position()) * t;
}

float RCC_Waypoint::Return_LerpValue(const engine::Vector3& position) const {
    if (!leftPoint || !rightPoint) return 0;
    const engine::Vector3 v = position - leftPoint->position();
    if (glm::length(v) <= 0.00001f) return 0;
    const float width = glm::distance(leftPoint->position(), rightPoint->position());
    if (width <= 0) return 0;
    // Measures only along the left point's right axis, so that axis must point at the right point
    // for this to undo `Return_TargetCoordinated`. An offset of 3 on a width of 12 gives 0.25.
    return std::clamp(glm::dot(v, leftPoint->right()) / width, 0.0f, 1.0f);
}

float RCC_Waypoint::Return_EstimateArrivalTime(const engine::Vector3& targetPosition, float targetKmH) const {
    // The factor turns km/h into m/s: 100 m at 72 km/h is 100 / 20, or 5 seconds. Distance is a
    // straight line, and the speed must be above zero.
    return glm::distance(transform()->position(), targetPosition) / (targetKmH * 0.2777778f);
}
