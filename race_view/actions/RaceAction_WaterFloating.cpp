/*
 * Bobs its object on a sine of the fixed time and turns it by a curve read over a repeating loop
 * time. Each position is worked out from the resting one stored at start, so the bobbing does not
 * drift.
 */
#include "race_view/actions/RaceAction_WaterFloating.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Component, RaceAction_WaterFloating)

void RaceAction_WaterFloating::Start() {
    posOffset = transform()->position();
    // The random start puts objects that begin together at different points of their turn; the
    // bobbing does not use this timer.
    timer = engine::Random::Range(0.0f, 0.9f);
}

void RaceAction_WaterFloating::Player_Step() {
    if (timer > rotateLoopTime) timer = 0;
    tempPos = posOffset;
    // With frequency 1 the sine takes 2 s per cycle and peaks at 0.5 s, where the default
    // amplitude lifts the object by 0.1.
    tempPos.y += floatingAmplitude * std::sin(engine::Time::fixedTime() * std::numbers::pi_v<float> * floatingFrequency);
    transform()->SetPosition(tempPos);
    // The curve is read from 0 to 1: 1.25 s of a 2.5 s loop reads it at 0.5. A loop time of 0
    // means no turn and no division by zero.
    const float turn = rotateLoopTime > 0 ? rotateCurve.Evaluate(timer / rotateLoopTime) : 0;
    transform()->Rotate({0, turn, 0});
    timer += engine::Time::deltaTime();
}

void RaceAction_WaterFloating::Fields(engine::FieldVisitor& v) {
    RaceAction::Fields(v);
    v("floatingAmplitude", floatingAmplitude);
    v("floatingFrequency", floatingFrequency);
    v("rotateLoopTime", rotateLoopTime);
    v("rotateCurve", rotateCurve);
}
