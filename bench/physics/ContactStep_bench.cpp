// The physics step of a world full of touching pairs beside the same world with none, in one run: the
// ratio is what the contacts and their events cost on top of a step's plain work. Sixty-four boxes rest on
// the ground, each carrying a trigger box that overlaps its neighbours' and their bodies, inside trigger
// zones, with a trigger bar sweeping across them (pairs entering and leaving at every step) and a listener
// on every box that reads each collision's contacts. In the plain world the same bodies float apart in the
// air, out of reach of each other, the zones and the bar.

#include <benchmark/benchmark.h>

#include <ctime>

#include <cmath>
#include <vector>

#include "bench/physics/BenchBox.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using bench_physics::BenchBox;

// The processor time of this thread: the steps' own cost, whatever else the machine runs meanwhile.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

constexpr int kBodyLayer = 7, kTrailLayer = 9, kZoneLayer = 11, kGroundLayer = 14;
constexpr int kSide = 8;  // boxes along each side of the grid
constexpr int kWarmSteps = 30, kTimedSteps = 300;

// Counts what it is told and reads every contact point, as a car's damage does.
class Listener : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& c) override { Read(c); }
    void OnCollisionStay(const engine::Collision& c) override { Read(c); }
    void OnCollisionExit(const engine::Collision& c) override { Read(c); }
    void OnTriggerEnter(engine::Collider&) override { ++told; }
    void OnTriggerStay(engine::Collider&) override { ++told; }
    void OnTriggerExit(engine::Collider&) override { ++told; }
    long told = 0;
    float depth = 0;

private:
    void Read(const engine::Collision& c) {
        ++told;
        for (int i = 0; i < c.contactCount(); ++i) depth += c.GetContact(i).separation;
    }
};

struct Figures {
    double seconds = 0;
    long steps = 0, told = 0;
};

// Builds one world, lets it settle, and times its steps.
void RunWorld(bool touching, Figures& f) {
    engine::Engine::Init({});
    engine::Scene* scene = engine::SceneManager::CreateScene("bench");
    engine::SceneManager::SetActiveScene(scene);
    engine::Physics::IgnoreLayerCollision(kZoneLayer, kZoneLayer);
    engine::Physics::IgnoreLayerCollision(kZoneLayer, kGroundLayer);
    engine::Physics::IgnoreLayerCollision(kTrailLayer, kGroundLayer);
    BenchBox(scene, "Ground", {0, -0.5f, 0}, {200, 1, 200}, kGroundLayer, false);
    // Boxes 2 m apart resting on the ground, or 10 m apart high above it.
    const float spacing = touching ? 2.0f : 10.0f, height = touching ? 0.5f : 60.0f;
    std::vector<Listener*> listeners;
    for (int i = 0; i < kSide * kSide; ++i) {
        const float x = static_cast<float>(i % kSide) * spacing, z = static_cast<float>(i / kSide) * spacing;
        engine::GameObject* box = BenchBox(scene, "Box", {x, height, z}, {1, 1, 1}, kBodyLayer, false);
        auto* rb = box->AddComponent<engine::Rigidbody>();
        rb->SetUseGravity(touching);
        listeners.push_back(box->AddComponent<Listener>());
        engine::GameObject* trail = engine::GameObject::Create("Trail", box->transform());
        trail->SetLayer(kTrailLayer);
        auto* t = trail->AddComponent<engine::BoxCollider>();
        t->isTrigger = true;
        t->size = {3.2f, 1, 3.2f};
        trail->SetActive(false);
        trail->SetActive(true);
    }
    // Zones over groups of four boxes (far off in the plain world).
    const float zoneOffset = touching ? 0.0f : 1000.0f;
    for (int i = 0; i < kSide * kSide / 4; ++i) {
        const float x = static_cast<float>(i % (kSide / 2)) * 4 + 1, z = static_cast<float>(i / (kSide / 2)) * 4 + 1;
        BenchBox(scene, "Zone", {x + zoneOffset, 1, z}, {4, 3, 4}, kZoneLayer, true);
    }
    engine::GameObject* bar = BenchBox(scene, "Bar", {0, 1 + zoneOffset, 7}, {1, 2, 20}, kZoneLayer, true);
    auto* barBody = bar->AddComponent<engine::Rigidbody>();
    barBody->SetIsKinematic(true);
    for (int step = 0; step < kWarmSteps + kTimedSteps; ++step) {
        // The bar sweeps across the grid and back at about 15 m/s.
        const float x = 7 + 9 * std::sin(static_cast<float>(step) * 0.05f);
        bar->transform()->SetPosition({x + zoneOffset, 1 + zoneOffset, 7});
        const double start = ThreadSeconds();
        engine::PhysicsWorld::Step();
        if (step < kWarmSteps) continue;
        f.seconds += ThreadSeconds() - start;
        ++f.steps;
    }
    for (const Listener* l : listeners) f.told += l->told;
    engine::Physics::ResetLayerCollisionMatrix();
    engine::Engine::Shutdown();
}

void BM_ContactStepAgainstPlainStep(benchmark::State& state) {
    Figures plain, contact;
    for (auto _ : state) {
        // The two worlds in turn, so a drift of the machine's speed reaches both alike.
        RunWorld(false, plain);
        RunWorld(true, contact);
    }
    const double plainUs = plain.steps ? plain.seconds * 1e6 / static_cast<double>(plain.steps) : 0;
    const double contactUs = contact.steps ? contact.seconds * 1e6 / static_cast<double>(contact.steps) : 0;
    state.counters["plain_us_per_step"] = plainUs;
    state.counters["contact_us_per_step"] = contactUs;
    state.counters["ratio"] = plainUs > 0 ? contactUs / plainUs : 0;
    state.counters["events_per_step"] =
        contact.steps ? static_cast<double>(contact.told) / static_cast<double>(contact.steps) : 0;
    state.counters["plain_events"] = static_cast<double>(plain.told);
}
BENCHMARK(BM_ContactStepAgainstPlainStep)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
