#pragma once
// What the race's managers are told about the race they load and initialise: the set-up and the names
// derived from it once, so every manager sees the same lists.
#include <string>
#include <vector>

#include "race/general/RaceInitializeData.h"

class RaceLoadContext {
public:
    const RaceInitializeData* data = nullptr;
    bool lowMemory = false;
    std::vector<std::string> carNames;
    std::vector<std::string> elementNames;
    std::vector<std::string> engineNames;
    // The set-up's reverse flags; never empty once the race initialises (a missing array is one false slot).
    std::vector<bool> inverse;
};
