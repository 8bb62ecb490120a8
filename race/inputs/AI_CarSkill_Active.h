#pragma once
// The computer counterpart of an active skill, with a test press that turns into one press at the next step.

#include "race/inputs/AI_CarSkill.h"

class AI_CarSkill_Active : public AI_CarSkill {
public:
    bool roboPress = false;

    void Step() override {
        if (!roboPress) return;
        roboPress = false;
        inputPressed = true;
    }
    virtual void SkillRobo() { roboPress = true; }
};
