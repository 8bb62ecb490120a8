#pragma once
// Where the main menu's drawn icons are found: their bundle, the stat icons by stat index (named after the
// stat codes) and the counters' icons (named after their resources).

#include <array>

namespace screens::icons {

inline constexpr const char* kBundle = "ui_metagame_icons";
inline constexpr std::array<const char*, 4> kStats{"speed", "acceleration", "handling", "nitro"};
inline constexpr std::array<const char*, 2> kResources{"coins", "boosts"};

}  // namespace screens::icons
