/*
 * Picks a race's track, direction and climate from one world, drawing from the shared random
 * sequence.
 */
#include "meta/data/WorldData.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "toolkit/debuglog/DebugLog_System.h"

int WorldData::Return_RandomTrack() const {
    // Returns without a draw, so the shared sequence does not advance.
    if (tracksMax < tracksMin) return tracksMin;
    // The integer draw leaves out its upper bound: one past the last track lets the last one be drawn.
    const int64_t last = std::min<int64_t>(int64_t{tracksMax} + 1, INT32_MAX);
    return engine::Random::Range(tracksMin, static_cast<int>(last));
}

bool WorldData::Return_RandomInverse() const {
    // The upper bound is left out, so the draw is 0 or 1.
    return engine::Random::Range(0, 2) == 1;
}

std::string WorldData::Return_RandomClimate() const {
    if (climates.empty()) {
        DebugLog_System::DebugLog("Economy", "World \"" + worldName + "\" has no climates",
                                  DebugLog_System::DebugLogType::Error);
        return "";
    }
    return climates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(climates.size())))];
}

// With 3 climates, index 2 takes the third without a draw, while 3 or -1 draws one.
std::string WorldData::Return_ForcedClimate(int _index) const {
    if (_index >= 0 && _index < static_cast<int>(climates.size()))
        return climates[static_cast<size_t>(_index)];
    return Return_RandomClimate();
}
