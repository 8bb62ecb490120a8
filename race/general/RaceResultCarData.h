#pragma once
// One car's result of a race: identity and stats at spawn, how it ended, order, time, points, nitros, speeds,
// distance leads, slipstream times and remaining health. Saved inside the race result file.

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"

class RaceResultCarData {
public:
    static constexpr std::string_view kClassName = "Game.Race.General.RaceResultCarData";
    static constexpr std::string_view kModuleName = "Game.Race.General";

    std::string carName;
    std::string element;
    std::string modelName;
    std::string bossName;
    bool playerTeam = false;
    bool player = false;
    uint8_t starsLevel = 0;
    uint8_t starsNumber = 0;
    uint8_t level = 0;
    float statMaxHealth = 0;
    float statMaxSpeed = 0;
    float statAcceleration = 0;
    float statHandling = 0;
    bool carDead = false;
    bool reachedEnd = false;
    bool forcedEnd = false;
    // 1 = first; 0 for a destroyed car.
    int32_t raceOrder = 0;
    float raceTime = 0;
    int32_t score = 0;
    int32_t raceFrames = 0;
    int32_t nitrosUsed = 0;
    float mediumSpeed = 0;
    float bestSpeed = 0;
    float maxSpeed = 0;
    float mediumDistanceLead = -10000;
    float bestDistanceLead = -10000;
    float mediumDistancePlayer = -10000;
    float bestDistancePlayer = -10000;
    float totalDraftTime = 0;
    float bestDraftTime = 0;
    float health = 0;

    void Fields(engine::FieldVisitor& v);
};
