#pragma once
// A race against the clock: stars by the player's finishing time.

#include "race/gameplay/RaceGameplay_Manager.h"

class RaceGameplay_Manager_TimeAttack : public RaceGameplay_Manager {
public:
    static constexpr int TIME_STARS_ONE = 50;
    static constexpr int TIME_STARS_TWO = 42;
    static constexpr int TIME_STARS_THREE = 34;

    void Step() override { RaceGameplay_Manager::Step(); }
    int Return_PlayerStarsWon() override;
    // Stars of a finishing time in seconds; each bound counts as met.
    static int Return_StarsForTime(float seconds);
};
