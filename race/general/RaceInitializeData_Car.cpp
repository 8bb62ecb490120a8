/*
 * Draws a random element name for a car and passes each of its members to a visitor under a text
 * name. The three skill slots go through as nested values, so their own Fields decides what is
 * visited inside them.
 */
#include "race/general/RaceInitializeData_Car.h"

#include "engine/core/Random.h"

std::string RaceInitializeData_Car::Return_RandomElement() {
    static const char* const kElements[] = {"red", "green", "blue", "light", "dark"};
    // The table has five entries, so this relies on Range leaving out its upper bound. Each call
    // uses up a draw, so an added call shifts the later picks.
    return kElements[engine::Random::Range(0, 5)];
}

void RaceInitializeData_Car::Fields(engine::FieldVisitor& v) {
    v("carName", carName);
    v("element", element);
    v("modelName", modelName);
    v("bossName", bossName);
    v("playerTeam", playerTeam);
    v("player", player);
    v("starsLevel", starsLevel);
    v("starsNumber", starsNumber);
    v("level", level);
    v("power", power);
    v("statMaxSpeed", statMaxSpeed);
    v("statAcceleration", statAcceleration);
    v("statHandling", statHandling);
    v("statHandlingDrift", statHandlingDrift);
    v("statMaxHealth", statMaxHealth);
    v("targetPoints", targetPoints);
    v("targetPos", targetPos);
    v("curremtHealthPercent", curremtHealthPercent);
    v("passiveSkill", passiveSkill);
    v("activeSkillA", activeSkillA);
    v("activeSkillB", activeSkillB);
    v("bodyColors", bodyColors);
    v("wheelsColor", wheelsColor);
    v("caliperColor", caliperColor);
    v("decal", decal);
    v("engineAudio", engineAudio);
}
