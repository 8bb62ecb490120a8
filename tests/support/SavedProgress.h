#pragma once
// The player's progress record as its file holds it, read past the one the game holds in memory.

#include <cstdint>
#include <utility>

#include "shell/general/MetaData.h"

namespace testing_support {

// Loads the record from its file and puts the game's own record (and its count of saved run seconds)
// back as they were.
inline MetaData SavedProgress() {
    auto kept = std::move(MetaData::instance);
    const int32_t counted = MetaData::runSecondsSaved;
    MetaData::Load();
    MetaData saved = *MetaData::instance;
    MetaData::instance = std::move(kept);
    MetaData::runSecondsSaved = counted;
    return saved;
}

}  // namespace testing_support
