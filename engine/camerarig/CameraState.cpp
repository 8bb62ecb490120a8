/*
 * Mixes two camera poses field by field, and adds the roll to the rotation only when the final one
 * is asked for.
 */
#include "engine/camerarig/CameraState.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    t = math::Clamp01(t);
    CameraState s;
    s.position = a.position + (b.position - a.position) * t;
    s.rotation = glm::slerp(a.rotation, b.rotation, t);
    s.fieldOfView = math::Lerp(a.fieldOfView, b.fieldOfView, t);
    s.dutch = math::Lerp(a.dutch, b.dutch, t);
    return s;
}

Quaternion CameraState::FinalRotation() const {
    // Multiplied on the right, the roll turns about the view's own forward axis.
    return dutch == 0 ? rotation : rotation * math::AngleAxis(dutch, math::Forward());
}

}  // namespace engine
