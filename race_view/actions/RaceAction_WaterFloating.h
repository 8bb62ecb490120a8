#pragma once
// Something floating on the water: it bobs up and down and turns about its up axis while the player is near.
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "race/presentation/RaceAction.h"

class RaceAction_WaterFloating : public RaceAction {
public:
    float floatingAmplitude = 0.1f;
    float floatingFrequency = 1;
    float rotateLoopTime = 2.5f;
    engine::AnimationCurve rotateCurve;
    engine::Vector3 posOffset{0, 0, 0};
    engine::Vector3 tempPos{0, 0, 0};
    float timer = 0;

    void Start() override;
    void Player_Step() override;
    void Fields(engine::FieldVisitor& v) override;
};
