#pragma once
// The main menu's stat icons, each a white sign on a round badge of the stat's colour: a speedometer for
// speed, rising chevrons for acceleration, a steering wheel for handling and a flame for nitro.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class StatIcon {
public:
    static constexpr int kPixels = 128;

    // The badge's colour of a stat code; white for a code that has no icon.
    static engine::Color BadgeOf(const std::string& stat);
    // RGBA bytes, rows from the top, kPixels square, clear round the badge; none for a code without an icon.
    static std::vector<uint8_t> Draw(const std::string& stat);
};
