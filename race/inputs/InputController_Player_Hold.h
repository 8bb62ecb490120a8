#pragma once
// Button steering that builds up while a side is held and eases to the wanted steering; it never drifts,
// and shows full visual drift only at full lock.

#include "race/inputs/InputController_Player.h"

class InputController_Player_Hold : public InputController_Player {
public:
    float accumulator = 0;

    void DoubleBool(int targetDirection) override;
};
