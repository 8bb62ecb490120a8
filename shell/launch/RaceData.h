#pragma once
// The meta game's summary of a race the launcher has set up: race number, world, first track, mirror and
// direction, number of cars and the two powers.

#include <cstdint>
#include <string>

struct RaceData {
    int32_t raceNumber = 0;
    std::string world;
    int32_t index = 0;
    bool mirror = false;
    bool inverse = false;
    int32_t cars = 0;
    int32_t powerPlayer = 0;
    int32_t powerEnemy = 0;
};
