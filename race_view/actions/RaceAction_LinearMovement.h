#pragma once
// Moves its object along one of its own axes while on; back at its start at every race initialisation.
#include "engine/core/Math.h"
#include "race/presentation/RaceAction.h"
#include "race_view/actions/ActionAxis.h"

class RaceAction_LinearMovement : public RaceAction {
public:
    Axis axis = Axis::X;
    float speed = 0;
    engine::Vector3 dir{0, 0, 0};
    engine::Vector3 startPos{0, 0, 0};

    void Start() override;
    void OnRaceStart() override;
    void Player_Step() override;
    void Fields(engine::FieldVisitor& v) override;
};
