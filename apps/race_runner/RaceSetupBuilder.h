#pragma once
// Builds an eight-car race set-up on a default world from the runner's options; every choice left open
// (world, track chain, directions, climate, opponents) is drawn from the seed, so a seed names one race.
#include <string>
#include <variant>

#include "apps/race_runner/RaceRunnerOptions.h"
#include "content/worlds/WorldSource.h"
#include "race/general/RaceInitializeData.h"

class RaceSetupBuilder {
public:
    static constexpr int kCars = 8;

    // The world the options name, or the seed's pick among the default worlds.
    static std::string Return_World(const RaceRunnerOptions& options);
    // The set-up, or a message saying what the options ask that the world does not have.
    static std::variant<RaceInitializeData, std::string> Build(const RaceRunnerOptions& options,
                                                               const WorldSource& world);
};
