#pragma once
// One opponent of a stand-alone demo race: a car name (or one of the two random choices) and indexes into
// the car's body, wheel and caliper colours and decals, a negative index asking for a random one.

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"

class OpponentData {
public:
    std::string opponentCar;
    int32_t opponentBodyColor = 0;
    int32_t opponentWheelsColor = 0;
    int32_t opponentCaliperColor = 0;
    int32_t opponentDecal = 0;

    void Fields(engine::FieldVisitor& v) {
        v("opponentCar", opponentCar);
        v("opponentBodyColor", opponentBodyColor);
        v("opponentWheelsColor", opponentWheelsColor);
        v("opponentCaliperColor", opponentCaliperColor);
        v("opponentDecal", opponentDecal);
    }
};
