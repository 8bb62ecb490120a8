/*
 * Derives a field of view from the distance between the camera and its target, without changing
 * the lens itself.
 */
#include "engine/camerarig/FollowZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, engine::FollowZoom, "FollowZoom")

namespace engine {

void FollowZoom::Fields(FieldVisitor& v) {
    v("width", width);
    v("minFOV", minFOV);
    v("maxFOV", maxFOV);
}

float FollowZoom::FieldOfView(const VirtualCamera& camera) const {
    Transform* target = camera.lookAt ? camera.lookAt.get() : camera.follow.get();
    // Sorted, because std::clamp needs its lower bound first.
    const float lo = std::min(minFOV, maxFOV), hi = std::max(minFOV, maxFOV);
    if (!target) return std::clamp(camera.lens.fieldOfView, lo, hi);
    const float d = glm::distance(target->position(), camera.transform()->position());
    // Avoids dividing by zero; the angle would near 180 degrees anyway.
    if (d < 1e-4f) return hi;
    // Width 2 at distance 10 gives about 11.4 degrees.
    const float fov = 2 * std::atan(width * 0.5f / d) * math::kRad2Deg;
    return std::clamp(fov, lo, hi);
}

}  // namespace engine
