/*
 * Moves the steering toward the held side by a step scaled to frame time, then clamps it to a
 * limit that subclasses can override. Rates and limit are read from the current tuning on each
 * call, so a newly published config applies from the next step.
 */
#include "race/inputs/InputController_Player_Classic.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "race/inputs/RaceInputs_Config.h"

float InputController_Player_Classic::STEERING_RISE_TIME_MULTIPLIER() {
    return RaceInputs_Config::Current().classic_SteeringRiseTimeMultiplier;
}
float InputController_Player_Classic::STEERING_FALL_TIME_MULTIPLIER() {
    return RaceInputs_Config::Current().classic_SteeringFallTimeMultiplier;
}
float InputController_Player_Classic::SIDE_SWAP_MULTIPLIER() {
    return RaceInputs_Config::Current().classic_CounterSteerInputMultiplier;
}

float InputController_Player_Classic::Return_MaxInput() {
    return RaceInputs_Config::Current().classic_MaxSteerInputValue;
}

void InputController_Player_Classic::DoubleBool(int target) {
    const bool counter = (target > 0 && layer2_Steering < 0) || (target < 0 && layer2_Steering > 0);
    // Tuning defaults give 2 * 1.5 = 3 per second while crossing from the opposite side, 1.5 once
    // at or past centre, and 4.5 with no side held.
    const float rate = counter       ? SIDE_SWAP_MULTIPLIER() * STEERING_RISE_TIME_MULTIPLIER()
                       : target != 0 ? STEERING_RISE_TIME_MULTIPLIER()
                                     : STEERING_FALL_TIME_MULTIPLIER();
    layer2_Steering = engine::math::MoveTowards(layer2_Steering, static_cast<float>(target),
                                                rate * engine::Time::deltaTime());
    // The target is a full 1, so this clamp is what holds the steering at 0.8 by default.
    const float limit = Return_MaxInput();
    layer2_Steering = std::clamp(layer2_Steering, -limit, limit);
}
