#pragma once
// The nitro skill: a bar that fills from the race's shared stock of boosts, burns while nitro is on, pushes
// the car forward and raises its top speed, turning into a heavy nitro on evolved cars. Every nitro start
// spends one boost of the stock the meta game owns.

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "race/gameplay/CarSkill_Active.h"

class CarSkill_Active_Nitro : public CarSkill_Active {
public:
    static constexpr float NITRO_TOTAL_BARS = 12;
    static constexpr float NITRO_BAR_VALUE = 1.0f / 12;
    static constexpr float MINIMUM_NITRO_NEEDED_TO_USE = 1.0f / 12;
    static constexpr float MINIMUM_NITRO_NEEDED_TO_SECOND_BOOST = 0;
    static constexpr float NITRO_END_DUR = 1.25f;
    static constexpr float MIN_TOTAL_VALUE = 0.5f;
    static constexpr float MAX_TOTAL_VALUE = 1;

    float current_nitroTotalValue = 0;
    float current_NosChargeTime = 0;
    float current_NosConsumeTime = 0;
    float current_NosBoostForce = 0;
    bool nitroState = false;
    bool heavyNitroState = false;
    float currentNitroConsumed = 0;
    bool heavyNitroEnabled = false;
    float currentNitro = 0;
    bool stopNitroActive = false;
    float stopNitroTimer = 0;
    float nitroEndTimer = 0;

    // The race's shared stock, set at launch from the player's save; nitros started in this race.
    static inline int nitrosUsed = 0;
    static inline int nitroBoosts = 0;
    static inline int boostsForWatchingAd = 0;
    // The player's current car tier, which sizes every car's bar; the game shell provides it. Unset reads
    // as the first tier.
    static inline engine::Func<int()> return_PlayerCarTier;

    engine::Event<> stepAction;
    engine::Event<> onNitroGainedAction;
    engine::Event<bool> onNitroActivatedAction;
    engine::Event<bool> onHeavyNitroAction;
    engine::Event<float> onNitroStoppingAction;
    engine::Event<> onNitroStoppedAction;
    engine::Event<float> onNitroChangeAction;
    engine::Event<float, bool> onNitroIncreaseAction;
    engine::Event<> onNitroConsumeAction;
    engine::Event<float, float, float, bool, int> onInitializeAction;
    engine::Event<int> onNitroBoosts;
    static inline engine::Event<> onNotEnoughBoosts;
    static inline engine::Event<> onUsedBoost;

    CarSkill_Active_Nitro();

    static float NITRO_BONUS_MAX_SPEED();
    static float MIN_NOS_CHARGE_TIME();
    static float MAX_NOS_CHARGE_TIME();
    static float MIN_NOS_CONSUME_TIME();
    static float MAX_NOS_CONSUME_TIME();
    static float MIN_NOS_BOOST_FORCE();
    static float MAX_NOS_BOOST_FORCE();

    void Initialize(float _value, RaceGameplayCar_Controller* _car, bool _evo) override;
    void Step(bool _input) override;
    void OnButtonPress() override;
    float Return_BonusMaxSpeed() override;
    bool Return_HandlingMode() override { return nitroState; }
    void OnDeath() override { Set_NitroState(false); }
    void OnRespawn() override;

    bool Return_NitroState() const { return nitroState; }
    bool Return_HeavyNitroState() const { return heavyNitroState; }
    bool Return_CanUseNitro() const { return currentNitro >= MINIMUM_NITRO_NEEDED_TO_USE; }
    void Set_NitroState(bool _state);
    void Set_HeavyNitroState(bool _temp);
    void IncreaseNitro(float _value);
    // Refills the bar `_delay` ms later, unless the skill is gone by then.
    engine::Task<> IncreaseNitroDelay(float _value, int _delay);
    void Step_StopNitroActions() { Reduce_NitroSpeed(); }
    void Reduce_NitroSpeed();
    void GainNitro(int increaseValue);
    void GainNitro_Cheat(float _multiplier);
    void GainNitro_Race(float _value, bool _heavy);

private:
    static engine::Task<> RefillLater(std::weak_ptr<CarSkill_Active_Nitro*> self, float value, int delayMs);

    // Expires with the skill, so a pending refill never reaches a skill (or car) that is gone.
    std::shared_ptr<CarSkill_Active_Nitro*> alive_;
};
