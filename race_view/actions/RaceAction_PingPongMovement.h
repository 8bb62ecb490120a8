#pragma once
// Moves its object forward and back along its own forward axis, one way per second of `value`, at the
// pace of a speed curve.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "race/presentation/RaceAction.h"

class RaceAction_PingPongMovement : public RaceAction {
public:
    float speedMultiplier = 0;
    float amplitud = 1;
    engine::AnimationCurve speedCurve;
    float value = 0;
    bool up = false;
    engine::Transform* myTransform = nullptr;
    engine::Vector3 startPos{0, 0, 0};

    void Start() override;
    void OnRaceStart() override;
    void Player_Step() override;
    void Fields(engine::FieldVisitor& v) override;
};
