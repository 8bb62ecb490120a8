/*
 * Compares the player's completion time with a static time shared by all instances; an equal time
 * or no player car earns nothing.
 */
#include "race/gameplay/RaceGameplay_Manager_Replay.h"

#include "engine/core/TypeRegistry.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"

ENGINE_REGISTER_AS(RaceGameplay_Manager, RaceGameplay_Manager_Replay,
                   "Game.Race.Gameplay.RaceGameplay_Manager_Replay")

int RaceGameplay_Manager_Replay::Return_PlayerStarsWon() {
    RaceGameplayCar_Controller* player = PlayerCar();
    return player && player->Return_RaceCompleteTime() < shadowRaceTime ? 3 : 0;
}
