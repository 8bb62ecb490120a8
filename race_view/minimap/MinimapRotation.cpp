/*
 * Reduces a waypoint's world rotation to a turn about the screen's z axis and applies it to the
 * map. Step eases toward the current waypoint, OnRaceStart snaps to the first one, and
 * OnSwapMinimap jumps to a given rotation. They share Return_ScreenRotation, which reads isMirror,
 * so that flag has to be set before they run.
 */
#include "race_view/minimap/MinimapRotation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, MinimapRotation, "MinimapRotation")

namespace {
// fmod keeps the sign of its input: -20 stays -20 and needs the added 360 to become 340.
float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360 : a;
}
}  // namespace

engine::Quaternion MinimapRotation::Return_ScreenRotation(const engine::Quaternion& world) const {
    const float s = isMirror ? -1.0f : 1.0f;
    engine::Quaternion q(world.w, 0, 0, s * world.y);
    // A waypoint that is pitched or banked leaves a turn shorter than one; the screen gets its unit form.
    const float length = glm::length(q);
    // With w and y both near zero no heading is left to scale up, so the map gets the identity
    // turn instead of a division by zero.
    return length > 1e-6f ? q / length : engine::Quaternion(1, 0, 0, 0);
}

engine::Transform* MinimapRotation::Current() const {
    if (actualWaypointIndex < 0 || actualWaypointIndex >= static_cast<int>(waypoints.size())) return nullptr;
    return waypoints[actualWaypointIndex];
}

void MinimapRotation::Step() {
    engine::Transform* wp = Current();
    if (!wp) return;
    const engine::Quaternion goal = Return_ScreenRotation(wp->rotation());
    // Step covers this share of the remaining angle: 90 degrees off with a 0.02 s frame turns
    // about 1.8 degrees. The upper bound keeps a frame longer than a second from overshooting the
    // goal.
    const float t = std::clamp(engine::Time::deltaTime(), 0.0f, 1.0f);
    transform()->SetLocalRotation(glm::slerp(transform()->localRotation(), goal, t));
}

void MinimapRotation::OnRaceStart(bool _isMirror) {
    // Has to come before the snap below, which picks its turning direction from this flag.
    isMirror = _isMirror;
    if (!waypoints.empty() && waypoints[0]) Set_RotationImmediate(waypoints[0]->rotation());
}

void MinimapRotation::Set_RotationImmediate(const engine::Quaternion& rotation) {
    transform()->SetLocalRotation(Return_ScreenRotation(rotation));
}

void MinimapRotation::OnSwapMinimap(const engine::Quaternion& target) {
    waypointOffset = 0;
    // The map keeps the lag it has behind the road while the picture changes.
    engine::Vector3 lag{0, 0, 0};
    if (engine::Transform* wp = Current()) {
        const engine::Vector3 now = engine::math::EulerAngles(transform()->localRotation());
        const engine::Vector3 road = engine::math::EulerAngles(Return_ScreenRotation(wp->rotation()));
        // A map at 350 degrees over a road at 10 gives -20, stored as 340. Without a current
        // waypoint the lag stays zero and the map takes the target's rotation exactly.
        lag = {Wrap360(now.x - road.x), Wrap360(now.y - road.y), Wrap360(now.z - road.z)};
    }
    transform()->SetLocalRotation(Return_ScreenRotation(target) * engine::math::Euler(lag));
}
