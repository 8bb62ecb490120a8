/*
 * Publishes the running race through a static pointer, switches respawning on after the base
 * set-up, and turns the result record's scores into stars. The stars are worked out afresh on each
 * request.
 */
#include "race/gameplay/RaceGameplay_Manager_Race.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "race/gameplay/CarSection_Respawn.h"

ENGINE_REGISTER_AS(RaceGameplay_Manager, RaceGameplay_Manager_Race,
                   "Game.Race.Gameplay.RaceGameplay_Manager_Race")

RaceGameplay_Manager_Race::~RaceGameplay_Manager_Race() {
    // A later race may already have taken the pointer, so only its current holder clears it.
    if (instance == this) instance = nullptr;
}

void RaceGameplay_Manager_Race::Initialize(const std::string& gameMode, int, const std::string& world,
                                           const std::vector<int32_t>& tracks, bool mirror,
                                           const std::vector<int32_t>& _pointsToGetStars,
                                           const std::vector<uint8_t>& inverse) {
    instance = this;
    RaceGameplay_Manager::Initialize(gameMode, 0, world, tracks, mirror, _pointsToGetStars, inverse);
    CarSection_Respawn::deathRespawnActive = true;
}

int RaceGameplay_Manager_Race::Return_StarsForDifference(int difference,
                                                         const std::vector<int32_t>& thresholds) {
    const int n = static_cast<int>(thresholds.size());
    // With thresholds 10, 5, 0 a difference of 7 misses 10, meets 5 at index 1 and gives 2 stars.
    for (int i = 0; i < n; ++i)
        if (difference >= thresholds[i]) return std::max(3 - i, 0);
    // Missing all three thresholds gives 0 stars, but an empty list gives 3.
    return std::max(3 - n, 0);
}

int RaceGameplay_Manager_Race::Return_CalculateStars() {
    // The sums start from zero because repeated calls would otherwise add the same scores again.
    _playerTeamPoints = _enemyTeamPoints = 0;
    if (const RaceResultData* result = runtimeData->raceResultData.get())
        for (const RaceResultCarData& car : result->carData)
            (car.playerTeam ? _playerTeamPoints : _enemyTeamPoints) += car.score;
    RaiseStarsPointsDifference();
    _difference = _playerTeamPoints - _enemyTeamPoints;
    return Return_StarsForDifference(_difference, pointsToGetStars);
}
