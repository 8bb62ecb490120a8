#include "apps/race_runner/RaceRunner.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/general/RaceResultData.h"
#include "race/race/RaceManager.h"

namespace {
std::string Line(const RaceResultCarData& car, int cars) {
    const int minutes = static_cast<int>(car.raceTime / 60);
    char text[160];
    std::snprintf(text, sizeof text, "%d. %-10s %02d:%06.3f  %d pts%s", car.raceOrder, car.carName.c_str(),
                  minutes, car.raceTime - minutes * 60.0f, car.raceOrder > 0 ? cars + 1 - car.raceOrder : 0,
                  car.carDead ? "  (destroyed)" : "");
    return text;
}
}  // namespace

RaceRunOutcome RaceRunner::Run(const RaceInitializeData& setup) {
    RaceRunOutcome out;
    RaceInputFeedbackData::inputAutoAi = true;
    bool ended = false;
    engine::Delegate<void(RaceResultData*)> onComplete([&](RaceResultData* result) {
        ended = true;
        // The shell's race quit, then the save of the completed race.
        if (RaceManager::instance) {
            RaceManager::instance->ResumeGame();
            engine::Time::SetTimeScale(1);
            RaceManager::instance->Deactivate(true);
        }
        if (!result) return;
        out.finished = true;
        const int cars = static_cast<int>(result->carData.size());
        for (int i = 1; i <= cars; ++i)
            if (RaceResultCarData* car = result->Return_DataByOrder(i)) out.order.push_back(Line(*car, cars));
        RaceResultData::InvokeAddRaceData(result);
        out.resultFile = RaceResultData::Return_FileName(*result);
    });
    RaceManager::onRaceCompleteQuitAction.Add(onComplete);

    const auto wallStart = std::chrono::steady_clock::now();
    auto task = RaceManager::PlayRaceAsync(setup, false, false);
    engine::Engine::RunUntilComplete(task);
    out.loaded = task.IsCompleted() && !task.IsFaulted() && task.Result();
    if (out.loaded) {
        const double start = engine::Time::time();
        engine::Engine::RunUntil([&] { return ended || engine::Time::time() - start > kMaxRaceSeconds; },
                                 100000000);
        out.raceSeconds = engine::Time::time() - start;
    }
    out.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    RaceManager::onRaceCompleteQuitAction.Remove(onComplete);
    // A race that did not end (or did not load) is abandoned: torn down, nothing saved.
    if (RaceManager::instance) RaceManager::instance->Deactivate(true);
    engine::Engine::RunFrame();
    return out;
}
