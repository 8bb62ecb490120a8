#pragma once
// The race's visual-car object under each car hub: a holder the car's visuals hang beside. It has no
// behaviour of its own; the car model and effects do the work.
#include "engine/core/Component.h"

class VisualCar_Controller : public engine::Component {
public:
    // The holder keeps no state, so setting it up and stepping it change nothing.
    void Initialize() {}
    void Step() {}
};
