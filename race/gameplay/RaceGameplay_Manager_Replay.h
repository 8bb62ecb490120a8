#pragma once
// A race against a recorded time: three stars for beating it, none otherwise.

#include "race/gameplay/RaceGameplay_Manager.h"

class RaceGameplay_Manager_Replay : public RaceGameplay_Manager {
public:
    static inline float shadowRaceTime = 0;

    static void Set_ShadowRaceTime(float time) { shadowRaceTime = time; }
    void Step() override { RaceGameplay_Manager::Step(); }
    int Return_PlayerStarsWon() override;
};
