/*
 * Answers questions about one track from its ordered waypoint list, changing nothing. Length and
 * finish are searched from the end, while the rise adds up the whole list. A touched trigger is
 * resolved through the lookup shared by the track lists. Empty handles are tolerated throughout.
 */
#include "race/gameplay_track/RCC_WaypointContainer.h"

#include "engine/core/TypeRegistry.h"
#include "race/gameplay_track/TrackLookup.h"

ENGINE_REGISTER(engine::Component, RCC_WaypointContainer)

float RCC_WaypointContainer::Return_TrackLengthDistance() const {
    // Index 0 never counts as the track's end.
    for (size_t i = waypoints.size(); i-- > 1;)
        if (waypoints[i] && !waypoints[i]->outOfRacePoint) return waypoints[i]->distanceToThisWaypoint;
    return 0;
}

float RCC_WaypointContainer::Return_TrackRiseDistance() const {
    float rise = 0;
    // The sum is signed, so descents cancel climbs: heights 5, -3 and 4 give 6.
    for (auto& w : waypoints)
        if (w && !w->outOfRacePoint) rise += w->heightToNextWaypoint;
    return rise;
}

RCC_Waypoint* RCC_WaypointContainer::Return_RaceFinishPoint() const {
    for (size_t i = waypoints.size(); i-- > 1;)
        if (waypoints[i] && waypoints[i]->finishRaceWaypoint) return waypoints[i].get();
    return nullptr;
}

std::vector<engine::Transform*> RCC_WaypointContainer::Return_ListAsTransforms() const {
    std::vector<engine::Transform*> out;
    out.reserve(waypoints.size());
    // An empty handle becomes a null entry instead of being dropped, so positions still match the
    // waypoint indices.
    for (auto& w : waypoints) out.push_back(w ? w->transform() : nullptr);
    return out;
}

RCC_Waypoint* RCC_WaypointContainer::Return_WaypointByCollider(const engine::Collider* collider) const {
    return track_lookup::ByChildIndex(waypoints, collider,
                                      [](const RCC_Waypoint& w) { return w.boxCollider.get(); });
}
