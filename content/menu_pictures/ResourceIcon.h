#pragma once
// The icons of the main menu's counters: a gold coin with a star for the coins, a nitro bottle with a
// lightning bolt for the boosts, in the counters' own colours.
#include <cstdint>
#include <string>
#include <vector>

class ResourceIcon {
public:
    static constexpr int kPixels = 128;

    // RGBA bytes, rows from the top, kPixels square, clear round the icon; none for another resource.
    static std::vector<uint8_t> Draw(const std::string& resource);
};
