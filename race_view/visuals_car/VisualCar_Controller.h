#pragma once
// The race's visual-car object under each car hub: a holder the car's visuals hang beside. It has no
// behaviour of its own; the car model and effects do the work.
#include "race/presentation/IVisualCar_Controller.h"

class VisualCar_Controller : public IVisualCar_Controller {
public:
    // The holder keeps no state, so setting it up and stepping it change nothing.
    void Initialize() override {}
    void Step() {}
};
