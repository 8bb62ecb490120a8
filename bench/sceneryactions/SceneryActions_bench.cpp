// The per-frame step of a visual scene's animated scenery (every race action of the first city track,
// culling sets included) beside the world visuals' whole frame step, in the same run: the ratio says how
// much of the world visuals' frame the scenery takes.
#include <benchmark/benchmark.h>

#include <chrono>

#include "apps/race_runner/RaceRunnerContent.h"
#include "content/world_visuals_config/WorldVisualsContent.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/lighting/BakedLight_System.h"

using namespace engine;

namespace {

// Loads the city visual scene on the null renderer, then calls the step event and the manager's
// own step in separate loops. The benchmark loop supplies the reported time, while the counters
// come from two further batches run through a small timing helper that returns a mean per call.
// The scene has to be loaded and initialised before any step.
template <class F>
double MicrosPer(int n, F&& f) {
    // One pair of clock readings spans the whole batch, so reading the clock adds almost nothing
    // to a short call. n must be above zero: 5000 microseconds over 2000 calls gives 2.5.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / n;
}

void BM_SceneryStep(benchmark::State& state) {
    Engine::Init(EngineOptions{});
    RenderSystem::Init({.backend = RenderOptions::Backend::Null});
    {
        SceneManager::SetActiveScene(SceneManager::CreateScene("Boot"));
        RaceRunnerContent content(std::string(GAME_CONTENT_OUT) + "/Android");
        WorldVisualsContent visuals;
        BakedLight_System::onSetEnviroment.Add(&RaceVisualsWorld_Manager::OnSetLightEnviroment);
        AssetBundles_System::AssetBundleLoader loader;
        auto bundle = loader.Load_AssetBundle("visual_city", true);
        Engine::RunUntilComplete(bundle, 600);
        RaceVisualsWorld_Manager manager;
        auto load = manager.LoadAssetsAsync("city", {0});
        Engine::RunUntilComplete(load, 600);
        // A failed load skips the timing but still falls through to the resets and shutdowns
        // below.
        if (!manager.visualSceneLoaded) {
            state.SkipWithError("the visual scene did not load");
        } else {
            manager.Initialize("Rainy", false, 0, {false});
            Engine::RunFrame();
            for (auto _ : state) IRaceVisualsWorld_Manager::onStepUpdateAction.Invoke();
            const int n = 2000;
            const double scenery = MicrosPer(n, [] { IRaceVisualsWorld_Manager::onStepUpdateAction.Invoke(); });
            const double world = MicrosPer(n, [&] { manager.Step(); });
            state.counters["actions"] = static_cast<double>(IRaceVisualsWorld_Manager::onStepUpdateAction.Count());
            state.counters["scenery_us"] = scenery;
            state.counters["world_step_us"] = world;
            // A world time of zero reports 0 instead of dividing by it; 50 against 200
            // microseconds gives 0.25.
            state.counters["scenery_per_world_step"] = world > 0 ? scenery / world : 0;
            manager.Deactivate();
        }
        BakedLight_System::Reset();
        SceneManager::UnloadEverything();
    }
    // The inner block has closed by now, so the manager, loader and content are destroyed while
    // the engine is still running.
    Engine::Shutdown();
    RenderSystem::Shutdown();
}
BENCHMARK(BM_SceneryStep)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
