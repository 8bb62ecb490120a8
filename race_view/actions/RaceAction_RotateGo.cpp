/*
 * Draws a speed once at start, turns it into a constant rotation vector about the chosen axis, and
 * applies that vector scaled by frame time in each player step.
 */
#include "race_view/actions/RaceAction_RotateGo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RaceAction_RotateGo)

void RaceAction_RotateGo::Start() {
    // Equal bounds, as in the defaults of 2 and 2, give a fixed speed.
    finalSpeed = engine::Random::Range(minSpeed, maxSpeed);
    myTransform = transform();
    if (finalSpeed == 0) {
        engine::Destroy(this);
        // `velocity` is still zero on this path, so a step that ran before the removal would not
        // turn the object.
        return;
    }
    velocity = AxisVector(axis) * finalSpeed;
}

void RaceAction_RotateGo::Player_Step() {
    transform()->Rotate(velocity * engine::Time::deltaTime());
}

void RaceAction_RotateGo::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("minSpeed", minSpeed);
    v("maxSpeed", maxSpeed);
    v("axis", axis);
}
