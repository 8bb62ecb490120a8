/*
 * Rates a timed run by comparing the player's race time with three limits and returning the stars
 * of the tightest one met. A race without a player car earns none.
 */
#include "race/gameplay/RaceGameplay_Manager_TimeAttack.h"

#include "engine/core/TypeRegistry.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"

ENGINE_REGISTER_AS(RaceGameplay_Manager, RaceGameplay_Manager_TimeAttack,
                   "Game.Race.Gameplay.RaceGameplay_Manager_TimeAttack")

int RaceGameplay_Manager_TimeAttack::Return_StarsForTime(float t) {
    // The tightest limit must be tested first, since 30 passes all three; 42.5 misses two and
    // gives 1.
    if (t <= TIME_STARS_THREE) return 3;
    if (t <= TIME_STARS_TWO) return 2;
    if (t <= TIME_STARS_ONE) return 1;
    return 0;
}

int RaceGameplay_Manager_TimeAttack::Return_PlayerStarsWon() {
    RaiseStarsPointsDifference();
    RaceGameplayCar_Controller* player = PlayerCar();
    return player ? Return_StarsForTime(player->Return_RaceCompleteTime()) : 0;
}
