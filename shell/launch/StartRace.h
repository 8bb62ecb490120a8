#pragma once
// Sets up the next race of the main road from the player's progress and the economy (eight cars seeded by
// the race number, the powers, the world tier's track, direction and climate, a race music) and launches
// it through `LoadRace`. The meta game asks for the set-up, shows its loading screen, then starts it.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "race/general/RaceInitializeData.h"
#include "shell/launch/RaceData.h"

class RaceEconomy;
class RaceConfig;

class StartRace {
public:
    static constexpr int kCars = 8;
    static constexpr const char* kMusicContainer = "Music - Race";
    static constexpr const char* kNitro = "Nitro";
    static constexpr const char* kClassicColors = "classic";

    // The set-up being launched.
    static inline RaceInitializeData data;
    // The meta game's economy, installed by the program; without it no race can be set up (logged).
    static inline const RaceEconomy* economy = nullptr;

    struct InitData {
        RaceInitializeData data;
        int powerPlayer = 0;
        int powerEnemy = 0;
    };

    // Builds the set-up, keeps it, sets the race's nitro stock from the progress record and returns the
    // meta game's summary of it.
    static RaceData InvokePlayA();
    static InitData Return_RaceInitData();
    // Launches the kept set-up; the frame-rate benchmark runs while it is enabled and none has run yet.
    static void InvokePlay();
    // A demo front end's start form that this game does not use: it starts no race.
    static void InvokePlay(RaceInitializeData _data, std::function<void()> _onRaceLoaded, bool _applyBenchmark);
    // The demo track select's race request: builds the demo race from the description and the demo record
    // and launches it; a request without a description is logged and starts nothing.
    static void InvokePlay(RaceConfig* _raceConfig, bool _mirror, std::vector<bool> _inverse, std::string _climate);
    // A car's stats from the race's gameplay configuration (left as they are without one).
    static void Set_CarStats(RaceInitializeData_Car& _car);
    // The name of a random piece of the race music container; "" (logged) when it has none.
    static std::string Return_RaceMusic();
    // Points the race HUD's sprite providers at the launcher's look-ups.
    static void Subs();
    // The star marks for `_carsAmount` cars: with h = cars / 2, entry i is 2h − i·h.
    static std::array<int, 6> Calculate_ScoreToGetStars(int _carsAmount);
};
