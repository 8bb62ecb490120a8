/*
 * Switches a rigidbody between a live, smoothly simulated state and a resting one as the player's
 * state changes, and pushes it on each player step.
 */
#include "race_view/actions/RaceAction_ApplyForce.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

ENGINE_REGISTER(engine::Component, RaceAction_ApplyForce)

void RaceAction_ApplyForce::PlayerState(bool state, engine::Transform*) {
    engine::Rigidbody* body = rb.get();
    if (!body) return;
    body->SetUseGravity(state);
    body->SetInterpolation(state ? engine::RigidbodyInterpolation::Interpolate : engine::RigidbodyInterpolation::None);
    body->SetCollisionDetectionMode(state ? engine::CollisionDetectionMode::Continuous
                                          : engine::CollisionDetectionMode::Discrete);
    if (state) {
        body->WakeUp();
        return;
    }
    // Both velocities are cleared before sleeping, so a later wake-up does not carry on with the
    // old motion.
    body->SetVelocity({0, 0, 0});
    body->SetAngularVelocity({0, 0, 0});
    body->Sleep();
}

// A force of 600 at 0.02 s per frame gives an impulse of 12, and fifty such frames add up to 600
// in a second.
void RaceAction_ApplyForce::Player_Step() {
    // The frame's share of the force as an impulse: the push per second is the same at any frame rate.
    if (rb) rb->AddForce(force * engine::Time::deltaTime(), engine::ForceMode::Impulse);
}

void RaceAction_ApplyForce::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("rb", rb);
    v("force", force);
}
