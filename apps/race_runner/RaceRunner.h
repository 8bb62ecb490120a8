#pragma once
// Runs races headless as the game shell would: loads each set-up, lets the computer drive the player's car,
// ends the race at the race-end tap, saves the result and tears the race down; reports what happened.
#include <array>
#include <string>
#include <vector>

#include "race/gameplay/CarSection_Respawn.h"
#include "race/general/RaceInitializeData.h"
#include "race/general/RaceResultData.h"

struct RaceRunOutcome {
    bool loaded = false;
    bool finished = false;
    std::vector<std::string> order;  // "1. car_3  01:02.345  8 pts", finishing order
    std::string resultFile;          // the file written; empty when nothing was saved
    bool saveFailed = false;         // the race finished but its result file could not be written
    RaceResultData result;           // the saved record, when the race finished
    bool quit = false;               // left through the pause menu's quit before its end
    std::vector<std::string> grid;   // the cars' names in their order when the race started
    // Cars put back on the track over the race, by cause (in the respawn's order of causes).
    std::array<int, CarSection_Respawn::kRestartCauses> putBacks{};
    // Times a car's race position changed, and how many of those came within a second of its put-back.
    int positionChanges = 0;
    int positionChangesByPutBack = 0;
    double raceSeconds = 0;
    double wallSeconds = 0;
};

class RaceRunner {
public:
    // Longest race the runner waits for, in seconds of the unscaled clock, before it gives the race up.
    static constexpr double kMaxRaceSeconds = 900;

    // `verbose` prints every car's lap, waypoint and speed every ten race seconds. With `quitAfter` above 0
    // the player leaves the race through the pause menu's quit after that many race seconds.
    static RaceRunOutcome Run(const RaceInitializeData& setup, bool verbose = false, double quitAfter = 0);
    static void Report();
    // Unloads every loaded scene, as the shell does after a race's teardown.
    static void UnloadRaceScenes();
};
