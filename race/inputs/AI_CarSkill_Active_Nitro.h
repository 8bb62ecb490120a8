#pragma once
// When the automatic driver fires the nitro: a usable, unlit bar, on a long straight, in a slipstream or
// near the end of the race. It serves the player's car only; computer cars never fire it.

#include "race/inputs/AI_CarSkill_Active.h"

class CarSkill_Active_Nitro;

class AI_CarSkill_Active_Nitro : public AI_CarSkill_Active {
public:
    static constexpr int NITRO_COOLDOWN = 4;
    static constexpr float MIN_STRAIGHT_LENGTH = 50;
    static constexpr float LATE_RACE_PROGRESS = 90;

    CarSkill_Active_Nitro* thisGameplayCar_SkillNitro = nullptr;
    float prevProg = 0;
    float nitroCooldownTimer = 0;
    bool nitroActive = false;

    void Initialize(CarSkill* _skill, bool _tutorial) override;
    void Step() override;
};
