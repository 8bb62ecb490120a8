/*
 * Passes each member of a car's result to a visitor by name, as stored and without checks. It is
 * visited as part of the race result's car list, so inserting or moving a line here changes the
 * layout of each car in a saved file.
 */
#include "race/general/RaceResultCarData.h"

// The order below is the order of the members in saved result files.
void RaceResultCarData::Fields(engine::FieldVisitor& v) {
    v("carName", carName);
    v("element", element);
    v("modelName", modelName);
    v("bossName", bossName);
    v("playerTeam", playerTeam);
    v("player", player);
    v("starsLevel", starsLevel);
    v("starsNumber", starsNumber);
    v("level", level);
    v("statMaxHealth", statMaxHealth);
    v("statMaxSpeed", statMaxSpeed);
    v("statAcceleration", statAcceleration);
    v("statHandling", statHandling);
    v("carDead", carDead);
    v("reachedEnd", reachedEnd);
    v("forcedEnd", forcedEnd);
    v("raceOrder", raceOrder);
    v("raceTime", raceTime);
    v("score", score);
    v("raceFrames", raceFrames);
    v("nitrosUsed", nitrosUsed);
    v("mediumSpeed", mediumSpeed);
    v("bestSpeed", bestSpeed);
    v("maxSpeed", maxSpeed);
    // These four distances start at -10000 instead of 0, so a car whose values were never set
    // passes that number on.
    v("mediumDistanceLead", mediumDistanceLead);
    v("bestDistanceLead", bestDistanceLead);
    v("mediumDistancePlayer", mediumDistancePlayer);
    v("bestDistancePlayer", bestDistancePlayer);
    v("totalDraftTime", totalDraftTime);
    v("bestDraftTime", bestDraftTime);
    v("health", health);
}
