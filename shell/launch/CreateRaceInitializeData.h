#pragma once
// Builds a demo race's set-up from a race description and the stand-alone menu's choice ("demo.dat"): the
// chosen car in its colour set and look first, then the description's opponents (named, or drawn from the
// released cars or from all cars), the star marks, the world, tracks, directions, climate and a race music.
// The draws continue the engine's shared random sequence.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "race/general/RaceInitializeData.h"

class RaceConfig;

class CreateRaceInitializeData {
public:
    using ColorProvider = std::optional<std::vector<engine::Color>>(const std::string& _car, const std::string& _element);

    static constexpr bool TEAM_ACTIVE = false;
    // The colour set of a car named after an element.
    static inline engine::Func<ColorProvider> Return_CarElementColor;

    static RaceInitializeData Return_RaceInitializeData(const RaceConfig& _raceConfig, bool _mirror,
                                                        const std::vector<bool>& _inverse, const std::string& _climate);
    // The star marks for `_carsAmount` cars, as for the main road's races.
    static std::array<int, 6> Calculate_ScoreToGetStars(int _carsAmount);
};
