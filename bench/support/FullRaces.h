#pragma once
// Whole races timed as the race benchmarks time them: each iteration loads the race through the
// benchmark's own session, runs it from its activation to the race-end tap and ends it.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Event.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "race/general/RaceInitializeData.h"
#include "race/general/RaceResultData.h"
#include "race/race/RaceManager.h"

namespace bench_support {

struct RaceTimes {
    double raceSeconds = 0;
    double wallSeconds = 0;
    double speed() const { return wallSeconds > 0 ? raceSeconds / wallSeconds : 0; }
};

// Session gives `static bool Load(const RaceInitializeData&)` and `static void EndRace()`. A race that
// does not load or does not end within maxRaceSeconds of race time stops the benchmark with an error.
template <class Session>
RaceTimes RunFullRaces(benchmark::State& state, const RaceInitializeData& setup, double maxRaceSeconds) {
    using Clock = std::chrono::steady_clock;
    bool ended = false;
    engine::Delegate<void(RaceResultData*)> onEnd([&](RaceResultData*) { ended = true; });
    RaceManager::onRaceCompleteQuitAction.Add(onEnd);
    RaceTimes times;
    for (auto _ : state) {
        if (!Session::Load(setup)) {
            state.SkipWithError("the race did not load");
            break;
        }
        ended = false;
        const double start = engine::Time::time();
        const auto t0 = Clock::now();
        engine::Engine::RunUntil([&] { return ended || engine::Time::time() - start > maxRaceSeconds; },
                                 100000000);
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(wall);
        if (!ended) {
            state.SkipWithError("the race did not end");
            break;
        }
        times.raceSeconds += engine::Time::time() - start;
        times.wallSeconds += wall;
        Session::EndRace();
    }
    RaceManager::onRaceCompleteQuitAction.Remove(onEnd);
    state.counters["race_s"] = benchmark::Counter(times.raceSeconds, benchmark::Counter::kAvgIterations);
    state.counters["race_s_per_wall_s"] = times.speed();
    return times;
}

}  // namespace bench_support
