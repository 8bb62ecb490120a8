#pragma once
// Base of the active skills: driven by one button of the car's input record, with press and release edges,
// the time held and an optional cooldown announced to the interface.

#include "engine/core/Event.h"
#include "race/gameplay/CarSkill.h"

class CarSkill_Active : public CarSkill {
public:
    bool useCooldown = false;
    float cooldownDuration = 0;
    bool pressed = false;
    float pressedTime = 0;
    bool wasPressing = false;
    bool firstFrame = false;
    float cooldownTimer = 0;
    // True: the skill is ready again.
    engine::Event<bool> onCooldownStateAction;

    void Initialize(float _value, RaceGameplayCar_Controller* _car, bool _evo) override {
        CarSkill::Initialize(_value, _car, _evo);
    }
    virtual void Step(bool _inputPressed);
    virtual void ForceAction();
    virtual void OnButtonPress();
    virtual void OnButtonExit();
    virtual float Return_BonusMaxSpeed() { return 0; }
    virtual bool Return_HandlingMode() { return false; }

    void UseCooldown(float _cooldown);
};
