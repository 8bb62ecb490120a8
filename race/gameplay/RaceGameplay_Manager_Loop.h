#pragma once
// A race that loops its track for as long as it is played: the race's stars, without the race mode's
// instance or its respawn switch.

#include "race/gameplay/RaceGameplay_Manager_Race.h"

class RaceGameplay_Manager_Loop : public RaceGameplay_Manager_Race {
public:
    void Initialize(const std::string& gameMode, int targetStars, const std::string& world,
                    const std::vector<int32_t>& tracks, bool mirror,
                    const std::vector<int32_t>& _pointsToGetStars,
                    const std::vector<uint8_t>& inverse) override;
    void Step() override { RaceGameplay_Manager::Step(); }
};
