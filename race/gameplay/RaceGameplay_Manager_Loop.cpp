/*
 * Starts a race through the base manager directly, skipping the race class in between, so the
 * static instance and the respawn switch keep whatever values they had, while the star calculation
 * is still inherited.
 */
#include "race/gameplay/RaceGameplay_Manager_Loop.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_AS(RaceGameplay_Manager, RaceGameplay_Manager_Loop,
                   "Game.Race.Gameplay.RaceGameplay_Manager_Loop")

void RaceGameplay_Manager_Loop::Initialize(const std::string& gameMode, int, const std::string& world,
                                           const std::vector<int32_t>& tracks, bool mirror,
                                           const std::vector<int32_t>& _pointsToGetStars,
                                           const std::vector<uint8_t>& inverse) {
    // The plain race start: none of the race mode's own set-up.
    RaceGameplay_Manager::Initialize(gameMode, 0, world, tracks, mirror, _pointsToGetStars, inverse);
}
