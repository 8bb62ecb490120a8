/*
 * Pushes its object a little further along a chosen local axis in each player step. The position
 * stored at start is the one restored at each race start, so it has to be taken before the object
 * first moves.
 */
#include "race_view/actions/RaceAction_LinearMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RaceAction_LinearMovement)

void RaceAction_LinearMovement::Start() {
    startPos = transform()->position();
}

void RaceAction_LinearMovement::OnRaceStart() {
    transform()->SetPosition(startPos);
    RaceAction::OnRaceStart();
}

void RaceAction_LinearMovement::Player_Step() {
    // The axis is turned by the current rotation in every step, so an object that is being rotated
    // flies a curve. With speed 3 and a frame of 0.02 s it moves 0.06 units.
    dir = transform()->rotation() * AxisVector(axis);
    transform()->SetPosition(transform()->position() + dir * speed * engine::Time::deltaTime());
}

void RaceAction_LinearMovement::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("axis", axis);
    v("speed", speed);
}
