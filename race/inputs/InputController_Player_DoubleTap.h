#pragma once
// Classic button steering where two quick presses (within a quarter second) drift until both sides are let
// go.

#include "race/inputs/InputController_Player_Classic.h"

class InputController_Player_DoubleTap : public InputController_Player_Classic {
public:
    static constexpr float DOUBLE_TAP_WINDOW = 0.25f;

    float driftTimer = 0;
    bool driftSide = false;
    bool doubleSteer = false, leftDown = false, rightDown = false;

    void DoubleBool(int targetDirection) override;
    float Return_MaxInput() override;

private:
    void Press(bool right);
};
