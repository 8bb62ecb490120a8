#pragma once
// The race camera's proxy of one car, on the car template: follows its car every frame, knows its lap
// count, and carries the pivot the intro camera copies while the pivot's animator plays.
#include "engine/anim/Animator.h"
#include "race/presentation/IRaceCameraCar_Controller.h"

class RaceCameraCar_Controller : public IRaceCameraCar_Controller {
public:
    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Transform> camPivot;
    int totalLaps = 0;

    void Initialize(bool player) { isPlayer = player; }
    void Set_Coordinates(engine::Vector3 position, engine::Vector3 euler) override;
    void Set_TotalLaps(int laps) override { totalLaps = laps; }

    void Fields(engine::FieldVisitor& v) override;
};
