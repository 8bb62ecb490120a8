/*
 * Turns the virtual camera's object to face the look-at point, then away from it by angles worked
 * out from the lens and aspect. The camera's position is an input, so the body must have moved it
 * first.
 */
#include "engine/camerarig/CameraComposer.h"

#include <cmath>

#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, engine::CameraComposer, "CameraComposer")

namespace engine {

void CameraComposer::Fields(FieldVisitor& v) {
    v("screenX", screenX);
    v("screenY", screenY);
    v("trackedObjectOffset", trackedObjectOffset);
    v("aspect", aspect);
}

void CameraComposer::Apply(VirtualCamera& camera) {
    Transform* target = camera.lookAt.get();
    if (!target) return;
    Transform* t = camera.transform();
    const Vector3 aimAt = target->TransformPoint(trackedObjectOffset);
    const Vector3 toTarget = aimAt - t->position();
    // Too close to give a direction; the old rotation stays.
    if (glm::length(toTarget) < 1e-4f) return;
    const Quaternion look = math::LookRotation(toTarget);
    // The view turns away from the target by the angle at which the target then shows at (screenX, screenY).
    const float halfV = std::tan(camera.lens.fieldOfView * 0.5f * math::kDeg2Rad);
    // For screenX 0.75, a 90 degree lens and aspect 1, halfV is 1 and yaw is atan(0.5), about 26.6
    // degrees.
    const float yaw = std::atan((screenX - 0.5f) * 2 * halfV * aspect) * math::kRad2Deg;
    const float pitch = std::atan((screenY - 0.5f) * 2 * halfV) * math::kRad2Deg;
    t->SetRotation(look * math::Euler({pitch, -yaw, 0}));
}

}  // namespace engine
