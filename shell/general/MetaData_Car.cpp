/*
 * Maps a stat index to the address of its level, so MetaData can read, raise or repair the level
 * in place.
 */
#include "shell/general/MetaData_Car.h"

#include "engine/serial/NrbfRegistry.h"

ENGINE_NRBF_RECORD(MetaData_Car)

int32_t* MetaData_Car::Return_Stat(int _stat) {
    switch (_stat) {
        case 0:
            return &stat_Speed;
        case 1:
            return &stat_Acceleration;
        case 2:
            return &stat_Handling;
        case 3:
            return &stat_Nitro;
        default:
            return nullptr;
    }
}
