// Ray queries on a track-like world: a triangle-mesh road, walls, many trigger boxes and eight moving cars.
// Our query (the one wheels and drivers' feelers use) beside Bullet's own world ray test with the same
// filter, in the same world and run; the counters give each one's cost per ray and their ratio.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <vector>

#include "bench/physics/BenchBox.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using bench_physics::BenchBox;

using Clock = std::chrono::steady_clock;
using engine::Vector3;

constexpr int kCells = 100;     // road grid cells along each side
constexpr float kCell = 4;      // metres
constexpr int kTriggers = 180;  // waypoint and zone boxes across the road
constexpr int kWalls = 30;
constexpr int kCars = 8;

void BuildWorld(engine::Scene* scene) {
    engine::GameObject* road = engine::GameObject::Create("Road", scene);
    road->SetLayer(6);
    auto* mesh = road->AddComponent<engine::MeshCollider>();
    for (int z = 0; z <= kCells; ++z)
        for (int x = 0; x <= kCells; ++x)
            mesh->vertices.push_back({x * kCell, 0.05f * static_cast<float>((x * 7 + z * 3) % 5), z * kCell});
    for (int z = 0; z < kCells; ++z)
        for (int x = 0; x < kCells; ++x) {
            int a = z * (kCells + 1) + x, b = a + 1, c = a + kCells + 1, d = c + 1;
            mesh->triangles.insert(mesh->triangles.end(), {a, c, b, b, c, d});
        }
    const float span = kCells * kCell;
    for (int i = 0; i < kTriggers; ++i)
        BenchBox(scene, "Box", {span * 0.5f, 2, span * (i + 0.5f) / kTriggers}, {30, 6, 2}, 11, true);
    for (int i = 0; i < kWalls; ++i)
        BenchBox(scene, "Box", {i % 2 ? span * 0.2f : span * 0.8f, 1, span * (i + 0.5f) / kWalls}, {1, 2, 10},
                 14, false);
    for (int i = 0; i < kCars; ++i) {
        engine::GameObject* car =
            BenchBox(scene, "Box", {span * 0.5f + 3 * i, 1, span * 0.5f}, {1.8f, 0.7f, 4.2f}, 7, false);
        car->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
    }
}

// Bullet's closest-hit test that skips triggers, as our wheel query does.
struct SolidOnly : btCollisionWorld::ClosestRayResultCallback {
    using ClosestRayResultCallback::ClosestRayResultCallback;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        return !(o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) &&
               ClosestRayResultCallback::needsCollision(proxy);
    }
};

// Argument 0: short rays straight down (wheels); 1: 30 m feelers along the road at car height.
void BM_RaysOnATrack(benchmark::State& state) {
    engine::Engine::Init({});
    engine::Scene* scene = engine::SceneManager::CreateScene("bench");
    engine::SceneManager::SetActiveScene(scene);
    BuildWorld(scene);
    engine::PhysicsWorld::Step();
    btDiscreteDynamicsWorld* bullet = engine::PhysicsWorld::bulletWorld();
    const bool feelers = state.range(0) != 0;
    std::vector<engine::PhysicsWorld::RayQuery> rays;
    for (int i = 0; i < 64; ++i) {
        engine::PhysicsWorld::RayQuery q;
        const float x = kCells * kCell * (0.3f + 0.006f * i), z = kCells * kCell * (0.2f + 0.009f * i);
        q.origin = {x, 0.8f, feelers ? z - 25 : z};  // feelers start behind the cars they may meet
        q.direction = feelers ? Vector3(0, 0, 1) : Vector3(0, -1, 0);
        q.maxDistance = feelers ? 30 : 0.7f;
        q.layerMask = feelers ? (1 << 7) | (1 << 14) : 0xffffffffu;
        q.hitTriggers = false;
        rays.push_back(q);
    }
    double ours = 0, theirs = 0;
    long casts = 0, hitsOurs = 0, hitsTheirs = 0;
    for (auto _ : state) {
        auto t = Clock::now();
        for (const auto& q : rays) {
            engine::RaycastHit hit;
            hitsOurs += engine::PhysicsWorld::RayNearest(q, hit);
        }
        ours += std::chrono::duration<double>(Clock::now() - t).count();
        t = Clock::now();
        for (const auto& q : rays) {
            const btVector3 from(q.origin.x, q.origin.y, q.origin.z);
            const Vector3 end = q.origin + q.direction * q.maxDistance;
            SolidOnly cb(from, btVector3(end.x, end.y, end.z));
            bullet->rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
            hitsTheirs += cb.hasHit();
        }
        theirs += std::chrono::duration<double>(Clock::now() - t).count();
        casts += static_cast<long>(rays.size());
    }
    state.counters["ours_ns_per_ray"] = casts ? 1e9 * ours / static_cast<double>(casts) : 0;
    state.counters["bullet_ns_per_ray"] = casts ? 1e9 * theirs / static_cast<double>(casts) : 0;
    state.counters["ratio"] = theirs > 0 ? ours / theirs : 0;
    state.counters["hits_ours"] = static_cast<double>(hitsOurs);
    state.counters["hits_bullet"] = static_cast<double>(hitsTheirs);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_RaysOnATrack)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
