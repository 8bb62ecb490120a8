#pragma once
// The tower race: a destroyed car is out with no order and no points, and when it is the player's, the
// player carries on in the first living team mate.

#include "race/gameplay/RaceGameplay_Manager_Race.h"

class RaceGameplay_Manager_RaceTower : public RaceGameplay_Manager_Race {
public:
    void Initialize(const std::string& gameMode, int targetStars, const std::string& world,
                    const std::vector<int32_t>& tracks, bool mirror,
                    const std::vector<int32_t>& _pointsToGetStars,
                    const std::vector<uint8_t>& inverse) override;
    void Step() override { RaceGameplay_Manager::Step(); }
    void OnCarDeath(RaceGameplayCar_Controller* hurtCar, RaceGameplayCar_Controller* attackCar) override;
};
