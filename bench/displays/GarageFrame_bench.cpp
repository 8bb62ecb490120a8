// Frame time at 1280x720 on the OpenGL back end (Mesa's software renderer on CI) of the garage scene from
// the built "garage" bundle with the tier car and its reflection, beside the bare frame of the same size
// (a camera clearing an empty scene) as its baseline in the same run.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/displays/garage/Garage_Manager.h"
#include "meta/displays/garage/Main_Garage.h"
#include "shell/general/CarList_Config.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/pool/GameObjectPool_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

using namespace engine;

namespace {

// Starts the engine and the renderer. On true the caller must end with Stop; on false the engine
// is already down again and the benchmark marked as skipped, so the caller just returns.
bool Start(benchmark::State& state) {
    // The last argument 0 keeps a video driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Engine::Init(EngineOptions{});
    RenderOptions o;
    o.backend = RenderOptions::Backend::OpenGL;
    o.width = 1280;
    o.height = 720;
    if (RenderSystem::Init(o)) return true;
    state.SkipWithError("renderer could not start");
    Engine::Shutdown();
    return false;
}

// The engine goes first, so the scene's objects end while the renderer is still there.
void Stop() {
    Engine::Shutdown();
    RenderSystem::Shutdown();
}

void Measure(benchmark::State& state) {
    for (auto _ : state) {
        Engine::RunFrame();
        // The software renderer works behind the calls; reading a pixel waits for the frame.
        std::vector<uint8_t> px = RenderSystem::ReadTarget(nullptr, 640, 360, 1, 1);
        benchmark::DoNotOptimize(px);
    }
    // The draws of the last frame, not a sum or an average over the run.
    state.counters["draws"] = static_cast<double>(RenderSystem::frameDraws().size());
}

void BM_BareFrameOpenGL(benchmark::State& state) {
    if (!Start(state)) return;
    SceneManager::SetActiveScene(SceneManager::CreateScene("Bare"));
    GameObject::Create("Camera")->AddComponent<Camera>();
    Measure(state);
    Stop();
}

void BM_GarageFrameOpenGL(benchmark::State& state) {
    if (!Start(state)) return;
    // The environment variable wins over the path compiled in.
    const char* binary = std::getenv("GAME_BINARY_DIR");
    AssetBundles_System::streamingAssetsPath = std::string(binary ? binary : GAME_BINARY_DIR_DEFAULT) + "/content_out/Android";
    SceneManager::SetActiveScene(SceneManager::CreateScene("Meta"));
    GameObjectPool_System::Initialize();
    // The order matters: the car list comes out of this bundle and the colour lookup below relies
    // on the list, while the garage bundle has to be loaded before its scene can be opened by
    // name.
    Engine::RunUntilComplete(CarDisplay_Manager::LoadBundle("car - data"), 600);
    // When the bundle is not there the list stays unset, and the cast gives null for an object of
    // another type.
    if (AssetBundles_Reference* data = AssetBundles_System::Return_Reference("car - data"))
        CarList_Config::instance = dynamic_cast<CarList_Config*>(data->Return_Object("Car List Config", "CarList_Config"));
    CarDisplay_Manager::Return_ElementColor.Set(&CarList_Config::Return_CarColor);
    Engine::RunUntilComplete(CarDisplay_Manager::LoadBundle("garage"), 600);
    Engine::RunUntilComplete(SceneLoader_System::LoadSceneAndSetActive("Garage"), 600);
    // The manager's instance tells whether the scene came up. A failure is marked without
    // returning, so the clean-up at the end runs either way.
    if (!Garage_Manager::instance) {
        state.SkipWithError("the garage scene did not load: build the content first");
    } else {
        // Lives in this block only, so the view is gone before the engine and the renderer stop.
        Main_Garage view;
        view.CamLocked(true);
        view.ShowCar("acunanx");
        // Waits until the car has loaded, which keeps the loading frames out of the measurement.
        Engine::RunUntil([] { return !Garage_Manager::instance->carDisplay->Return_Loading(); }, 600);
        view.Step();
        Measure(state);
    }
    // These hooks, instances and pools are static, so they are cleared by hand to leave nothing of
    // this scene to a later benchmark in the process.
    CarDisplay_Manager::Return_ElementColor.Clear();
    CarList_Config::instance.reset();
    Stop();
    AssetBundles_System::Reset();
    GameObjectPool_System::gameObjectPoolReferences.clear();
    GameObjectPool_System::objectPoolContainer.reset();
}

BENCHMARK(BM_BareFrameOpenGL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GarageFrameOpenGL)->Unit(benchmark::kMillisecond);

}  // namespace
