// The headless race runner: eight computer-driven cars on the default content, one race per seed.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "apps/race_runner/MemoryCheck.h"
#include "apps/race_runner/ProcessMemory.h"
#include "apps/race_runner/RaceRunner.h"
#include "apps/race_runner/RaceRunnerContent.h"
#include "apps/race_runner/RaceRunnerOptions.h"
#include "apps/race_runner/RaceSetupBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "race/general/RaceInputFeedbackData.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/debuglog/LocalData_System.h"

namespace {
// The world sources a folder holds, by name.
std::string WorldsIn(const std::string& folder) {
    // A folder that cannot be opened sets the error code instead of throwing, and the loop then
    // sees no entries, so the answer is "none". The names are sorted because directory order is
    // unspecified.
    std::vector<std::string> names;
    std::error_code error;
    for (auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names.empty() ? "none" : RaceRunnerOptions::Return_Listing(names);
}
}  // namespace

// Sets up the engine, runs the races one after the other and turns the count of failures into the
// exit code. A race that fails is counted and the loop goes on with the next seed, so one bad race
// does not hide the results of the others.
int main(int argc, char** argv) {
    std::string error;
    auto parsed = RaceRunnerOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) {
        std::fprintf(stderr, "race_runner: %s\n%s", error.c_str(), RaceRunnerOptions::Usage().c_str());
        return 2;
    }
    RaceRunnerOptions options = *parsed;
    if (options.help) {
        std::printf("%s", RaceRunnerOptions::Usage().c_str());
        return 0;
    }
    // Filled in only after Parse, which takes an empty source folder as the sign that --world must
    // name a default world.
    if (options.worldSources.empty()) options.worldSources = std::string(GAME_CONTENT_DIR) + "/worlds";
    if (options.bundles.empty()) options.bundles = GAME_CONTENT_OUT;

    engine::EngineOptions engineOptions;
    engineOptions.headless = true;
    engineOptions.persistentDataPath = options.dataFolder;
    engineOptions.streamingAssetsPath = options.bundles;
    engine::Engine::Init(engineOptions);
    // The runner is a development tool: the game's log lines are written, so a failure says what it was.
    DebugLog_Config logConfig;
    logConfig.logInBuilds = true;
    // The instance points at a local of main, so both ways out from here clear it, after the
    // engine has shut down.
    DebugLog_Config::instance = &logConfig;
    // A result file over the process's file-size limit is a failed save to report, not a reason to die.
    std::signal(SIGXFSZ, SIG_IGN);
    // Checked before the first race, so an unusable folder ends the run at once and not after a
    // race has been driven.
    if (!LocalData_System::Prepare_DataFolder()) {
        // The path comes from the engine because --data may not have been given.
        std::fprintf(stderr, "race_runner: the data folder %s cannot be made\n",
                     engine::Application::persistentDataPath().c_str());
        engine::Engine::Shutdown();
        DebugLog_Config::instance = nullptr;
        return 1;
    }
    int failures = 0;
    MemoryCheck memory;
    {
        // The enclosing block ends the content's life before Engine::Shutdown, so its destructor
        // resets the configurations and the layer matrix while the engine is still up. The races
        // read their bundles from the Android subfolder, while the engine was given the folder
        // above it.
        RaceRunnerContent content(options.bundles + "/Android");

        for (int race = 0; race < options.races; ++race) {
            RaceRunnerOptions one = options;
            // Each race has its own seed, counted up from the first: seed 7 with three races runs
            // 7, 8 and 9. The sum is unsigned, so it wraps to 0 after 4294967295.
            one.seed = options.seed + static_cast<uint32_t>(race);
            const std::string world = RaceSetupBuilder::Return_World(one);
            auto source = WorldGenerator::LoadSource(options.worldSources + "/" + world + ".json");
            if (auto* e = std::get_if<std::string>(&source)) {
                std::fprintf(stderr, "race_runner: %s; worlds in %s: %s\n", e->c_str(),
                             options.worldSources.c_str(), WorldsIn(options.worldSources).c_str());
                ++failures;
                continue;
            }
            one.world = world;
            auto built = RaceSetupBuilder::Build(one, std::get<WorldSource>(source));
            if (auto* e = std::get_if<std::string>(&built)) {
                std::fprintf(stderr, "race_runner: %s\n", e->c_str());
                ++failures;
                continue;
            }
            const RaceInitializeData& setup = std::get<RaceInitializeData>(built);
            std::string chain;
            // Builds the chain's text with an "r" after each reversed track: tracks 0 and 2 with
            // the second reversed print as "0 > 2r".
            for (size_t i = 0; i < setup.tracks.size(); ++i)
                chain += (i ? " > " : "") + std::to_string(setup.tracks[i]) + (setup.inverse[i] ? "r" : "");
            std::printf("race %d: seed %u, %s tracks %s, %s, mode %s\n", race + 1, one.seed,
                        setup.world.c_str(), chain.c_str(), setup.climate.c_str(), setup.gameMode.c_str());
            // Has to come before the run, which loads the scene registered here.
            if (options.generatedScenes) content.UseGeneratedWorld(std::get<WorldSource>(source));
            RaceRunOutcome outcome = RaceRunner::Run(setup, options.verbose, options.quitAfter);
            // Read once Run has torn the race down and unloaded its scenes, so what is left is
            // what the race leaves behind, plus the set-up and outcome still held here. Races that
            // did not load or were quit are measured too.
            const size_t heap = ProcessMemory::HeapInUse();
            memory.Add(world, heap);
            if (options.memoryCheck)
                std::printf("  heap in use %.2f MB, resident %.1f MB\n", heap / 1e6,
                            ProcessMemory::Resident() / 1e6);
            if (!outcome.loaded) {
                std::printf("  the race did not load (see the log)\n");
                ++failures;
                continue;
            }
            // Tested before the finish, because a race that was quit has not finished either and
            // would otherwise count as a failure.
            if (outcome.quit) {
                std::printf("  quit after %d race seconds\n", options.quitAfter);
                continue;
            }
            if (!outcome.finished) {
                std::printf("  the race did not end within %.0f seconds; abandoned\n",
                            RaceRunner::kMaxRaceSeconds);
                ++failures;
                continue;
            }
            std::printf("  grid:");
            for (auto& name : outcome.grid) std::printf(" %s", name.c_str());
            std::printf("\n");
            for (auto& line : outcome.order) std::printf("  %s\n", line.c_str());
            std::printf("  put-backs:");
            // The counts are indexed by the respawn's causes, so the index is cast back to a cause
            // to get its name.
            for (int c = 0; c < CarSection_Respawn::kRestartCauses; ++c)
                std::printf(
                    "%s %s %d", c ? "," : "",
                    CarSection_Respawn::Return_CauseName(static_cast<CarSection_Respawn::RestartCause>(c)),
                    outcome.putBacks[c]);
            std::printf("\n  position changes: %d (%d right after a put-back)\n", outcome.positionChanges,
                        outcome.positionChangesByPutBack);
            // Comes after the standings are printed, so a failed save still leaves the race's
            // result on the screen.
            if (outcome.saveFailed) {
                std::fprintf(stderr,
                             "race_runner: race %d finished but its result could not be saved in %s (see the "
                             "error line above)\n",
                             race + 1, engine::Application::persistentDataPath().c_str());
                ++failures;
                continue;
            }
            std::printf("  result file: %s\n", outcome.resultFile.c_str());
            // The wall time starts before the race loads but the race seconds start after it, so
            // loading lowers this figure: 120 race seconds over 2 seconds of loading and 6 of
            // driving print as 15.0.
            std::printf("  simulation speed: %.1f race seconds per wall second\n",
                        outcome.wallSeconds > 0 ? outcome.raceSeconds / outcome.wallSeconds : 0.0);
            // A race's lines go out as it ends, so whoever watches the run sees each race as it is saved.
            std::fflush(stdout);
        }
    }
    engine::Engine::Shutdown();
    DebugLog_Config::instance = nullptr;
    if (options.memoryCheck) {
        std::printf("%s\n", memory.Summary().c_str());
        // An empty text means the check passed; a fault adds one failure and so makes the exit
        // code 1.
        if (std::string fault = memory.Fault(); !fault.empty()) {
            std::fprintf(stderr, "race_runner: %s\n", fault.c_str());
            ++failures;
        }
    }
    // The count itself is not returned: 2 is kept for a bad command line, and where an exit status
    // keeps only eight bits, 256 failed races would read as 0.
    return failures == 0 ? 0 : 1;
}
