#pragma once
// The camera's proxy of one car, on the car template: follows the car and knows its lap count.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class IRaceCameraCar_Controller : public engine::Component {
public:
    // Set by the spawner.
    bool isPlayer = false;

    virtual void Set_Coordinates(engine::Vector3 position, engine::Vector3 euler) = 0;
    virtual void Set_TotalLaps(int laps) = 0;
};
