/*
 * Smooths in two stages: the accumulator builds while a side is held, and the steering then eases
 * toward the limit scaled by it.
 */
#include "race/inputs/InputController_Player_Hold.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "race/inputs/RaceInputs_Config.h"

void InputController_Player_Hold::DoubleBool(int target) {
    const RaceInputs_Config& c = RaceInputs_Config::Current();
    const float dt = engine::Time::deltaTime();
    // The accumulator keeps strength without direction, so swapping sides directly does not lose
    // what was built up.
    const float wanted = std::abs(static_cast<float>(target));
    const float rate =
        accumulator < wanted ? c.hold_SteeringRiseTimeMultiplier : c.hold_SteeringFallTimeMultiplier;
    accumulator = engine::math::MoveTowards(accumulator, wanted, rate * dt);
    const float limit = c.hold_MaxSteerInputValue;
    // On release this becomes 0 at once, so by default the steering returns from 0.8 in 0.8 / 5 =
    // 0.16 seconds while the accumulator drains more slowly.
    const float steer = limit * static_cast<float>(target) * engine::math::Clamp01(accumulator);
    layer2_Steering =
        engine::math::MoveTowards(layer2_Steering, steer, c.hold_SteeringFinalTimeMultiplier * dt);
    layer2_Steering = std::clamp(layer2_Steering, -limit, limit);
    inputs.gameplayDrift = false;
    inputs.visualDrift = std::abs(layer2_Steering) == limit ? 1.0f : 0.0f;
}
