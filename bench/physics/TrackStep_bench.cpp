// The physics step of a world laid out like a track: a couple of hundred resting triggers (checkpoints,
// zones) and walls, and eight bodies driving laps through them, each carrying a trigger box behind it the
// way a car carries its slipstream. What it costs is the world's own sync, contact search and events.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/physics/BenchBox.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using bench_physics::BenchBox;

constexpr int kBodyLayer = 7, kTrailLayer = 9, kZoneLayer = 11, kWallLayer = 14;
constexpr float kLapRadius = 120;

void BM_TrackWorldStep(benchmark::State& state) {
    engine::Engine::Init({});
    engine::Scene* scene = engine::SceneManager::CreateScene("bench");
    engine::SceneManager::SetActiveScene(scene);
    for (int layer = 0; layer < 32; ++layer)
        if (layer != kBodyLayer) engine::Physics::IgnoreLayerCollision(kTrailLayer, layer);
    engine::Physics::IgnoreLayerCollision(kZoneLayer, kZoneLayer);
    // Zones all round the lap, walls inside and outside it.
    for (int i = 0; i < 200; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 200;
        BenchBox(scene, "Zone", {std::cos(a) * kLapRadius, 1, std::sin(a) * kLapRadius}, {12, 4, 2},
                 kZoneLayer, true);
    }
    for (int i = 0; i < 30; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 30;
        const float r = i % 2 ? kLapRadius + 12 : kLapRadius - 12;
        BenchBox(scene, "Wall", {std::cos(a) * r, 1, std::sin(a) * r}, {20, 2, 1}, kWallLayer, false);
    }
    std::vector<engine::Rigidbody*> bodies;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* car =
            BenchBox(scene, "Car", {kLapRadius, 0.8f, 0}, {1.8f, 0.7f, 4.2f}, kBodyLayer, false);
        auto* rb = car->AddComponent<engine::Rigidbody>();
        rb->SetUseGravity(false);
        engine::GameObject* trail = engine::GameObject::Create("Trail", car->transform());
        trail->SetLayer(kTrailLayer);
        trail->transform()->SetLocalPosition({0, 0.6f, -2.3f});
        auto* box = trail->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {2, 1.5f, 12};
        box->center = {0, 0, -6};
        trail->SetActive(false);
        trail->SetActive(true);
        bodies.push_back(rb);
    }
    long step = 0;
    for (auto _ : state) {
        // Each body runs its lap a little behind the one before, at about 30 m/s.
        const float t = static_cast<float>(step++) * 0.02f;
        for (size_t i = 0; i < bodies.size(); ++i) {
            const float a = t * 0.25f - static_cast<float>(i) * 0.05f;
            engine::Transform* tr = bodies[i]->transform();
            tr->SetPosition({std::cos(a) * kLapRadius, 0.8f, std::sin(a) * kLapRadius});
            bodies[i]->SetVelocity({-std::sin(a) * 30, 0, std::cos(a) * 30});
        }
        engine::PhysicsWorld::Step();
    }
    engine::Physics::ResetLayerCollisionMatrix();
    engine::Engine::Shutdown();
}
BENCHMARK(BM_TrackWorldStep)->Iterations(3000)->Unit(benchmark::kMicrosecond);

}  // namespace
