#pragma once
// The race's button steering: the classic shape, with a steering limit and drift that follow the strength
// of the curve zone the car is in.

#include "race/inputs/InputController_Player_Classic.h"

class InputController_Player_CurveZone : public InputController_Player_Classic {
public:
    void DoubleBool(int targetDirection) override;
    float Return_MaxInput() override;
};
