// The cost of the race camera per frame, headless on the null renderer, on the built default content: the
// camera manager's step, the lens effects' step and the brain's update, against the game mode's step in
// the same race and the same run (the ratio is the result; the times alone depend on the machine).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "apps/race_runner/RaceRunnerContent.h"
#include "apps/race_runner/RaceSetupBuilder.h"
#include "content/race_camera/RaceCameraContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/presentation/IRaceCameraEffects_Manager.h"
#include "race/presentation/IRaceCamera_Manager.h"
#include "race/race/RaceManager.h"
#include "race/race/Race_Config.h"
#include "race_view/camera/RaceCamera_Config.h"
#include "race_view/camera/RaceCamera_References.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace {

using Clock = std::chrono::steady_clock;
using F = RaceInputFeedbackData;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_CameraStepAgainstGameplayStep(benchmark::State& state) {
    const std::string dir = (std::filesystem::temp_directory_path() / "zorvanti-bench-racecamera").string();
    // Clears what an interrupted earlier run may have left in the folder, so the engine starts
    // with no persistent data.
    std::filesystem::remove_all(dir);
    engine::EngineOptions o;
    o.headless = true;
    o.persistentDataPath = dir;
    o.streamingAssetsPath = GAME_CONTENT_OUT;
    engine::Engine::Init(o);
    engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
    GameObjectPool_System::Initialize();
    {
        // The inner scope ends the life of the content and the camera configuration before the
        // renderer and the engine are shut down below.
        RaceRunnerContent content(std::string(GAME_CONTENT_OUT) + "/Android");
        // Changes the car prefab itself, so it comes before the race is loaded from it.
        RaceCameraContent::AddCameraCar(*Race_Config::instance->carPrefab);
        RaceCamera_Config config;
        RaceCameraContent::Author(config);
        // Refers to a local object, so it has to be reset before this scope ends.
        RaceCamera_Config::instance = &config;
        F::inputAutoAi = true;
        F::gameRaceCamera = F::gameRaceCameraEffects = true;
        RaceRunnerOptions ro;
        ro.world = "city";
        auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/city.json");
        const RaceInitializeData d =
            std::get<RaceInitializeData>(RaceSetupBuilder::Build(ro, std::get<WorldSource>(source)));
        auto task = RaceManager::PlayRaceAsync(d, false, false);
        engine::Engine::RunUntilComplete(task);
        RaceManager* race = RaceManager::instance;
        // Success is judged by the race and its camera manager being there, not by the task's
        // result. A failure still falls through to the clean-up after the branch.
        if (!race || !race->raceCameraManager) {
            state.SkipWithError("the race did not load with its camera");
        } else {
            // 480 untimed frames before the first measurement.
            engine::Engine::RunFrames(60 * 8);
            // Looked up once for all iterations; if it is null, the brain's update is left out of
            // the camera's time.
            RaceCamera_References* rig = RaceCamera_References::Current();
            double camera = 0, gameplay = 0;
            int64_t steps = 0;
            for (auto _ : state) {
                // One race frame, then each part's step again on the same state, timed alone.
                engine::Engine::RunFrame();
                auto t0 = Clock::now();
                // The three camera parts share one timing. The effects manager and the brain are
                // optional, so `camera_us` covers only those that are present.
                race->raceCameraManager->Step(false);
                if (race->raceCameraEffectsManager) race->raceCameraEffectsManager->Step();
                if (rig && rig->brain) rig->brain->ManualUpdate(engine::Time::deltaTime());
                camera += Since(t0);
                t0 = Clock::now();
                race->raceGameplayManager->Step();
                gameplay += Since(t0);
                ++steps;
            }
            // The average over the counted steps, in microseconds: 0.03 s over 600 steps gives 50.
            state.counters["camera_us"] = camera / steps * 1e6;
            state.counters["gameplay_us"] = gameplay / steps * 1e6;
            state.counters["camera_per_gameplay"] = gameplay > 0 ? camera / gameplay : 0;
            // Deactivates the race and runs one more frame while the content and configuration it
            // was loaded with are still alive.
            race->Deactivate(true);
            engine::Engine::RunFrame();
        }
        // The switches are static, so they are turned off for whatever runs next in the process;
        // this also happens when the load failed.
        F::gameRaceCamera = F::gameRaceCameraEffects = false;
        F::inputAutoAi = false;
        // Drops the reference while `config` still exists; the pool is then emptied before the
        // content goes.
        RaceCamera_Config::instance.reset();
        GameObjectPool_System::CleanGameObjectPool();
    }
    engine::RenderSystem::Shutdown();
    engine::Engine::Shutdown();
    // Removed last, once the engine that was given this folder has shut down.
    std::filesystem::remove_all(dir);
}
// There is no manual time here, so the benchmark's own time covers the whole loop body, the race
// frame included; the cost of each part is found only in the counters. Each iteration is one
// frame, which makes 600 steps.
BENCHMARK(BM_CameraStepAgainstGameplayStep)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
