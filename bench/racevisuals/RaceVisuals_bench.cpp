// The cost of the car visuals in a race, headless on the null renderer, on the built default content:
// - the race frame of eight cars with the car models and effects on against the same race with them off,
//   in the same run: the visuals' share of the frame, and its share of the goal (at most a quarter). The
//   frames are timed by the processor time of the thread that runs them, so that on a busy machine the
//   time spent waiting for a core counts against neither side;
// - the simulation speed of a full race with them on, in race seconds per wall second.
#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "bench/support/HeadlessEngine.h"
#include "apps/race_runner/RaceRunnerContent.h"
#include "apps/race_runner/RaceSetupBuilder.h"
#include "content/cars/CarListSource.h"
#include "content/race_visuals/RaceVisualsContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceManager.h"
#include "bench/support/FullRaces.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace {

using F = RaceInputFeedbackData;
constexpr double kMaxRaceSeconds = 900;
constexpr double kGoalShare = 0.25;
constexpr int kFramesAfterStart = 60 * 8;  // past the countdown, the field spread out
constexpr int kTimedFrames = 60 * 20;

// Seconds of processor time this thread has used.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

class Session {
public:
    Session() {
        dir_ = bench_support::StartHeadlessEngine("zorvanti-bench-racevisuals");
        if (!engine::RenderSystem::initialized())
            engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
        GameObjectPool_System::Initialize();
        content_ = std::make_unique<RaceRunnerContent>(std::string(GAME_CONTENT_OUT) + "/Android");
        visuals_ = std::make_unique<RaceVisualsContent>();
        F::inputAutoAi = true;
    }
    ~Session() {
        EndRace();
        Switches(false);
        F::inputAutoAi = false;
        visuals_.reset();
        content_.reset();
        engine::RenderSystem::Shutdown();
        engine::Engine::Shutdown();
        std::filesystem::remove_all(dir_);
    }
    static void Switches(bool on) { F::gameRaceVisualsCar = F::gameRaceVisualsCarModel = F::gameRaceVisualsCarEffects = on; }
    // The runner's city set-up on seed 1 with cars of the default list, so each has its model bundle.
    static RaceInitializeData Setup() {
        RaceRunnerOptions o;
        o.world = "city";
        auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/city.json");
        RaceInitializeData d = std::get<RaceInitializeData>(RaceSetupBuilder::Build(o, std::get<WorldSource>(source)));
        std::string error;
        auto list = CarListSource::Load(CarListSource::DefaultPath(std::string(GAME_CONTENT_DIR) + "/.."), error);
        for (size_t i = 0; list && i < d.carData.size(); ++i) d.carData[i].carName = (*list)[i % list->size()].name;
        return d;
    }
    static bool Load(const RaceInitializeData& setup) {
        auto task = RaceManager::PlayRaceAsync(setup, false, false);
        engine::Engine::RunUntilComplete(task);
        return task.IsCompleted() && !task.IsFaulted() && task.Result();
    }
    static void EndRace() {
        if (!RaceManager::instance) return;
        RaceManager::instance->ResumeGame();
        engine::Time::SetTimeScale(1);
        RaceManager::instance->Deactivate(true);
        engine::Engine::RunFrame();
    }
    // Thread seconds of `kTimedFrames` race frames, the visuals on or off; negative when the race did not load.
    static double TimedFrames(const RaceInitializeData& setup, bool visualsOn) {
        Switches(visualsOn);
        if (!Load(setup)) return -1;
        engine::Engine::RunFrames(kFramesAfterStart);
        const double t0 = ThreadSeconds();
        engine::Engine::RunFrames(kTimedFrames);
        const double used = ThreadSeconds() - t0;
        EndRace();
        return used;
    }

private:
    std::string dir_;
    std::unique_ptr<RaceRunnerContent> content_;
    std::unique_ptr<RaceVisualsContent> visuals_;
};

// Each iteration runs the same race twice, the visuals off (the baseline) and on; the time reported is the
// frame with them on.
void BM_RaceFrameVisualsOnAgainstOff(benchmark::State& state) {
    Session session;
    const RaceInitializeData setup = Session::Setup();
    double off = 0, on = 0;
    for (auto _ : state) {
        const double a = Session::TimedFrames(setup, false);
        const double b = Session::TimedFrames(setup, true);
        if (a < 0 || b < 0) {
            state.SkipWithError("the race did not load");
            break;
        }
        off += a;
        on += b;
        state.SetIterationTime(b / kTimedFrames);
    }
    state.counters["frame_off_ms"] = benchmark::Counter(off * 1000 / kTimedFrames, benchmark::Counter::kAvgIterations);
    state.counters["frame_on_ms"] = benchmark::Counter(on * 1000 / kTimedFrames, benchmark::Counter::kAvgIterations);
    const double share = on > 0 ? (on - off) / on : 0;
    state.counters["visuals_share_of_frame"] = share;
    state.counters["of_goal"] = share / kGoalShare;
}
BENCHMARK(BM_RaceFrameVisualsOnAgainstOff)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// One full race per iteration with the visuals on, timed from its activation to the race-end tap.
void BM_FullRaceSpeedVisualsOn(benchmark::State& state) {
    Session session;
    Session::Switches(true);
    bench_support::RunFullRaces<Session>(state, Session::Setup(), kMaxRaceSeconds);
}
BENCHMARK(BM_FullRaceSpeedVisualsOn)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);

}  // namespace
