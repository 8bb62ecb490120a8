#pragma once
// Seeded race set-ups on the default worlds and a race's result as comparable text, for the runner's tests.
#include <string>
#include <variant>
#include <vector>

#include "apps/race_runner/RaceSetupBuilder.h"
#include "engine/core/JsonFields.h"
#include "race/general/RaceResultData.h"

namespace runner_test {

inline RaceInitializeData Setup(const std::string& world, uint32_t seed, std::vector<int> tracks = {0},
                                std::vector<bool> inverse = {false}) {
    RaceRunnerOptions o;
    o.seed = seed;
    o.world = world;
    o.tracks = std::move(tracks);
    o.inverse = std::move(inverse);
    auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/" + world + ".json");
    auto built = RaceSetupBuilder::Build(o, std::get<WorldSource>(source));
    return std::get<RaceInitializeData>(built);
}

// Everything a result record holds but when it was made.
inline std::string Fingerprint(RaceResultData result) {
    result.timeStamp = 0;
    result.dateDay.clear();
    result.dateTime.clear();
    return engine::ToJson(result).dump(1);
}

}  // namespace runner_test
