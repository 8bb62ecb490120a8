// Frame time at 1280x720 of the first city track's visual scene from the race camera's place, with the
// world visuals' post effects on and off, on whatever GL driver the machine has (Mesa's software renderer
// on CI). Each run also times the bare frame (no visual scene: the camera clearing to its colour) and
// reports the ratios against it, and the frame rate and the renderer's per-pass breakdown at the two goal
// settings (render scale 0.7 without the sun's shadows for 60 frames a second, full scale with them for 30).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "apps/race_runner/RaceRunnerContent.h"
#include "bench/support/FrameBreakdown.h"
#include "content/world_visuals_config/WorldVisualsContent.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraPipelineData.h"
#include "engine/render/RenderSystem.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race_view/visuals_world/Global_PPValuesModify.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/lighting/BakedLight_System.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"

using namespace engine;

namespace {

double FrameMs(int frames) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        RenderSystem::RenderFrame();
        benchmark::DoNotOptimize(RenderSystem::ReadTarget(nullptr, 640, 360, 1, 1));
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_WorldVisualsFrame(benchmark::State& state) {
    const bool post = state.range(0) != 0;
    const bench_support::FrameSetting setting = bench_support::FrameSetting::FromArgs(state, 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::Init(EngineOptions{});
    if (!RenderSystem::Init({.backend = RenderOptions::Backend::OpenGL, .width = 1280, .height = 720})) {
        state.SkipWithError("renderer could not start");
        Engine::Shutdown();
        return;
    }
    {
        bench_support::SettingScope scope(setting);
        SceneManager::SetActiveScene(SceneManager::CreateScene("Boot"));
        RaceRunnerContent content(std::string(GAME_CONTENT_OUT) + "/Android");
        WorldVisualsContent visuals;
        BakedLight_System::onSetEnviroment.Add(&RaceVisualsWorld_Manager::OnSetLightEnviroment);
        CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_Manager::postProcessingActive = true;
        RaceInputFeedbackData::ppActive = post;
        auto* go = GameObject::Create("Race Camera");
        go->transform()->SetPosition({0, 5, 60});
        go->transform()->SetEulerAngles({8, 0, 0});
        auto* cam = go->AddComponent<Camera>();
        cam->farClipPlane = 1500;
        auto* data = go->AddComponent<CameraPipelineData>();
        data->renderPostProcessing = true;
        data->SetRenderer(1);
        Engine::RunFrame();
        const double bare = FrameMs(10);
        AssetBundles_System::AssetBundleLoader loader;
        auto bundle = loader.Load_AssetBundle("visual_city", true);
        Engine::RunUntilComplete(bundle, 600);
        RaceVisualsWorld_Manager manager;
        auto load = manager.LoadAssetsAsync("city", {0});
        Engine::RunUntilComplete(load, 600);
        if (!manager.visualSceneLoaded) {
            state.SkipWithError("the visual scene did not load");
        } else {
            manager.Initialize("Sunny", false, 0, {false});
            scope.ApplyToLights();
            cam->clearFlags = CameraClearFlags::Skybox;
            if (Global_PPValuesModify* pp = Global_PPValuesModify::Instance()) pp->StepSpeed(150);
            Engine::RunFrame();
            bench_support::TimeFrames(
                state,
                [] {
                    RenderSystem::RenderFrame();
                    benchmark::DoNotOptimize(RenderSystem::ReadTarget(nullptr, 640, 360, 1, 1));
                },
                setting, post ? "city visual scene, post effects on" : "city visual scene, post effects off");
            const double on = FrameMs(10);
            state.counters["bare_ms"] = bare;
            state.counters["frame_ms"] = on;
            state.counters["ratio_to_bare"] = on / bare;
            state.counters["draws"] = static_cast<double>(RenderSystem::frameDraws().size());
            manager.Deactivate();
        }
        BakedLight_System::Reset();
        SceneManager::UnloadEverything();
    }
    Engine::Shutdown();
    RenderSystem::Shutdown();
}
// Arguments: post effects (0/1), render scale in per cent, sun shadows (0/1).
BENCHMARK(BM_WorldVisualsFrame)
    ->ArgNames({"post", "scale", "shadows"})
    ->Apply([](benchmark::internal::Benchmark* b) {
        bench_support::GoalArgs(b, {0});
        bench_support::GoalArgs(b, {1});
    })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
