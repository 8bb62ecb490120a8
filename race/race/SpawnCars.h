#pragma once
// Turns the race set-up's car list into cars on the first track's grid, registers and initialises them,
// and removes them at teardown.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "race/general/RaceInitializeData_Car.h"

class Car_Controller;
class RaceManager;

class SpawnCars {
public:
    static inline std::vector<engine::Handle<Car_Controller>> allCars;

    // The grid slots used by a race of `cars` cars (1 to 9); empty outside that range.
    static std::vector<int> Return_SpawnRow(int cars);
    // The first grid slot below `slots` that `row` does not use, or -1.
    static int Return_FreeSlot(const std::vector<int>& row, int slots);
    static constexpr int kMaxCars = 9;
    // How many of `cars` cars a grid of `slots` points takes (never more than the largest row).
    static int Return_CarsThatFit(int cars, int slots);
    static void Initialize(RaceManager& manager, const std::string& gameMode, bool ftue,
                           const std::vector<RaceInitializeData_Car>& dataCar, int loopLaps,
                           const std::vector<int>& tracks, const std::string& world, bool teamRace);
    static void DestroyCars(RaceManager& manager);
};
