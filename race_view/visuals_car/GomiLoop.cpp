#include "race_view/visuals_car/GomiLoop.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, GomiLoop)

void GomiLoop::Fields(engine::FieldVisitor& v) {
    v("rotationSpeed", rotationSpeed);
    v("levitateCurve", levitateCurve);
}

void GomiLoop::Start() {
    initialPos = transform()->localPosition();
    levitateMax = levitateCurve.keys.empty() ? 0 : levitateCurve.keys.back().time;
}

void GomiLoop::Update() {
    const float dt = engine::Time::deltaTime();
    levitateTimer += dt;
    if (levitateTimer >= levitateMax) levitateTimer = 0;
    transform()->SetLocalPosition(initialPos + engine::Vector3(0, levitateCurve.Evaluate(levitateTimer), 0));
    // Turning about the parent's vertical axis is exactly a growing local yaw, without reading the angles
    // back (which can come back in another but equal form).
    transform()->SetLocalRotation(engine::math::Euler({0, rotationSpeed * dt, 0}) *
                                  transform()->localRotation());
}
