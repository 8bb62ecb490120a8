// Frame time at 1280x720 of eight of the game's own car models with their effects on a default city track,
// every car stepped (model, wheels, skid marks, particles) and drawn each frame. The null back end (culling
// and sorting only) is the baseline for the OpenGL back end on the machine's driver (Mesa's software
// renderer on CI). The OpenGL runs take the render scale (in per cent) and whether the sun casts shadows,
// and print the renderer's own per-pass breakdown beside the frame-rate goal: 60 frames a second at the
// game's default scale of 0.7 without shadows, 30 at full scale with them.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/support/FrameBreakdown.h"
#include "content/car_showcase/CarShowcase.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"

using namespace engine;

namespace {

void Frames(benchmark::State& state, RenderOptions::Backend backend, bench_support::FrameSetting setting) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    EngineOptions eo;
    Engine::Init(eo);
    RenderOptions o;
    o.backend = backend;
    o.width = 1280;
    o.height = 720;
    if (!RenderSystem::Init(o)) {
        state.SkipWithError("renderer could not start");
        Engine::Shutdown();
        return;
    }
    {
        bench_support::SettingScope scope(setting);
        SceneManager::CreateScene("Race");
        std::string error;
        const char* source = std::getenv("GAME_SOURCE_DIR");
        auto show =
            CarShowcase::Build(source ? source : GAME_SOURCE_DIR_DEFAULT, "city", "feributef8", 8, error);
        if (!show) {
            state.SkipWithError(error.c_str());
        } else {
            scope.ApplyToLights();
            Engine::RunFrame();
            bench_support::TimeFrames(
                state,
                [&] {
                    show->Step(0.4f);
                    RenderSystem::RenderFrame();
                    std::vector<uint8_t> px = RenderSystem::ReadTarget(nullptr, 640, 360, 1, 1);
                    benchmark::DoNotOptimize(px);
                },
                setting, "car showcase");
            state.counters["draws"] = static_cast<double>(RenderSystem::frameDraws().size());
            state.counters["lights"] = static_cast<double>(RenderSystem::lights().size());
        }
        show.reset();
        Engine::Shutdown();
    }
    RenderSystem::Shutdown();
}

void BM_CarsFrameNull(benchmark::State& s) {
    Frames(s, RenderOptions::Backend::Null, {1, false});
}
// Arguments: render scale in per cent, sun shadows (0/1). The two goal settings, and full scale without
// shadows between them.
void BM_CarsFrameOpenGL(benchmark::State& s) {
    Frames(s, RenderOptions::Backend::OpenGL, bench_support::FrameSetting::FromArgs(s));
}
BENCHMARK(BM_CarsFrameNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CarsFrameOpenGL)
    ->ArgNames({"scale", "shadows"})
    ->Apply([](benchmark::internal::Benchmark* b) { bench_support::GoalArgs(b); })
    ->Args({100, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

}  // namespace
