#include "apps/race_runner/RaceRunner.h"

#include <chrono>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/general/RaceResultData.h"
#include "race/race/RaceManager.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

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

void RaceRunner::Report() {
    auto* refs = RaceGameplay_SceneReferences::instance;
    auto* runtime = RaceGameplay_RuntimeData::instance;
    std::printf("  t=%.1f race=%.1f nav=%d", engine::Time::simulationTime(),
                runtime ? runtime->raceTime : -1.0f, refs && refs->navMeshData ? 1 : 0);
    if (refs)
        for (auto* car : refs->allGameplayCars)
            std::printf(" [lap %d wp %d %.0fkm/h%s]", car->Return_CurrentLap(), car->Return_TargetWaypoint(),
                        glm::length(car->rigid->velocity()) * 3.6f, car->Return_ReachEnd() ? " end" : "");
    std::printf("\n");
}

namespace {
// The shell's race quit: resume, full time scale, teardown.
void QuitRace() {
    if (!RaceManager::instance) return;
    RaceManager::instance->ResumeGame();
    engine::Time::SetTimeScale(1);
    RaceManager::instance->Deactivate(true);
}
}  // namespace

RaceRunOutcome RaceRunner::Run(const RaceInitializeData& setup, bool verbose, double quitAfter) {
    RaceRunOutcome out;
    RaceInputFeedbackData::inputAutoAi = true;
    bool ended = false;
    engine::Delegate<void()> onAbandon([&] {
        ended = out.quit = true;
        QuitRace();
    });
    engine::Delegate<void(RaceResultData*)> onComplete([&](RaceResultData* result) {
        ended = true;
        // The shell's race quit, then the save of the completed race.
        QuitRace();
        if (!result) return;
        out.finished = true;
        const int cars = static_cast<int>(result->carData.size());
        // Orders are looked up from 0: entry 0 is the winner.
        for (int i = 0; i < cars; ++i)
            if (RaceResultCarData* car = result->Return_DataByOrder(i)) out.order.push_back(Line(*car, cars));
        RaceResultData::InvokeAddRaceData(result);
        out.resultFile = RaceResultData::Return_FileName(*result);
        out.result = *result;
    });
    RaceManager::onRaceCompleteQuitAction.Add(onComplete);
    RaceManager::onRaceAbandonQuitAction.Add(onAbandon);

    const auto wallStart = std::chrono::steady_clock::now();
    auto task = RaceManager::PlayRaceAsync(setup, false, false);
    engine::Engine::RunUntilComplete(task);
    out.loaded = task.IsCompleted() && !task.IsFaulted() && task.Result();
    if (out.loaded) {
        // Race seconds on the race's own clock, which reads the same in every race of the process, so an
        // early quit falls on the same frame; the limit on the unscaled clock also ends a race whose time
        // stands still.
        const float start = engine::Time::simulationTime();
        const double unscaledStart = engine::Time::unscaledTimeAsDouble();
        int frames = 0;
        engine::Engine::RunUntil(
            [&] {
                if (verbose && ++frames % 600 == 0) Report();
                const float raced = engine::Time::simulationTime() - start;
                if (quitAfter > 0 && raced > quitAfter && !ended && RaceManager::instance)
                    RaceManager::instance->Invoke_QuitGame();
                return ended || engine::Time::unscaledTimeAsDouble() - unscaledStart > kMaxRaceSeconds;
            },
            100000000);
        out.raceSeconds = engine::Time::simulationTime() - start;
    }
    out.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    RaceManager::onRaceCompleteQuitAction.Remove(onComplete);
    RaceManager::onRaceAbandonQuitAction.Remove(onAbandon);
    // A race that did not end (or did not load) is abandoned: torn down, nothing saved.
    if (RaceManager::instance) RaceManager::instance->Deactivate(true);
    engine::Engine::RunFrame();
    UnloadRaceScenes();
    return out;
}

void RaceRunner::UnloadRaceScenes() {
    // As the shell's race quit: every loaded scene goes, one after the other.
    for (const std::string& name : SceneLoader_System::Return_AllLoadedSceneNames()) {
        engine::Task<void> unload = SceneLoader_System::UnloadScene(name);
        engine::Engine::RunUntilComplete(unload, 600);
    }
    engine::Engine::RunFrame();
}
