#pragma once
// Base of the passive skills: stepped every frame of the race without a button.

#include "race/gameplay/CarSkill.h"

class CarSkill_Passive : public CarSkill {
public:
    virtual void Step() {}
};
