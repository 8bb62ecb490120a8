/*
 * Moves its object along its forward axis and turns it round each time `value` reaches 1. `value`
 * serves both as the clock of the current leg and as the time at which the speed curve is read.
 * The position stored at start is put back at each race start.
 */
#include "race_view/actions/RaceAction_PingPongMovement.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RaceAction_PingPongMovement)

void RaceAction_PingPongMovement::Start() {
    myTransform = transform();
    startPos = myTransform->position();
}

void RaceAction_PingPongMovement::OnRaceStart() {
    transform()->SetPosition(startPos);
    RaceAction::OnRaceStart();
}

void RaceAction_PingPongMovement::Player_Step() {
    const float dt = engine::Time::deltaTime();
    value += dt;
    const float step = dt * speedMultiplier * speedCurve.Evaluate(value) * amplitud;
    engine::Transform* t = transform();
    // While `up` is false the object goes backwards, so with the defaults the first leg runs
    // against the forward axis.
    t->SetPosition(t->position() + t->forward() * (up ? step : -step));
    // The turn comes after the move: with frames of 0.25 s the fourth one reaches 1, still moves
    // the old way, and then flips the direction.
    if (value >= 1) {
        value = 0;
        up = !up;
    }
}

void RaceAction_PingPongMovement::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("speedMultiplier", speedMultiplier);
    v("amplitud", amplitud);
    v("speedCurve", speedCurve);
    v("value", value);
    v("up", up);
}
