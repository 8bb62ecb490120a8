// The per-frame cost of the race's rules and inputs for eight cars on the city's first track: the frame
// step of the inputs manager and the gameplay manager, and the computer drivers' physics-rate step
// (navigation and obstacle rays), against the whole headless frame as the baseline.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "race/inputs/InputController_AI.h"
#include "tests/race/support/RaceFixture.h"

namespace {

class BenchRace : public RaceFixture {
public:
    void TestBody() override {}
    void Begin() {
        setenv("GAME_SOURCE_DIR", GAME_SOURCE_DIR_DEFAULT, 0);
        SetUp();
        StartRace(RaceSetup{});
        manager->OnPause(true);  // straight into the race, no rolling start
        RunSeconds(3);           // up to speed and spread out
    }
    void End() { TearDown(); }
    void StopAutoStep() { stepper->SetActive(false); }
    void Frame() { RaceFrame(); }
    void DriverPhysicsSteps() {
        for (auto& c : inputs->inputControllers)
            if (auto* ai = dynamic_cast<InputController_AI*>(c.get())) ai->FixedStep();
    }
};

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

void BM_WholeFrame(benchmark::State& state) {
    BenchRace race;
    race.Begin();
    for (auto _ : state) engine::Engine::RunFrame();
    race.End();
}
BENCHMARK(BM_WholeFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

void BM_InputsAndGameplayStep(benchmark::State& state) {
    BenchRace race;
    race.Begin();
    race.StopAutoStep();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        race.Frame();
        state.SetIterationTime(Seconds(t0, Clock::now()));
        engine::Engine::RunFrame();
    }
    race.End();
}
BENCHMARK(BM_InputsAndGameplayStep)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(600);

void BM_ComputerDriversPhysicsStep(benchmark::State& state) {
    BenchRace race;
    race.Begin();
    for (auto _ : state) {
        const auto t0 = Clock::now();
        race.DriverPhysicsSteps();
        state.SetIterationTime(Seconds(t0, Clock::now()));
        engine::Engine::RunFrame();
    }
    race.End();
}
BENCHMARK(BM_ComputerDriversPhysicsStep)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(600);

}  // namespace
