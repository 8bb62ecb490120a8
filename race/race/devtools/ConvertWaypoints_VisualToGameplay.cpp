/*
 * Turns a drawn line into one lerp value per waypoint, working on the ground plane (x and z).
 * Execute collects the waypoints under the gameplay root, replacing the old list; Calculate then
 * intersects each waypoint's left-right gate with the pieces between neighbouring children of the
 * visual root. Calculate reads only the list Execute left, so Execute comes first.
 */
#include "race/race/devtools/ConvertWaypoints_VisualToGameplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay_track/RCC_Waypoint.h"
#include "race/race/devtools/IntersectionCalculator.h"

ENGINE_REGISTER(engine::Component, ConvertWaypoints_VisualToGameplay)

namespace {
engine::Vector2 Ground(const engine::Transform& t) {
    const engine::Vector3 p = t.position();
    return {p.x, p.z};
}
}  // namespace

void ConvertWaypoints_VisualToGameplay::Fields(engine::FieldVisitor& v) {
    v("visuals", visuals);
    v("gameplay", gameplay);
    v("waypoints", waypoints);
}

void ConvertWaypoints_VisualToGameplay::Execute() {
    waypoints.clear();
    if (!gameplay) return;
    for (RCC_Waypoint* w : gameplay->gameObject()->GetComponentsInChildren<RCC_Waypoint>(true))
        waypoints.emplace_back(w);
}

void ConvertWaypoints_VisualToGameplay::Calculate() {
    // Kept across waypoints: a gate the line misses takes the last crossing's value, or 0.5 before
    // any crossing.
    float a = 0.5f;
    const int points = visuals ? visuals->childCount() : 0;
    for (auto& handle : waypoints) {
        RCC_Waypoint* w = handle.get();
        if (!w || !w->leftPoint || !w->rightPoint) continue;
        const engine::Vector2 l = Ground(*w->leftPoint), r = Ground(*w->rightPoint);
        for (int i = 0; i + 1 < points; ++i) {
            const engine::Vector3 p3 = IntersectionCalculator::IntersectionPointTwoLines(
                l, r, Ground(*visuals->GetChild(i)), Ground(*visuals->GetChild(i + 1)));
            if (glm::dot(p3, p3) < 1e-10f) continue;
            const engine::Vector2 p(p3.x, p3.y), gate = r - l;
            const float width = glm::length(gate);
            // Dividing by the width twice turns the projection into a fraction: a 10-wide gate
            // crossed 2.5 from the left gives 25 / 10 / 10 = 0.25.
            a = (glm::dot(p - l, gate) / width) / width;
            break;
        }
        w->aiLerpPoint = a;
    }
}
