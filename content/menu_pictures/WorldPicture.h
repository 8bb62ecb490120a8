#pragma once
// The menus' picture of a world's track: a small landscape in the world's own colours, seen from its road
// (a city skyline, the sea beyond a beach, dunes, snowy peaks, green hills over a lagoon). Each track of a
// world shows the road bending its own way and the scenery placed a little differently.
#include <cstdint>
#include <string>
#include <vector>

class WorldPicture {
public:
    // Track pictures are 16:9; the world's own picture is square.
    static constexpr int kWidth = 160, kHeight = 90, kSquare = 160;

    // RGBA bytes, rows from the top, opaque; an unknown world is drawn in the city's colours.
    static std::vector<uint8_t> Draw(const std::string& world, int track, int width, int height);
};
