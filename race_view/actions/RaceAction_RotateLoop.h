#pragma once
// Swings its object about one of its own axes between two angles, `speed` seconds each way.
#include "race/presentation/RaceAction.h"
#include "race_view/actions/ActionAxis.h"

class RaceAction_RotateLoop : public RaceAction {
public:
    float speed = 3;
    float minAngle = -45;
    float maxAngle = 45;
    Axis axis = Axis::X;
    float timer = 0;
    bool rising = false;

    void Base_Step() override;
    void Fields(engine::FieldVisitor& v) override;
};
