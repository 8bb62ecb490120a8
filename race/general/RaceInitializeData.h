#pragma once
// The complete set-up of one race before it loads: mode, star target, cars, world, track slots and their
// directions, mirror, climate, music, tutorial flag and boss; plus the rules that spread a fresh set-up's
// target positions, computer power and computer stats.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "race/general/RaceInitializeData_Car.h"

class RaceInitializeData {
public:
    static constexpr std::string_view kClassName = "Game.Race.General.RaceInitializeData";
    static constexpr std::string_view kModuleName = "Game.Race.General";

    std::string gameMode;
    int32_t targetStars = 0;
    std::vector<RaceInitializeData_Car> carData;
    std::vector<int32_t> pointsToGetStars;
    std::string world;
    std::vector<int32_t> tracks;
    // One flag per track slot (1: the slot's track runs in reverse).
    std::vector<uint8_t> inverse;
    bool mirror = false;
    std::string climate;
    std::string music;
    bool ftueActive = false;
    int32_t boss = -1;

    void Fields(engine::FieldVisitor& v);

    void Set_PointToGetStars(std::vector<int32_t> points) { pointsToGetStars = std::move(points); }
    void ApplyCarsTargetPos(bool teamMode);
    void ApplyCarsTargetPos_NoTeam();
    void ApplyCarsTargetPos_Team();
    void PolishPower();
    void PolishStats();
    float Return_LowestAIPower() const;
    float Return_HighestAIPower() const;
    std::vector<std::string> Return_Cars() const;
    std::vector<std::string> Return_CarsElements() const;
    std::vector<std::string> Return_CarsAudio() const;
    int Return_Enemies() const;
    int Return_Players() const;
    bool Return_TeamRace() const { return Return_Players() > 1; }
};
