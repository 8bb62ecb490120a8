/*
 * Registers the race type with the engine and hands its settings to a field visitor under the
 * members' own names.
 */
#include "shell/general/RaceConfig.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER(engine::Object, RaceConfig)

void RaceConfig::Fields(engine::FieldVisitor& v) {
    v("released", released);
    v("raceWorldName", raceWorldName);
    v("climates", climates);
    v("tracks", tracks);
    v("gameMode", gameMode);
    v("opponentCars", opponentCars);
    // Each override switch travels separately from its values, so difficulty and car levels are
    // visited even when the switch is off.
    v("overrideDifficulty", overrideDifficulty);
    v("testRaceDifficulty", testRaceDifficulty);
    v("overrideCarLevels", overrideCarLevels);
    v("carLvMaxSpeed", carLvMaxSpeed);
    v("carLvAcceleration", carLvAcceleration);
    v("carLvNitro", carLvNitro);
    v("carLvHandling", carLvHandling);
    v("carLvBrake", carLvBrake);
}
