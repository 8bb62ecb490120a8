#pragma once
// One world of the economy: its name (also the stem of its bundles), its range of track numbers and its
// climates, one for each race of a world tier in order. Its picks draw from the engine's shared random
// sequence, which the race builder and the main menu seed alike.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

class WorldData {
public:
    std::string worldName;
    int32_t tracksMin = 0;
    int32_t tracksMax = 0;
    std::vector<std::string> climates;

    // A track number from `tracksMin` to `tracksMax`, both possible (`tracksMin` when the range is empty).
    int Return_RandomTrack() const;
    // True for one draw in two: the track is run the other way.
    bool Return_RandomInverse() const;
    // One of the climates, "" (logged) when the world has none.
    std::string Return_RandomClimate() const;
    // The climate at `_index` when there is one, else a random one.
    std::string Return_ForcedClimate(int _index) const;

    void Fields(engine::FieldVisitor& v) {
        v("worldName", worldName);
        v("tracksMin", tracksMin);
        v("tracksMax", tracksMax);
        v("climates", climates);
    }
};
