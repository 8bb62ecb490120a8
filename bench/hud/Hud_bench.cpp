// The race HUD's frame work in a race of eight cars (its early step, step and pause step, and the race
// time and position it is fed each frame) against the gameplay manager's step of the same race, headless
// on the null renderer and the built default content; the ratio of the two is the HUD's cost per frame in
// gameplay steps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "bench/support/HeadlessEngine.h"
#include "apps/race_runner/RaceRunnerContent.h"
#include "apps/race_runner/RaceSetupBuilder.h"
#include "content/worlds/WorldSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceManager.h"
#include "race_view/hud/Canvas_RaceData.h"
#include "race_view/hud/RaceData_TopRight.h"
#include "race_view/hud/RaceHud_Manager.h"
#include "race_view/hud/RaceHud_References.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace {
using Clock = std::chrono::steady_clock;
using F = RaceInputFeedbackData;
// Steps per iteration; enough of them that reading the clock twice hardly weighs on the time of a
// single step.
constexpr int kSteps = 2000;

// Holds the engine, the null renderer and the race content for one benchmark. Construction only
// prepares; Load starts the race, and the destructor also copes with a race that never began.
class Session {
public:
    Session() {
        dir_ = bench_support::StartHeadlessEngine("zorvanti-bench-hud");
        // Started only if it is not running yet, as the headless engine may have brought one up.
        if (!engine::RenderSystem::initialized())
            engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
        GameObjectPool_System::Initialize();
        content_ = std::make_unique<RaceRunnerContent>(std::string(GAME_CONTENT_OUT) + "/Android");
        // Static switches, set before the race loads and put back to false by the destructor.
        F::inputAutoAi = true;
        F::gameRaceHud = true;
    }
    ~Session() {
        if (RaceManager::instance) {
            // Pause and time scale are undone before the race is deactivated, and one more frame
            // runs while the content and the engine still exist.
            RaceManager::instance->ResumeGame();
            engine::Time::SetTimeScale(1);
            RaceManager::instance->Deactivate(true);
            engine::Engine::RunFrame();
        }
        F::inputAutoAi = F::gameRaceHud = false;
        // Released by hand: as a member it would otherwise be destroyed after this body, when the
        // engine is already down.
        content_.reset();
        engine::RenderSystem::Shutdown();
        engine::Engine::Shutdown();
        std::filesystem::remove_all(dir_);
    }
    bool Load() {
        RaceRunnerOptions o;
        o.world = "city";
        auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/city.json");
        auto setup = std::get<RaceInitializeData>(RaceSetupBuilder::Build(o, std::get<WorldSource>(source)));
        auto task = RaceManager::PlayRaceAsync(setup, false, false);
        engine::Engine::RunUntilComplete(task);
        // The result is read last, only once the task is known to have completed without a fault.
        if (!task.IsCompleted() || task.IsFaulted() || !task.Result()) return false;
        engine::Engine::RunFrames(60 * 8);  // past the countdown
        return RaceHud_Manager::instance != nullptr;
    }

private:
    std::string dir_;
    std::unique_ptr<RaceRunnerContent> content_;
};

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// The two loops run one after the other, not in turn, so the race stands still while the HUD is
// timed and the gameplay time holds no HUD work.
void BM_HudStepAgainstGameplayStep(benchmark::State& state) {
    Session session;
    if (!session.Load()) {
        state.SkipWithError("the race did not load with its HUD");
        return;
    }
    RaceHud_Manager* hud = RaceHud_Manager::instance;
    RaceGameplay_Manager* gameplay = RaceManager::instance->raceGameplayManager.get();
    RaceData_TopRight* top = RaceHud_References::Return_Instance()->raceData->topRight.get();
    double hudTime = 0, gameplayTime = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kSteps; ++i) {
            hud->Pause_Step();
            hud->EarlyStep();
            // The fed time grows with each step, from 60 to about 92 seconds over the 2000 steps.
            hud->StepRaceTime(60.0f + i * 0.016f);
            // Runs through the places 1 to 8 and starts over, so the position changes at every
            // step and the HUD cannot profit from an unchanged value.
            top->OnPlayerOrder(1 + i % 8);
            hud->Step();
        }
        const double h = Seconds(t0);
        const auto t1 = Clock::now();
        for (int i = 0; i < kSteps; ++i) gameplay->Step();
        const double g = Seconds(t1);
        hudTime += h;
        gameplayTime += g;
        // Reported per step: 0.02 seconds for the loop shows as 10 microseconds.
        state.SetIterationTime(h / kSteps);
    }
    // Total time in microseconds per step, divided by the iterations: three loops of 0.02 seconds
    // make 30, shown as 10.
    state.counters["hud_step_us"] = benchmark::Counter(hudTime * 1e6 / kSteps, benchmark::Counter::kAvgIterations);
    state.counters["gameplay_step_us"] =
        benchmark::Counter(gameplayTime * 1e6 / kSteps, benchmark::Counter::kAvgIterations);
    // Both loops take the same number of steps, so the totals can be divided as they are.
    state.counters["hud_over_gameplay"] = gameplayTime > 0 ? hudTime / gameplayTime : 0;
}
BENCHMARK(BM_HudStepAgainstGameplayStep)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(3);

}  // namespace
