#pragma once
// One game mode a demo stage offers, with the race description it plays.

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "shell/general/RaceConfig.h"

class TrackSelectData_GameMode {
public:
    std::string gameMode;
    engine::Handle<RaceConfig> raceConfig;

    void Fields(engine::FieldVisitor& v) {
        v("gameMode", gameMode);
        v("raceConfig", raceConfig);
    }
};
