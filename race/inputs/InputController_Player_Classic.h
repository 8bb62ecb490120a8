#pragma once
// Button steering that rises toward the held side, returns to centre faster, and swaps sides faster still.

#include "race/inputs/InputController_Player.h"

class InputController_Player_Classic : public InputController_Player {
public:
    static float STEERING_RISE_TIME_MULTIPLIER();
    static float STEERING_FALL_TIME_MULTIPLIER();
    static float SIDE_SWAP_MULTIPLIER();

    void DoubleBool(int targetDirection) override;
    virtual float Return_MaxInput();
};
