#pragma once
// One skill slot of a car in a race set-up: which skill, how strong, and whether it is the evolved variant.

#include <string>

#include "engine/core/Fields.h"

class RaceInitializeData_Car_Skill {
public:
    static constexpr std::string_view kClassName = "Game.Race.General.RaceInitializeData_Car_Skill";
    static constexpr std::string_view kModuleName = "Game.Race.General";

    std::string skillKey;
    // Suffix of the skill class; an empty name creates no skill.
    std::string skillName;
    // 0..1 between the skill's weak and strong values.
    float skillLevel = 0;
    bool evo = false;

    void Fields(engine::FieldVisitor& v) {
        v("skillKey", skillKey);
        v("skillName", skillName);
        v("skillLevel", skillLevel);
        v("evo", evo);
    }
};
