// Whole races on the built default content, headless, as the race runner runs them:
// - the loading of a race from the local bundle folder until the race is live (its countdown begins), with
//   the world's bundle read from the folder each time, against a reload with it still loaded as a restart
//   finds it (the baseline of the same run);
// - the simulation speed of a full race, in race seconds per wall second, and its share of the goal of 300.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "bench/support/HeadlessEngine.h"
#include "apps/race_runner/RaceRunnerContent.h"
#include "apps/race_runner/RaceSetupBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceManager.h"
#include "bench/support/FullRaces.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

namespace {

using Clock = std::chrono::steady_clock;
const char* const kWorlds[] = {"city", "coast", "desert", "snowy", "tropical"};
constexpr double kMaxRaceSeconds = 900;
constexpr double kGoalRaceSecondsPerWallSecond = 300;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A headless engine on the built content with the race runner's configuration, for one benchmark.
class Session {
public:
    Session() {
        dir_ = bench_support::StartHeadlessEngine("zorvanti-bench-raceassembly");
        content_ = std::make_unique<RaceRunnerContent>(std::string(GAME_CONTENT_OUT) + "/Android");
        RaceInputFeedbackData::inputAutoAi = true;
    }
    ~Session() {
        EndRace();
        content_.reset();
        RaceInputFeedbackData::inputAutoAi = false;
        engine::Engine::Shutdown();
        std::filesystem::remove_all(dir_);
    }

    // The race runner's set-up for the world on seed 1: eight cars, the seed's track chain.
    static RaceInitializeData Setup(const std::string& world) {
        RaceRunnerOptions o;
        o.world = world;
        auto source =
            WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/" + world + ".json");
        auto built = RaceSetupBuilder::Build(o, std::get<WorldSource>(source));
        return std::get<RaceInitializeData>(built);
    }

    // Loads the race up to its activation; false when it did not load.
    static bool Load(const RaceInitializeData& setup) {
        auto task = RaceManager::PlayRaceAsync(setup, false, false);
        engine::Engine::RunUntilComplete(task);
        return task.IsCompleted() && !task.IsFaulted() && task.Result();
    }

    // Tears the race down the way the game shell does when a race is left.
    static void EndRace() {
        if (!RaceManager::instance) return;
        RaceManager::instance->ResumeGame();
        engine::Time::SetTimeScale(1);
        RaceManager::instance->Deactivate(true);
        engine::Engine::RunFrame();
    }

    // Lets the world go: its gameplay scene and its bundle, so the next load reads the folder again.
    static void DropWorld(const std::string& world) {
        const std::string name = "gameplay_" + world;
        if (SceneLoader_System::Return_IsSceneLoaded(name)) {
            auto scene = SceneLoader_System::UnloadScene(name);
            engine::Engine::RunUntilComplete(scene, 100);
        }
        auto bundle = AssetBundles_System::Unload_AssetBundle(name);
        engine::Engine::RunUntilComplete(bundle, 100);
    }

private:
    std::string dir_;
    std::unique_ptr<RaceRunnerContent> content_;
};

// Each iteration loads the race twice: with the world's bundle read from the folder (the time reported), then
// again with the world still loaded, as a restart finds it (the baseline).
void BM_RaceLoadFromLocalFolder(benchmark::State& state) {
    Session session;
    const std::string world = kWorlds[state.range(0)];
    const RaceInitializeData setup = Session::Setup(world);
    double fromFolder = 0, worldLoaded = 0;
    int64_t frames = 0;
    for (auto _ : state) {
        Session::EndRace();
        Session::DropWorld(world);
        const int64_t frame0 = engine::Time::frameCount();
        auto t0 = Clock::now();
        bool loaded = Session::Load(setup);
        const double folderTime = Since(t0);
        frames += engine::Time::frameCount() - frame0;
        Session::EndRace();
        t0 = Clock::now();
        loaded = Session::Load(setup) && loaded;
        worldLoaded += Since(t0);
        fromFolder += folderTime;
        state.SetIterationTime(folderTime);
        if (!loaded) {
            state.SkipWithError("the race did not load");
            break;
        }
    }
    state.SetLabel(world);
    state.counters["frames"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["world_loaded_ms"] =
        benchmark::Counter(worldLoaded * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio_to_world_loaded"] = worldLoaded > 0 ? fromFolder / worldLoaded : 0;
}
BENCHMARK(BM_RaceLoadFromLocalFolder)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// One full race per iteration, timed from its activation to the race-end tap.
void BM_FullRaceSimulationSpeed(benchmark::State& state) {
    Session session;
    const std::string world = kWorlds[state.range(0)];
    const bench_support::RaceTimes times = bench_support::RunFullRaces<Session>(state, Session::Setup(world),
                                                                               kMaxRaceSeconds);
    state.SetLabel(world);
    state.counters["of_goal"] = times.speed() / kGoalRaceSecondsPerWallSecond;
}
BENCHMARK(BM_FullRaceSimulationSpeed)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
