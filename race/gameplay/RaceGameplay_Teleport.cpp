/*
 * Moves a car between two frames by measuring its offset along the axes of the first and
 * rebuilding it along those of the second. The position must be worked out before the rotation
 * step, which levels both frames and so changes those axes.
 */
#include "race/gameplay/RaceGameplay_Teleport.h"

#include "engine/core/GameObject.h"

using engine::Vector3;

Vector3 RaceGameplay_Teleport::TeleportCar(engine::Transform& from, engine::Transform& to) {
    const Vector3 pos = Calculate_TeleportPos(from, to);
    Set_TeleportPosition(pos);
    Set_TeleportRotation(from, to);
    return pos;
}

Vector3 RaceGameplay_Teleport::Calculate_TeleportPos(const engine::Transform& from,
                                                     const engine::Transform& to) const {
    engine::Rigidbody* rb = car.get();
    // Without a body the offset is zero and the result is the target frame's own position.
    const Vector3 d = (rb ? rb->transform()->position() : from.position()) - from.position();
    const float a = glm::dot(d, from.right());
    const float b = glm::dot(d, from.up());
    const float c = glm::dot(d, from.forward());
    return to.position() + a * to.right() + b * to.up() + c * to.forward();
}

void RaceGameplay_Teleport::Set_TeleportPosition(const Vector3& teleportPos) {
    // Moving the body's transform from outside moves the body with it.
    if (engine::Rigidbody* rb = car.get()) rb->transform()->SetPosition(teleportPos);
}

void RaceGameplay_Teleport::Set_TeleportRotation(engine::Transform& from, engine::Transform& to) {
    // Dropping pitch and roll leaves only heading between the frames: a difference of 90 turns a
    // car at yaw 10 to yaw 100.
    auto level = [](engine::Transform& t) { t.SetEulerAngles({0, t.eulerAngles().y, 0}); };
    level(from);
    level(to);
    const float yaw = engine::math::SignedAngle(from.forward(), to.forward(), engine::math::Up());
    engine::Rigidbody* rb = car.get();
    if (!rb) return;
    const float speed = glm::length(rb->velocity());
    engine::Transform* t = rb->transform();
    Vector3 e = t->eulerAngles();
    e.y += yaw;
    t->SetEulerAngles(e);
    // The whole speed goes along the new forward direction, so sideways or vertical motion is
    // turned into forward motion.
    rb->SetVelocity(t->forward() * speed);
}
