#pragma once
// One car of a race set-up: identity, team, stars, stats, target result, starting health, skills and looks.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "race/general/RaceInitializeData_Car_Skill.h"

class RaceInitializeData_Car {
public:
    static constexpr std::string_view kClassName = "Game.Race.General.RaceInitializeData_Car";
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
    int32_t power = 0;
    float statMaxSpeed = 0;
    float statAcceleration = 0;
    float statHandling = 0;
    float statHandlingDrift = 0;
    float statMaxHealth = 0;
    int32_t targetPoints = 0;
    int32_t targetPos = 0;
    float curremtHealthPercent = 100;
    // A slot with an empty `skillName` stands for no skill.
    RaceInitializeData_Car_Skill passiveSkill;
    RaceInitializeData_Car_Skill activeSkillA;
    RaceInitializeData_Car_Skill activeSkillB;
    std::vector<engine::Color> bodyColors;
    engine::Color wheelsColor{1, 1, 1, 1};
    engine::Color caliperColor{1, 1, 1, 1};
    // The decal texture, when the car has one.
    engine::Handle<engine::Object> decal;
    std::string engineAudio;

    // One of "red", "green", "blue", "light", "dark", drawn from the engine's shared random sequence (the
    // set-up builders seed it, so the pick repeats).
    static std::string Return_RandomElement();

    void Fields(engine::FieldVisitor& v);
};
