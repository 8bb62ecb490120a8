#pragma once
// What the race runner is asked to run: seed, world, track chain, directions, climate, mode, the content
// folders and the number of races; read from the command line.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct RaceRunnerOptions {
    uint32_t seed = 1;
    std::string world;          // empty: chosen by the seed
    std::vector<int> tracks;    // empty: chosen by the seed
    std::vector<bool> inverse;  // empty: chosen by the seed
    std::string climate;        // empty: chosen by the seed
    std::string mode = "Race";
    std::string worldSources;  // folder of the world sources (<world>.json)
    std::string bundles;       // the local bundle folder
    std::string dataFolder;    // persistent data folder (result files)
    int races = 1;
    int quitAfter = 0;         // above 0: each race is quit through the pause menu after that many seconds
    bool memoryCheck = false;  // fail when the heap grows from the fifth race to the last
    bool help = false;
    bool verbose = false;
    bool generatedScenes = false;  // the world's gameplay scene straight from its source, not its bundle

    // The game modes a headless race can run to its end. The tutorial is not one: its phases end on the
    // race HUD's taps, and the runner races without a HUD.
    static const std::vector<std::string>& Return_HeadlessModes();
    // Values as one text for a message: "a, b, c" (or with another separator).
    static std::string Return_Listing(const std::vector<std::string>& values, const char* separator = ", ");

    // The options, or a message naming the bad argument and, where there is a list, the values it takes.
    static std::optional<RaceRunnerOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};
