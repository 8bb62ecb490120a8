/*
 * Moves the virtual camera's object to an offset turned by the target's yaw, either at once or by
 * exponential approach.
 */
#include "engine/camerarig/FollowOffsetBody.h"

#include <cmath>

#include "engine/camerarig/VirtualCamera.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(engine::Component, engine::FollowOffsetBody, "FollowOffsetBody")

namespace engine {

void FollowOffsetBody::Fields(FieldVisitor& v) {
    v("followOffset", followOffset);
    v("damping", damping);
}

void FollowOffsetBody::Apply(VirtualCamera& camera, float deltaTime) {
    Transform* target = camera.follow.get();
    if (!target) return;
    const Quaternion heading = math::AngleAxis(math::EulerYaw(target->rotation()), math::Up());
    const Vector3 wanted = target->position() + heading * followOffset;
    Transform* t = camera.transform();
    if (damping <= 0 || deltaTime <= 0) {
        t->SetPosition(wanted);
        return;
    }
    // The share closed depends on elapsed time, not on the frame count: with damping 1, a 0.1
    // second step closes about 26%, and about 5% remains after one second.
    const float k = 1 - std::exp(-deltaTime * 3 / damping);
    t->SetPosition(t->position() + (wanted - t->position()) * k);
}

}  // namespace engine
