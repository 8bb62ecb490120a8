#pragma once
// The waypoints of one track in track order; a waypoint's index equals its child index under this object,
// so a touched trigger finds its waypoint with one index read and one comparison.

#include <vector>

#include "engine/core/Component.h"
#include "race/gameplay_track/RCC_Waypoint.h"

namespace engine {
class Collider;
}

class RCC_WaypointContainer : public engine::Component {
public:
    static constexpr int TOTAL_OUT_OF_RACE_WAYPOINTS = 9;
    static constexpr int OUT_OF_RACE_WAYPOINTS_DISTANCE = 8;
    static constexpr int TRIGGER_COLLIDER_LAYER_MASK_INDEX = 11;
    static inline bool viewGizmos = true;

    engine::List<engine::Handle<RCC_Waypoint>> waypoints;

    void Fields(engine::FieldVisitor& v) override { v("waypoints", waypoints); }

    float Return_TrackLengthDistance() const;
    float Return_TrackLengthDistanceAAA() const { return Return_TrackLengthDistance(); }
    float Return_TrackRiseDistance() const;
    RCC_Waypoint* Return_RaceFinishPoint() const;
    std::vector<engine::Transform*> Return_ListAsTransforms() const;
    RCC_Waypoint* Return_WaypointByCollider(const engine::Collider* collider) const;
};
