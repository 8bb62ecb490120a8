#pragma once
// The stat levels of the player's car of one car tier: speed, acceleration, handling and nitro.

#include <cstdint>
#include <string_view>

#include "engine/core/Fields.h"

class MetaData_Car {
public:
    // Written as the class nested in the progress record.
    static constexpr std::string_view kClassName = "Game.General.MetaData+MetaData_Car";
    static constexpr std::string_view kModuleName = "Game.General";

    int32_t stat_Speed = 0;
    int32_t stat_Acceleration = 0;
    int32_t stat_Handling = 0;
    int32_t stat_Nitro = 0;

    // The level of stat 0 speed, 1 acceleration, 2 handling, 3 nitro; none for another index.
    int32_t* Return_Stat(int _stat);

    void Fields(engine::FieldVisitor& v) {
        v("stat_Speed", stat_Speed);
        v("stat_Acceleration", stat_Acceleration);
        v("stat_Handling", stat_Handling);
        v("stat_Nitro", stat_Nitro);
    }
};
