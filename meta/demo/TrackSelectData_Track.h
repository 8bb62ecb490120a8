#pragma once
// One stage of the demo track select: a world and track, its game modes, and whether it is out.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "meta/demo/TrackSelectData_GameMode.h"

class TrackSelectData_Track {
public:
    std::string world;
    int32_t track = 0;
    std::vector<TrackSelectData_GameMode> gameModes;
    std::vector<int32_t> bannedTiers;
    bool released = true;

    void Fields(engine::FieldVisitor& v) {
        v("world", world);
        v("track", track);
        v("gameModes", gameModes);
        v("bannedTiers", bannedTiers);
        v("released", released);
    }
};
