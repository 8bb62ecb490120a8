#include "apps/race_runner/RaceRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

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
    std::snprintf(text, sizeof text, "%d. %-10s %02d:%06.3f  %d pts%s%s", car.raceOrder, car.carName.c_str(),
                  minutes, car.raceTime - minutes * 60.0f, car.raceOrder > 0 ? cars + 1 - car.raceOrder : 0,
                  car.carDead ? "  (destroyed)" : "", car.forcedEnd ? "  (finish forced)" : "");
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
// Follows the cars' race positions frame by frame, and which changes came right after a put-back.
class PositionWatch {
public:
    void Frame(RaceRunOutcome& out) {
        auto* refs = RaceGameplay_SceneReferences::instance;
        if (!refs) return;
        const auto& cars = refs->allGameplayCars;
        const float now = engine::Time::simulationTime();
        if (order_.size() != cars.size()) {
            order_.assign(cars.size(), 0);
            putBacks_.assign(cars.size(), 0);
            putBackAt_.assign(cars.size(), -1e9f);
            for (size_t i = 0; i < cars.size(); ++i) order_[i] = cars[i] ? cars[i]->Return_OrderScore() : 0;
        }
        const RaceGameplay_RuntimeData* rt = RaceGameplay_RuntimeData::instance;
        if (startOrder_.empty() && rt && rt->raceStarted) {
            // The grid's order is how far along the track each car stands when the lights go green.
            startOrder_.assign(cars.size(), 0);
            for (size_t i = 0; i < cars.size(); ++i)
                if (cars[i]) startOrder_[i] = cars[i]->Return_FullTrackScore();
        }
        for (size_t i = 0; i < cars.size(); ++i) {
            if (!cars[i]) continue;
            const int putBacks = PutBacks(*cars[i]);
            if (putBacks != putBacks_[i]) putBackAt_[i] = now, putBacks_[i] = putBacks;
            const int order = cars[i]->Return_OrderScore();
            if (order == order_[i]) continue;
            order_[i] = order;
            ++out.positionChanges;
            if (now - putBackAt_[i] <= 1) ++out.positionChangesByPutBack;
        }
    }
    // The cars' names (from the result, in the race's car order) sorted by their place at the start.
    void NameGrid(RaceRunOutcome& out, const RaceResultData& result) const {
        std::vector<size_t> index;
        for (size_t i = 0; i < startOrder_.size() && i < result.carData.size(); ++i) index.push_back(i);
        std::stable_sort(index.begin(), index.end(),
                         [&](size_t a, size_t b) { return startOrder_[a] > startOrder_[b]; });
        for (size_t i : index) out.grid.push_back(result.carData[i].carName);
    }
    static void CountPutBacks(RaceRunOutcome& out) {
        auto* refs = RaceGameplay_SceneReferences::instance;
        if (!refs) return;
        for (auto* car : refs->allGameplayCars)
            if (car)
                for (size_t c = 0; c < out.putBacks.size(); ++c)
                    out.putBacks[c] += car->carSectionRespawn.restartCounts[c];
    }

private:
    static int PutBacks(const RaceGameplayCar_Controller& car) {
        int n = 0;
        for (int c : car.carSectionRespawn.restartCounts) n += c;
        return n;
    }
    std::vector<int> order_, putBacks_;
    std::vector<float> startOrder_;
    std::vector<float> putBackAt_;
};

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
    PositionWatch positions;
    engine::Delegate<void(RaceResultData*)> onComplete([&](RaceResultData* result) {
        ended = true;
        if (result) positions.NameGrid(out, *result);
        PositionWatch::CountPutBacks(out);
        // The shell's race quit, then the save of the completed race.
        QuitRace();
        if (!result) return;
        out.finished = true;
        const int cars = static_cast<int>(result->carData.size());
        // Orders are looked up from 0: entry 0 is the winner.
        for (int i = 0; i < cars; ++i)
            if (RaceResultCarData* car = result->Return_DataByOrder(i)) out.order.push_back(Line(*car, cars));
        if (std::optional<std::string> saved = RaceResultData::Return_SaveRaceData(*result))
            out.resultFile = *saved;
        else
            out.saveFailed = true;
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
                if (!ended) positions.Frame(out);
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
