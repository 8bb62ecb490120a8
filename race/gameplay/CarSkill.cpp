/*
 * Hooks a skill to its car's death and respawn events on initialisation and unhooks it on
 * destruction. The car's sections must outlive the skill, because the destructor still reaches
 * into them.
 */
#include "race/gameplay/CarSkill.h"

#include "race/gameplay/RaceGameplayCar_Controller.h"

CarSkill::~CarSkill() {
    Disconnect();
}

void CarSkill::Initialize(float _value, RaceGameplayCar_Controller* _car, bool _evo) {
    // A second initialisation moves the skill's handlers instead of doubling them.
    Disconnect();
    value = _value;
    car = _car;
    evo = _evo;
    if (!car) return;
    car->carSectionHealth.onCarDeathActionA.Add(this, &CarSkill::DeathForward);
    car->carSectionRespawn.onRespawnAction.Add(this, &CarSkill::RespawnForward);
}

void CarSkill::Disconnect() {
    if (!car) return;
    car->carSectionHealth.onCarDeathActionA.Remove(this, &CarSkill::DeathForward);
    car->carSectionRespawn.onRespawnAction.Remove(this, &CarSkill::RespawnForward);
}
