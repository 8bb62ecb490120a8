#pragma once
// The ordinary race: stars from the points difference between the player's team and the rest, and cars
// destroyed in the race come back through the respawn.

#include "race/gameplay/RaceGameplay_Manager.h"

class RaceGameplay_Manager_Race : public RaceGameplay_Manager {
public:
    static inline RaceGameplay_Manager_Race* instance = nullptr;
    int _playerTeamPoints = 0, _enemyTeamPoints = 0, _difference = 0;

    ~RaceGameplay_Manager_Race() override;
    void Initialize(const std::string& gameMode, int targetStars, const std::string& world,
                    const std::vector<int32_t>& tracks, bool mirror,
                    const std::vector<int32_t>& _pointsToGetStars,
                    const std::vector<uint8_t>& inverse) override;
    void Step() override { RaceGameplay_Manager::Step(); }
    int Return_PlayerStarsWon() override { return Return_CalculateStars(); }
    int Return_CalculateStars();

    // Stars of a points difference against thresholds, best first: the first met gives 3 − its index.
    static int Return_StarsForDifference(int difference, const std::vector<int32_t>& thresholds);
};
