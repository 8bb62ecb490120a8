/*
 * Runs a nitro bar that a button press switches on, that burns down step by step and that refills
 * while boosts remain in stock. The press spends a boost and calls Set_NitroState, the one place
 * where nitro goes on or off. Step then burns the bar, pushes the car and ends the nitro when the
 * bar is empty. Ending it starts the fade of the top-speed bonus and queues a refill. The stock is
 * static, so the nitro skills of different cars draw on the same count.
 */
#include "race/gameplay/CarSkill_Active_Nitro.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_Config.h"

ENGINE_REGISTER_AS(CarSkill, CarSkill_Active_Nitro, "Game.Race.Gameplay.CarSkill_Active_Nitro")

using engine::math::Clamp01;

// The shared pointer holds the skill's address but does not own the skill. Its only job is to
// expire with the skill.
CarSkill_Active_Nitro::CarSkill_Active_Nitro() : alive_(std::make_shared<CarSkill_Active_Nitro*>(this)) {}

float CarSkill_Active_Nitro::NITRO_BONUS_MAX_SPEED() {
    return RaceGameplay_Config::Current().nitroBoost_BonusMaxSpeed;
}
float CarSkill_Active_Nitro::MIN_NOS_CHARGE_TIME() {
    return RaceGameplay_Config::Current().nitroBoost_ChargeTime_Normal;
}
float CarSkill_Active_Nitro::MAX_NOS_CHARGE_TIME() {
    return RaceGameplay_Config::Current().nitroBoost_ChargeTime_Upgraded;
}
float CarSkill_Active_Nitro::MIN_NOS_CONSUME_TIME() {
    return RaceGameplay_Config::Current().nitroBoost_Duration_Normal;
}
float CarSkill_Active_Nitro::MAX_NOS_CONSUME_TIME() {
    return RaceGameplay_Config::Current().nitroBoost_Duration_Upgraded;
}
float CarSkill_Active_Nitro::MIN_NOS_BOOST_FORCE() {
    return RaceGameplay_Config::Current().nitroBoost_Force_Normal;
}
float CarSkill_Active_Nitro::MAX_NOS_BOOST_FORCE() {
    return RaceGameplay_Config::Current().nitroBoost_Force_Upgraded;
}

void CarSkill_Active_Nitro::Initialize(float _value, RaceGameplayCar_Controller* _car, bool _evo) {
    CarSkill_Active::Initialize(_value, _car, _evo);
    heavyNitroEnabled = _evo;
    const int tier = return_PlayerCarTier ? return_PlayerCarTier() : 1;
    // The bar grows with the tier from 0.25 at tier 1 to 1 at tier 10: tier 4 gives 0.25 + 0.75 *
    // 3 / 9 = 0.5. Tiers outside 1 to 10 are clamped.
    current_nitroTotalValue = 0.25f + 0.75f * Clamp01((static_cast<float>(tier) - 1) / 9);
    const float l = Clamp01(_value);
    current_NosChargeTime = engine::math::Lerp(MIN_NOS_CHARGE_TIME(), MAX_NOS_CHARGE_TIME(), l);
    current_NosConsumeTime = engine::math::Lerp(MIN_NOS_CONSUME_TIME(), MAX_NOS_CONSUME_TIME(), l);
    current_NosBoostForce = engine::math::Lerp(MIN_NOS_BOOST_FORCE(), MAX_NOS_BOOST_FORCE(), l);
    Set_NitroState(false);
    onInitializeAction.Invoke(current_nitroTotalValue, 1, 0, heavyNitroEnabled, boostsForWatchingAd);
    nitrosUsed = 0;
    onNitroBoosts.Invoke(nitroBoosts);
    // Fills the bar at once, so a race that starts with boosts does not wait for the delayed
    // refill.
    if (nitroBoosts > 0) IncreaseNitro(current_nitroTotalValue);
}

void CarSkill_Active_Nitro::Step(bool _input) {
    CarSkill_Active::Step(_input);
    const float dt = engine::Time::deltaTime();
    // The consume time is for a bar of 1, so smaller bars empty sooner: with 4 s, a bar of 0.5
    // lasts 2 s.
    if (nitroState) {
        // A consume time of zero or less empties the bar at once.
        const float burn = current_NosConsumeTime > 0 ? dt / current_NosConsumeTime : current_nitroTotalValue;
        currentNitro = std::clamp(currentNitro - burn, 0.0f, current_nitroTotalValue);
        currentNitroConsumed += burn;
        if (currentNitro <= 0) {
            Set_NitroState(false);
            onNitroConsumeAction.Invoke();
            return;
        }
        // The threshold is 0, so an evolved car turns heavy in the first burning step that leaves
        // something in the bar.
        if (heavyNitroEnabled && !heavyNitroState &&
            currentNitroConsumed >= MINIMUM_NITRO_NEEDED_TO_SECOND_BOOST)
            Set_HeavyNitroState(true);
        if (car && car->currentSpeed < car->Return_RuntimeMaxSpeed())
            car->Apply_Force_Value(current_NosBoostForce / (heavyNitroState ? 3.5f : 5.0f) / 30);
    } else if (nitroEndTimer > 0) {
        // The top-speed bonus of a finished nitro fades out over NITRO_END_DUR instead of staying for good.
        nitroEndTimer = std::max(0.0f, nitroEndTimer - dt);
    }
    onNitroChangeAction.Invoke(currentNitro);
    stepAction.Invoke();
}

void CarSkill_Active_Nitro::OnButtonPress() {
    // The base call comes first, so the button counts as pressed, and a cooldown in use starts,
    // even when the nitro is then refused.
    CarSkill_Active::OnButtonPress();
    if (nitroBoosts <= 0) {
        onNotEnoughBoosts.Invoke();
        return;
    }
    // A bar below one twelfth refuses the nitro before a boost is taken from the stock.
    if (currentNitro < MINIMUM_NITRO_NEEDED_TO_USE) return;
    Set_NitroState(true);
    nitroBoosts = std::max(nitroBoosts - 1, 0);
    onNitroBoosts.Invoke(nitroBoosts);
    nitrosUsed += 1;
    onUsedBoost.Invoke();
}

void CarSkill_Active_Nitro::Set_NitroState(bool _state) {
    const bool wasOn = nitroState;
    nitroState = _state;
    onNitroActivatedAction.Invoke(_state);
    if (_state) {
        stepAction.Remove(this, &CarSkill_Active_Nitro::Step_StopNitroActions);
        stopNitroActive = false;
        currentNitroConsumed = 0;
        stopNitroTimer = 0;
        nitroEndTimer = 0;
    } else {
        // Only a nitro that was really on leaves a fading bonus. The calls from Initialize and
        // OnDeath may find it off already.
        if (wasOn) {
            stopNitroActive = true;
            stopNitroTimer = 0;
            nitroEndTimer = NITRO_END_DUR;
        }
        Set_HeavyNitroState(false);
        // The press has already taken its boost, so after the last one the bar stays as it is.
        if (nitroBoosts > 0) (void)IncreaseNitroDelay(current_nitroTotalValue, 200);
    }
    if (car) {
        car->nitroBoost = nitroState;
        // Zone brakes and zone speed limits are off while nitro burns.
        car->canKestrixBrake = !nitroState;
    }
}

void CarSkill_Active_Nitro::Set_HeavyNitroState(bool _temp) {
    if (heavyNitroState && !_temp) {
        stopNitroActive = true;
        stopNitroTimer = 0;
        // Removing before adding keeps the handler registered once, however often a heavy nitro
        // ends.
        stepAction.Remove(this, &CarSkill_Active_Nitro::Step_StopNitroActions);
        stepAction.Add(this, &CarSkill_Active_Nitro::Step_StopNitroActions);
    }
    heavyNitroState = _temp;
    onHeavyNitroAction.Invoke(_temp);
}

void CarSkill_Active_Nitro::IncreaseNitro(float _value) {
    if (currentNitro >= current_nitroTotalValue) return;
    if (car && !car->isPlayer) _value *= RaceGameplay_Config::Current().nitroAIMultiplier;
    const float before = currentNitro;
    currentNitro = std::clamp(currentNitro + _value, 0.0f, current_nitroTotalValue);
    // Listeners hear of usable nitro only when the bar crosses the threshold, not on each later
    // gain.
    if (before < MINIMUM_NITRO_NEEDED_TO_USE && currentNitro >= MINIMUM_NITRO_NEEDED_TO_USE)
        onNitroGainedAction.Invoke();
}

engine::Task<> CarSkill_Active_Nitro::IncreaseNitroDelay(float _value, int _delay) {
    return RefillLater(alive_, _value, _delay);
}

// Static, with the weak pointer taken by value: after the wait nothing may touch the skill until
// lock has shown that it still exists.
engine::Task<> CarSkill_Active_Nitro::RefillLater(std::weak_ptr<CarSkill_Active_Nitro*> self, float value,
                                                  int delayMs) {
    co_await engine::Delay(delayMs);
    if (auto alive = self.lock()) (*alive)->IncreaseNitro(value);
}

void CarSkill_Active_Nitro::Reduce_NitroSpeed() {
    if (car && car->currentSpeed > car->statMaxSpeed)
        car->Apply_Force_Value(current_NosBoostForce * engine::Time::deltaTime() / 1.25f);
}

float CarSkill_Active_Nitro::Return_BonusMaxSpeed() {
    if (nitroState) return NITRO_BONUS_MAX_SPEED();
    // The bonus falls in a straight line: with 0.5 s of the 1.25 s left, 40 % of it remains.
    if (nitroEndTimer > 0) return NITRO_BONUS_MAX_SPEED() * Clamp01(nitroEndTimer / NITRO_END_DUR);
    return 0;
}

void CarSkill_Active_Nitro::OnRespawn() {
    if (currentNitro >= MINIMUM_NITRO_NEEDED_TO_USE) onNitroGainedAction.Invoke();
}

void CarSkill_Active_Nitro::GainNitro(int increaseValue) {
    nitroBoosts += increaseValue;
    onNitroBoosts.Invoke(nitroBoosts);
    IncreaseNitro(current_nitroTotalValue);
}

void CarSkill_Active_Nitro::GainNitro_Cheat(float _multiplier) {
    if (currentNitro == current_nitroTotalValue) return;
    // Passes the difference to the wanted level, so a multiplier of 1 fills the player's bar from
    // wherever it stands.
    IncreaseNitro(current_nitroTotalValue * _multiplier - currentNitro);
    onNitroIncreaseAction.Invoke(currentNitro, true);
}

void CarSkill_Active_Nitro::GainNitro_Race(float _value, bool _heavy) {
    if (currentNitro >= current_nitroTotalValue) return;
    IncreaseNitro(_value);
    onNitroIncreaseAction.Invoke(currentNitro, _heavy);
}
