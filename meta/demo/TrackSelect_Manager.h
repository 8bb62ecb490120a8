#pragma once
// The demo track select's last page: it carries the race request (race description, mirror, directions,
// climate) to whoever starts demo races.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "shell/general/Menu_Page.h"

class RaceConfig;

class TrackSelect_Manager : public Menu_Page {
public:
    static inline engine::Event<RaceConfig*, bool, std::vector<bool>, std::string> initializeRaceAction;

    void Call_Play(RaceConfig* _raceConfig, bool _mirror, std::vector<bool> _inverse, std::string _climate);
};
