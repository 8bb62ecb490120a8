#pragma once
// The race's visual-car part under a car hub ("Race.Visuals.Car").
#include "engine/core/Component.h"

class IVisualCar_Controller : public engine::Component {
public:
    virtual void Initialize() = 0;
};
