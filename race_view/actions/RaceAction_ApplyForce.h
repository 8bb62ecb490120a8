#pragma once
// A loose object that the player sets moving: on entry its body wakes under gravity and is pushed every
// frame; on exit it is stopped and put to sleep.
#include "engine/core/Math.h"
#include "race/presentation/RaceAction.h"

namespace engine {
class Rigidbody;
}

class RaceAction_ApplyForce : public RaceAction {
public:
    engine::Handle<engine::Rigidbody> rb;
    // Newtons while the player is in the zone.
    engine::Vector3 force{0, 0, 0};

    void PlayerState(bool state, engine::Transform* target) override;
    void Player_Step() override;
    void Fields(engine::FieldVisitor& v) override;
};
