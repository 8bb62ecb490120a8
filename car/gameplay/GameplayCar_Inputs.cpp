/*
 * Keeps the analogue inputs in the ranges the wheel formulas rely on, and names the inputs for a
 * field visitor.
 */
#include "car/gameplay/GameplayCar_Inputs.h"

#include <algorithm>

// Out-of-range values land on the nearest limit, so a throttle of 1.3 becomes 1. The drift and
// skill values are left as they are.
void GameplayCar_Inputs::Clamp() {
    throttleInput = std::clamp(throttleInput, 0.0f, 1.0f);
    brakeInput = std::clamp(brakeInput, 0.0f, 1.0f);
    handbrakeInput = std::clamp(handbrakeInput, 0.0f, 1.0f);
    clutchInput = std::clamp(clutchInput, 0.0f, 1.0f);
    steerInput = std::clamp(steerInput, -1.0f, 1.0f);
}

void GameplayCar_Inputs::Fields(engine::FieldVisitor& v) {
    v("throttleInput", throttleInput);
    v("brakeInput", brakeInput);
    v("handbrakeInput", handbrakeInput);
    v("steerInput", steerInput);
    v("clutchInput", clutchInput);
    v("gameplayDrift", gameplayDrift);
    v("visualDrift", visualDrift);
    v("skillAInput", skillAInput);
    v("skillBInput", skillBInput);
}
