/*
 * Turns options and a loaded world into a complete race set-up, drawing what is left open from
 * generators seeded by the options. The caller first asks for the world's name, loads that world's
 * source, then builds the set-up from it. All draws in the build share one stream, in the order
 * chain, directions, climate, cars, so adding, dropping or moving a draw changes what comes after
 * it for the same seed.
 */
#include "apps/race_runner/RaceSetupBuilder.h"

#include <algorithm>
#include <random>

#include "content/testcar/TestCar.h"

namespace {
const char* const kElements[] = {"red", "green", "blue", "light", "dark"};

// Gives 0 to count - 1. The count must be above 0, since it is the divisor.
int Draw(std::mt19937& random, int count) {
    return static_cast<int>(random() % static_cast<uint32_t>(count));
}

// Car 0 is the player's and the only one on the player's team. Each car takes eight draws from the
// shared stream.
RaceInitializeData_Car MakeCar(int index, std::mt19937& random) {
    RaceInitializeData_Car car;
    car.carName = "car_" + std::to_string(index);
    car.modelName = car.carName;
    car.element = kElements[Draw(random, 5)];
    car.player = index == 0;
    car.playerTeam = index == 0;
    car.level = static_cast<uint8_t>(1 + Draw(random, 10));
    car.power = 100 + Draw(random, 60);
    // Stats spread a little around the default car's tuning, so the field does not finish in grid order.
    auto spread = [&](float base, float range) {
        // The draw gives 0 to 1000, so the result lies within half the range on either side of the
        // base. With a range of 20, a draw of 0 gives base - 10, 750 gives base + 5 and 1000 gives
        // base + 10.
        return base + range * (Draw(random, 1001) / 1000.0f - 0.5f);
    };
    car.statMaxSpeed = spread(TestCar::kMaxSpeed, 20);
    car.statAcceleration = spread(TestCar::kAcceleration, 0.2f);
    car.statHandling = spread(TestCar::kHandling, 0.1f);
    car.statHandlingDrift = spread(TestCar::kHandlingDrift, 0.1f);
    car.statMaxHealth = 80;
    car.activeSkillA.skillKey = "Nitro";
    car.activeSkillA.skillName = "Nitro";
    car.activeSkillA.skillLevel = Draw(random, 101) / 100.0f;
    // Four engine sounds go round the field, so cars 0 and 4 both get engine_1.
    car.engineAudio = "engine_" + std::to_string(1 + index % 4);
    return car;
}
}  // namespace

std::string RaceSetupBuilder::Return_World(const RaceRunnerOptions& options) {
    if (!options.world.empty()) return options.world;
    const auto& worlds = WorldGenerator::DefaultWorlds();
    std::mt19937 random(options.seed);
    return worlds[Draw(random, static_cast<int>(worlds.size()))];
}

std::variant<RaceInitializeData, std::string> RaceSetupBuilder::Build(const RaceRunnerOptions& options,
                                                                      const WorldSource& world) {
    // Without a track the draw below would give a chain of length 0.
    if (world.tracks.empty()) return "world " + world.world + " has no tracks";
    // A second stream, so that naming the world on the command line leaves every other choice as it was.
    std::mt19937 random(options.seed * 2654435761u + 17);
    RaceInitializeData d;
    d.gameMode = options.mode;
    d.world = world.world;
    d.targetStars = 1 + Draw(random, 3);
    d.pointsToGetStars = {4, 6, 8};
    d.music = "music_" + world.world;

    std::vector<int> numbers;
    std::vector<std::string> trackNames;
    for (auto& t : world.tracks) {
        numbers.push_back(t.number);
        trackNames.push_back(std::to_string(t.number));
    }
    if (!options.tracks.empty()) {
        // Tracks are matched by their number, not by their place in the world's list.
        for (int t : options.tracks)
            if (std::find(numbers.begin(), numbers.end(), t) == numbers.end())
                return "world " + world.world + " has no track " + std::to_string(t) +
                       "; its tracks: " + RaceRunnerOptions::Return_Listing(trackNames);
        d.tracks.assign(options.tracks.begin(), options.tracks.end());
    } else {
        // A chain of one or two tracks joined by their tunnel.
        const int length = std::min<int>(1 + Draw(random, 2), static_cast<int>(numbers.size()));
        std::shuffle(numbers.begin(), numbers.end(), random);
        d.tracks.assign(numbers.begin(), numbers.begin() + length);
    }
    for (size_t i = 0; i < d.tracks.size(); ++i) {
        // The seed's draw is made either way, so naming the directions leaves the other choices as they
        // were; one flag for a chain the seed picked stands for every track of it.
        const bool drawn = Draw(random, 2) == 1;
        // The last case stays in range because Parse lets several flags through only with the same
        // number of named tracks.
        const bool reverse = options.inverse.empty()       ? drawn
                             : options.inverse.size() == 1 ? options.inverse[0]
                                                           : options.inverse[i];
        d.inverse.push_back(reverse ? 1 : 0);
    }
    if (!options.climate.empty()) {
        // A world that lists no climates takes whatever name is given; with no name given it gets
        // "Sunny" below, without a draw.
        if (!world.climates.empty() &&
            std::find(world.climates.begin(), world.climates.end(), options.climate) == world.climates.end())
            return "world " + world.world + " has no climate " + options.climate +
                   "; its climates: " + RaceRunnerOptions::Return_Listing(world.climates);
        d.climate = options.climate;
    } else {
        d.climate = world.climates.empty()
                        ? "Sunny"
                        : world.climates[Draw(random, static_cast<int>(world.climates.size()))];
    }
    d.mirror = false;
    for (int i = 0; i < kCars; ++i) d.carData.push_back(MakeCar(i, random));
    d.ApplyCarsTargetPos(false);
    return d;
}
