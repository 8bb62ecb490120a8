#pragma once
// Spins its object about one of its own axes at a speed drawn once between two bounds; a speed of 0
// removes the component.
#include "engine/core/Math.h"
#include "race/presentation/RaceAction.h"
#include "race_view/actions/ActionAxis.h"

class RaceAction_RotateGo : public RaceAction {
public:
    engine::Transform* myTransform = nullptr;
    float minSpeed = 2;
    float maxSpeed = 2;
    Axis axis = Axis::X;
    float finalSpeed = 0;
    engine::Vector3 velocity{0, 0, 0};

    void Start() override;
    void Player_Step() override;
    void Fields(engine::FieldVisitor& v) override;
};
