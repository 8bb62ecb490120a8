// Whole races on the built default content, headless, as the race runner runs them, each from the built
// bundle folder (the drivers' navigation mesh baked into the world's gameplay bundle, the scene's tracks
// switched off until the race switches on its own) and from a copy of it whose gameplay bundles are as they
// were before: the mesh's road triangles, built at load, and every track on (the baseline of the same run);
// the load also from a copy with the baked mesh and every track on, which shows the tracks' share:
// - the loading of a race from the local bundle folder until the race is live (its countdown begins), the
//   world's bundle read from the folder each time, beside the goal of 60 ms;
// - a full race: its simulation speed in race seconds per wall second over its race frames (and its share
//   of the goal of 300), and counting its loading as the race runner's figure does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "bench/support/HeadlessEngine.h"
#include "apps/race_runner/NavMeshAtLoadFolder.h"
#include "apps/race_runner/RaceRunnerContent.h"
#include "apps/race_runner/RaceSetupBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/general/RaceResultData.h"
#include "race/race/RaceManager.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

namespace {

using Clock = std::chrono::steady_clock;
const char* const kWorlds[] = {"city", "coast", "desert", "snowy", "tropical"};
constexpr double kMaxRaceSeconds = 900;
constexpr double kGoalRaceSecondsPerWallSecond = 300;
constexpr double kGoalLoadMs = 60;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A headless engine on the built content with the race runner's configuration, for one benchmark.
class Session {
public:
    Session() {
        dir_ = bench_support::StartHeadlessEngine("zorvanti-bench-raceassembly");
        content_ = std::make_unique<RaceRunnerContent>(Baked());
        RaceInputFeedbackData::inputAutoAi = true;
        std::string error = NavMeshAtLoadFolder::Make(Baked(), AtLoad(), GAME_CONTENT_DIR "/worlds");
        if (error.empty())
            error = NavMeshAtLoadFolder::Make(Baked(), TracksOn(), GAME_CONTENT_DIR "/worlds", {.meshAtLoad = false});
        if (!error.empty()) std::fprintf(stderr, "raceassembly: no folder of the bundles before: %s\n", error.c_str());
    }
    // The built bundle folder; the copy as before (mesh built at load, tracks on); the copy with the baked
    // mesh and the tracks on.
    static std::string Baked() { return std::string(GAME_CONTENT_OUT) + "/Android"; }
    std::string AtLoad() const { return dir_ + "/bundles-as-before"; }
    std::string TracksOn() const { return dir_ + "/bundles-tracks-on"; }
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

    // Lets the world go: its gameplay scene and its bundle, so the next load reads the folder again, and
    // points the bundle loader at `folder`.
    static void DropWorld(const std::string& world, const std::string& folder) {
        const std::string name = "gameplay_" + world;
        if (SceneLoader_System::Return_IsSceneLoaded(name)) {
            auto scene = SceneLoader_System::UnloadScene(name);
            engine::Engine::RunUntilComplete(scene, 100);
        }
        auto bundle = AssetBundles_System::Unload_AssetBundle(name);
        engine::Engine::RunUntilComplete(bundle, 100);
        AssetBundles_System::streamingAssetsPath = folder;
    }

    // Loads the race from `folder` with its world's bundle read again; the seconds it took, or a negative
    // number when it did not load.
    static double TimedLoad(const RaceInitializeData& setup, const std::string& folder) {
        EndRace();
        DropWorld(setup.world, folder);
        const auto t0 = Clock::now();
        return Load(setup) ? Since(t0) : -1;
    }

private:
    std::string dir_;
    std::unique_ptr<RaceRunnerContent> content_;
};

// Each iteration loads the race from the built folder (the time reported), from the folder as before and
// from the one with the baked mesh and the tracks on.
void BM_RaceLoadFromLocalFolder(benchmark::State& state) {
    Session session;
    const RaceInitializeData setup = Session::Setup(kWorlds[state.range(0)]);
    double baked = 0, atLoad = 0, tracksOn = 0;
    // A first load, untimed, reads whatever the race keeps loaded between races.
    Session::TimedLoad(setup, Session::Baked());
    for (auto _ : state) {
        const double b = Session::TimedLoad(setup, Session::Baked());
        const double a = Session::TimedLoad(setup, session.AtLoad());
        const double t = Session::TimedLoad(setup, session.TracksOn());
        if (b < 0 || a < 0 || t < 0) {
            state.SkipWithError("the race did not load");
            break;
        }
        baked += b;
        atLoad += a;
        tracksOn += t;
        state.SetIterationTime(b);
    }
    Session::EndRace();
    state.SetLabel(setup.world);
    const auto perIteration = [](double seconds) {
        return benchmark::Counter(seconds * 1000, benchmark::Counter::kAvgIterations);
    };
    state.counters["ms"] = perIteration(baked);
    state.counters["before_ms"] = perIteration(atLoad);
    state.counters["ratio_to_before"] = atLoad > 0 ? baked / atLoad : 0;
    state.counters["tracks_on_ms"] = perIteration(tracksOn);
    state.counters["ratio_to_tracks_on"] = tracksOn > 0 ? baked / tracksOn : 0;
    state.counters["goal_ms"] = kGoalLoadMs;
}
BENCHMARK(BM_RaceLoadFromLocalFolder)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// Race seconds per wall second of one full race, over its race frames and counting its loading.
struct RaceSpeed {
    double raceSeconds = 0, loadSeconds = 0, raceWallSeconds = 0;
    double frames() const { return raceWallSeconds > 0 ? raceSeconds / raceWallSeconds : 0; }
    double withLoading() const {
        return raceWallSeconds + loadSeconds > 0 ? raceSeconds / (raceWallSeconds + loadSeconds) : 0;
    }
};

// Loads the race from `folder` and runs it from its activation to the race-end tap; false when it did not
// load or did not end.
bool RunRace(const RaceInitializeData& setup, const std::string& folder, RaceSpeed& speed) {
    bool ended = false;
    engine::Delegate<void(RaceResultData*)> onEnd([&](RaceResultData*) { ended = true; });
    const double load = Session::TimedLoad(setup, folder);
    if (load < 0) return false;
    RaceManager::onRaceCompleteQuitAction.Add(onEnd);
    const double start = engine::Time::time();
    const auto t0 = Clock::now();
    engine::Engine::RunUntil([&] { return ended || engine::Time::time() - start > kMaxRaceSeconds; }, 100000000);
    const double wall = Since(t0);
    RaceManager::onRaceCompleteQuitAction.Remove(onEnd);
    speed.loadSeconds += load;
    speed.raceWallSeconds += wall;
    speed.raceSeconds += engine::Time::time() - start;
    Session::EndRace();
    return ended;
}

// Each iteration races from the built folder (the time reported) and from the folder as before, the same
// seeded race.
void BM_FullRaceSimulationSpeed(benchmark::State& state) {
    Session session;
    const RaceInitializeData setup = Session::Setup(kWorlds[state.range(0)]);
    RaceSpeed baked, atLoad;
    for (auto _ : state) {
        const double before = baked.raceWallSeconds;
        if (!RunRace(setup, Session::Baked(), baked) || !RunRace(setup, session.AtLoad(), atLoad)) {
            state.SkipWithError("the race did not load or did not end");
            break;
        }
        state.SetIterationTime(baked.raceWallSeconds - before);
    }
    state.SetLabel(setup.world);
    state.counters["race_s"] = benchmark::Counter(baked.raceSeconds, benchmark::Counter::kAvgIterations);
    state.counters["race_s_per_wall_s"] = baked.frames();
    state.counters["before_race_s_per_wall_s"] = atLoad.frames();
    state.counters["ratio_frames_to_before"] = atLoad.frames() > 0 ? baked.frames() / atLoad.frames() : 0;
    state.counters["with_load_race_s_per_wall_s"] = baked.withLoading();
    state.counters["before_with_load_race_s_per_wall_s"] = atLoad.withLoading();
    state.counters["ratio_with_load_to_before"] =
        atLoad.withLoading() > 0 ? baked.withLoading() / atLoad.withLoading() : 0;
    state.counters["of_goal"] = baked.frames() / kGoalRaceSecondsPerWallSecond;
}
BENCHMARK(BM_FullRaceSimulationSpeed)
    ->DenseRange(0, 4)
    ->Unit(benchmark::kSecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace
