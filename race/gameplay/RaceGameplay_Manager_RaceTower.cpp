/*
 * Handles a car's death on top of the race set-up: the base handling runs first, then the car's
 * result is written off, the player is moved to another car if needed, and the remaining cars are
 * counted.
 */
#include "race/gameplay/RaceGameplay_Manager_RaceTower.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "race/gameplay/CarSection_Respawn.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"

ENGINE_REGISTER_AS(RaceGameplay_Manager, RaceGameplay_Manager_RaceTower,
                   "Game.Race.Gameplay.RaceGameplay_Manager_RaceTower")

void RaceGameplay_Manager_RaceTower::Initialize(const std::string& gameMode, int targetStars,
                                                const std::string& world, const std::vector<int32_t>& tracks,
                                                bool mirror, const std::vector<int32_t>& _pointsToGetStars,
                                                const std::vector<uint8_t>& inverse) {
    RaceGameplay_Manager_Race::Initialize(gameMode, targetStars, world, tracks, mirror, _pointsToGetStars,
                                          inverse);
    CarSection_Respawn::deathRespawnActive = true;
}

void RaceGameplay_Manager_RaceTower::OnCarDeath(RaceGameplayCar_Controller* hurtCar,
                                                RaceGameplayCar_Controller* attackCar) {
    RaceGameplay_Manager::OnCarDeath(hurtCar, attackCar);
    if (!hurtCar) return;
    const auto& cars = AllCars();
    const auto at = std::find(cars.begin(), cars.end(), hurtCar);
    const auto& results = carResultManager.Return_CarResults();
    const size_t index = static_cast<size_t>(at - cars.begin());
    // Cars and results are matched by index, so a car not in the list, or one without a result
    // entry, leaves the records untouched.
    if (at != cars.end() && index < results.size()) {
        RaceResultCarData& rec = *results[index]->Return_CarData();
        rec.carDead = true;
        rec.player = hurtCar->Return_IsPlayer();
        rec.playerTeam = hurtCar->Return_PlayerTeam();
        rec.raceOrder = 0;
        rec.score = 0;
    }
    if (hurtCar->Return_IsPlayer()) {
        // The lowest index wins, and with no living team mate no event is raised. The hurt car
        // must already read as dead here, or the scan could pick it again.
        for (size_t i = 0; i < cars.size(); ++i)
            if (cars[i] && cars[i]->Return_PlayerTeam() && !cars[i]->carSectionHealth.Return_CarDead()) {
                onReselectCarAction.Invoke(static_cast<int>(i));
                break;
            }
    }
    // Comes last so that the count runs after the record is marked dead.
    CheckRemainingCars();
}
