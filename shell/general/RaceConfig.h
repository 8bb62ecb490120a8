#pragma once
// One race of the stand-alone demo front end: its world, climates and tracks, game mode, opponents and the
// optional overrides of difficulty and car levels.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "shell/general/OpponentData.h"
#include "shell/general/RaceDifficulty.h"
#include "shell/general/RaceGameMode.h"

class RaceConfig : public engine::Object {
public:
    static constexpr std::string_view RANDOM_ALLTIERS_STRING = "Random (All Tiers)";
    static constexpr std::string_view RANDOM_SAMETIER_STRING = "Random (Same Tier)";

    bool released = true;
    std::string raceWorldName;
    std::vector<std::string> climates;
    std::vector<int32_t> tracks;
    RaceGameMode gameMode = RaceGameMode::Race;
    std::vector<OpponentData> opponentCars;
    bool overrideDifficulty = false;
    RaceDifficulty testRaceDifficulty = RaceDifficulty::Easy;
    bool overrideCarLevels = false;
    float carLvMaxSpeed = 1;
    float carLvAcceleration = 1;
    float carLvNitro = 1;
    float carLvHandling = 1;
    float carLvBrake = 1;

    void Fields(engine::FieldVisitor& v);
};
