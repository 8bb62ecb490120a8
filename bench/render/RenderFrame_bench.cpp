// Frame time of a race-sized scene at 1280x720: eight low-poly cars (body, cabin, four wheels) on a long
// road with scenery, a sun, fog and sky. The null back end (culling and sorting only) is the baseline for
// the OpenGL back end on whatever driver the machine has (Mesa's software renderer on CI), run at the two
// goal settings (render scale 0.7 without the sun's shadows for 60 frames a second, full scale with them
// for 30), printing the renderer's per-pass breakdown beside the goal.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/support/FrameBreakdown.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"

using namespace engine;

namespace {

struct RaceScene {
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<std::unique_ptr<Material>> materials;
    std::unique_ptr<Material> sky;

    Material* Paint(std::string_view shader, const Color& c, const char* property = "_Color") {
        materials.push_back(std::make_unique<Material>(Shader::Find(shader)));
        materials.back()->SetColor(property, c);
        return materials.back().get();
    }
    Mesh* Keep(std::unique_ptr<Mesh> m) {
        meshes.push_back(std::move(m));
        return meshes.back().get();
    }
    void Part(Transform* parent, Mesh* mesh, Material* mat, const Vector3& at) {
        auto* go = GameObject::Create("part", parent);
        go->transform()->SetLocalPosition(at);
        go->AddComponent<MeshFilter>()->SetMesh(mesh);
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(mat);
    }

    RaceScene() {
        SceneManager::CreateScene("Race");
        Mesh* road = Keep(Mesh::CreatePlane(14, 600, 8));
        Mesh* body = Keep(Mesh::CreateBox({1.9f, 0.6f, 4.2f}));
        Mesh* cabin = Keep(Mesh::CreateBox({1.6f, 0.5f, 2.0f}));
        Mesh* wheel = Keep(Mesh::CreateBox({0.3f, 0.66f, 0.66f}));
        Mesh* tree = Keep(Mesh::CreateBox({1.5f, 6, 1.5f}));
        auto* track = GameObject::Create("track")->transform();
        Part(track, road, Paint(shaders::kLit, {0.3f, 0.3f, 0.32f, 1}), {0, 0, 280});
        Material* leaves = Paint(shaders::kLit, {0.2f, 0.5f, 0.2f, 1});
        for (int i = 0; i < 60; ++i) Part(track, tree, leaves, {(i % 2 ? 12.0f : -12.0f), 3, i * 10.0f});
        Material* tyre = Paint(shaders::kLit, {0.05f, 0.05f, 0.05f, 1});
        for (int c = 0; c < 8; ++c) {
            auto* car = GameObject::Create("car")->transform();
            car->SetPosition({(c % 2 ? 2.5f : -2.5f), 0.35f, 8.0f + c * 6});
            Part(car, body,
                 Paint(shaders::kCarBody, {0.2f + 0.1f * c, 0.1f, 0.9f - 0.1f * c, 1}, "Body_Paint"),
                 {0, 0.3f, 0});
            Part(car, cabin, Paint(shaders::kLit, {0.1f, 0.1f, 0.15f, 1}), {0, 0.85f, -0.3f});
            for (int w = 0; w < 4; ++w)
                Part(car, wheel, tyre, {(w % 2 ? 0.95f : -0.95f), 0, (w < 2 ? -1.4f : 1.4f)});
        }
        auto* sun = GameObject::Create("sun")->AddComponent<Light>();
        sun->transform()->SetEulerAngles({45, 30, 0});
        sun->shadows = LightShadows::Soft;
        sky = std::make_unique<Material>(Shader::Find(shaders::kSky));
        RenderSettings::skybox = Handle<Material>(sky.get());
        RenderSettings::fog = true;
        RenderSettings::fogStartDistance = 60;
        RenderSettings::fogEndDistance = 400;
        auto* cam = GameObject::Create("camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 3, 0});
        cam->transform()->SetEulerAngles({10, 0, 0});
        cam->AddComponent<Camera>()->farClipPlane = 500;
    }
};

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
        RaceScene scene;
        scope.ApplyToLights();
        Engine::RunFrame();
        bench_support::TimeFrames(
            state,
            [] {
                RenderSystem::RenderFrame();
                // The software renderer works behind the calls; wait for the frame to be done.
                std::vector<uint8_t> px = RenderSystem::ReadTarget(nullptr, 640, 360, 1, 1);
                benchmark::DoNotOptimize(px);
            },
            setting, "race-sized scene");
        state.counters["draws"] = static_cast<double>(RenderSystem::frameDraws().size());
        Engine::Shutdown();
    }
    RenderSystem::Shutdown();
}

void BM_FrameNull(benchmark::State& s) {
    Frames(s, RenderOptions::Backend::Null, {1, true});
}
// Arguments: render scale in per cent, sun shadows (0/1).
void BM_FrameOpenGL(benchmark::State& s) {
    Frames(s, RenderOptions::Backend::OpenGL, bench_support::FrameSetting::FromArgs(s));
}
BENCHMARK(BM_FrameNull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOpenGL)
    ->ArgNames({"scale", "shadows"})
    ->Apply([](benchmark::internal::Benchmark* b) { bench_support::GoalArgs(b); })
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

}  // namespace
