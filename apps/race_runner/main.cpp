// The headless race runner: eight computer-driven cars on the default content, one race per seed.
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include "apps/race_runner/MemoryCheck.h"
#include "apps/race_runner/ProcessMemory.h"
#include "apps/race_runner/RaceRunner.h"
#include "apps/race_runner/RaceRunnerContent.h"
#include "apps/race_runner/RaceRunnerOptions.h"
#include "apps/race_runner/RaceSetupBuilder.h"
#include "engine/core/Engine.h"
#include "race/general/RaceInputFeedbackData.h"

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
    if (options.worldSources.empty()) options.worldSources = std::string(GAME_CONTENT_DIR) + "/worlds";
    if (options.bundles.empty()) options.bundles = GAME_CONTENT_OUT;

    engine::EngineOptions engineOptions;
    engineOptions.headless = true;
    engineOptions.persistentDataPath = options.dataFolder;
    engineOptions.streamingAssetsPath = options.bundles;
    engine::Engine::Init(engineOptions);
    int failures = 0;
    MemoryCheck memory;
    {
        RaceRunnerContent content(options.bundles + "/Android");

        for (int race = 0; race < options.races; ++race) {
            RaceRunnerOptions one = options;
            one.seed = options.seed + static_cast<uint32_t>(race);
            const std::string world = RaceSetupBuilder::Return_World(one);
            auto source = WorldGenerator::LoadSource(options.worldSources + "/" + world + ".json");
            if (auto* e = std::get_if<std::string>(&source)) {
                std::fprintf(stderr, "race_runner: %s\n", e->c_str());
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
            for (size_t i = 0; i < setup.tracks.size(); ++i)
                chain += (i ? " > " : "") + std::to_string(setup.tracks[i]) + (setup.inverse[i] ? "r" : "");
            std::printf("race %d: seed %u, %s tracks %s, %s, mode %s\n", race + 1, one.seed,
                        setup.world.c_str(), chain.c_str(), setup.climate.c_str(), setup.gameMode.c_str());
            if (options.generatedScenes) content.UseGeneratedWorld(std::get<WorldSource>(source));
            RaceRunOutcome outcome = RaceRunner::Run(setup, options.verbose, options.quitAfter);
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
            for (auto& line : outcome.order) std::printf("  %s\n", line.c_str());
            std::printf("  result file: %s\n", outcome.resultFile.c_str());
            std::printf("  simulation speed: %.1f race seconds per wall second\n",
                        outcome.wallSeconds > 0 ? outcome.raceSeconds / outcome.wallSeconds : 0.0);
        }
    }
    engine::Engine::Shutdown();
    if (options.memoryCheck) {
        std::printf("%s\n", memory.Summary().c_str());
        if (std::string fault = memory.Fault(); !fault.empty()) {
            std::fprintf(stderr, "race_runner: %s\n", fault.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
