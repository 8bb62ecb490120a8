#pragma once
// Base of a race car's skills: key and name from the set-up, the skill level, the evolved flag and the car
// it belongs to. A skill follows its car's deaths and respawns from the moment it is initialised.

#include <string>

class RaceGameplayCar_Controller;

class CarSkill {
public:
    CarSkill() = default;
    CarSkill(const CarSkill&) = delete;
    CarSkill& operator=(const CarSkill&) = delete;
    virtual ~CarSkill();

    std::string skillKey;
    std::string skillName;
    float value = 0;
    bool evo = false;
    RaceGameplayCar_Controller* car = nullptr;

    virtual void Initialize(float _value, RaceGameplayCar_Controller* _car, bool _evo);
    virtual void OnDeath() {}
    virtual void OnRespawn() {}
    virtual void OnDestroyedCar() {}
    virtual void OnImpactedCar() {}

    void PreInitialize(const std::string& _skillKey, const std::string& _skillName) {
        skillKey = _skillKey;
        skillName = _skillName;
    }

private:
    // Handlers are virtual, so the events hold these forwarders rather than the overridden operations.
    void DeathForward() { OnDeath(); }
    void RespawnForward() { OnRespawn(); }
    void Disconnect();
};
