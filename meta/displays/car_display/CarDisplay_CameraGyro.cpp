/*
 * Adds up the phone's tilt, measured from its pose at Start, into two clamped pivot angles every
 * frame.
 */
#include "meta/displays/car_display/CarDisplay_CameraGyro.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"

ENGINE_REGISTER_AS(engine::Component, CarDisplay_CameraGyro, "CarDisplay_CameraGyro")

void CarDisplay_CameraGyro::Fields(engine::FieldVisitor& v) {
    v("pivotX", pivotX);
    v("pivotY", pivotY);
    v("velocityMultiplier", velocityMultiplier);
    v("maxX", maxX);
    v("maxY", maxY);
    v("startX", startX);
    v("startY", startY);
}

void CarDisplay_CameraGyro::Start() {
    const engine::Vector3 a = engine::Input::acceleration();
    initialRotX = a.x;
    initialRotY = a.y;
    rotX = startX;
    rotY = startY;
}

void CarDisplay_CameraGyro::Update() {
    const engine::Vector3 a = engine::Input::acceleration();
    const float dt = engine::Time::deltaTime();
    // The tilt sets a speed, not an angle: a difference of 0.2 times 25 turns the pivot 5 degrees
    // per second, and it stays turned when the phone comes level.
    rotX += (a.y - initialRotY) * velocityMultiplier * dt;
    rotY += (a.x - initialRotX) * velocityMultiplier * dt;
    // With the defaults, -15 and 10 give a range from -25 to -5.
    rotX = std::clamp(rotX, startX - maxX, startX + maxX);
    rotY = std::clamp(rotY, startY - maxY, startY + maxY);
    if (pivotX) pivotX->SetLocalEulerAngles({rotX, 0, 0});
    if (pivotY) pivotY->SetLocalEulerAngles({0, rotY, 0});
}
