// The race pool before the cars spawn: effects objects are counted while they wait in the pool, audio rigs
// in total, each topped up to one per car of the largest race, and the loading bar hears both halves.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "race/race/RaceGameObjectPool.h"
#include "tests/support/TestSupport.h"
#include "toolkit/pool/GameObjectPool_System.h"
#include "toolkit/utils/AsyncTools.h"

namespace {

// A pooled part that, like the car effects, takes a frame to build itself.
class SlowPart : public GameObjectPool_Entity {
public:
    engine::Task<void> SpawnAsync() override { co_await engine::NextFrame(); }
};

class RacePoolTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Race"));
        GameObjectPool_System::Initialize();
    }
    void TearDown() override {
        GameObjectPool_System::CleanGameObjectPool();
        EngineTest::TearDown();
    }
    SlowPart* Template(const char* name) {
        templates.push_back(engine::GameObject::CreateDetached(name));
        return templates.back()->AddComponent<SlowPart>();
    }
    // Lends `n` entities of the pool of `t` to a car, as spawning does.
    void Lend(SlowPart* t, int n) {
        engine::GameObject* car = engine::GameObject::Create("Car");
        for (int i = 0; i < n; ++i) ASSERT_NE(GameObjectPool_System::Return_GameObjectPoolEntity(t, car->transform()), nullptr);
    }
    std::vector<std::unique_ptr<engine::GameObject>> templates;
};

}  // namespace

ENGINE_REGISTER(engine::Component, SlowPart)

TEST_F(RacePoolTest, TopsUpWaitingEffectsAndAllRigsToNineAndReportsBothHalves) {
    struct Case {
        const char* what;
        int effectsBefore, effectsLent;  // made earlier, of which still lent to cars
        int rigsBefore, rigsLent;
        bool effectsOn;
        int effectsTotal, rigsTotal;
    };
    const Case cases[] = {
        {"first race", 0, 0, 0, 0, true, 9, 9},
        {"three effects and rigs still out", 9, 3, 9, 3, true, 12, 9},
        {"effects off: none made, rigs anyway", 0, 0, 4, 0, false, 0, 9},
        {"more than enough", 11, 0, 12, 0, true, 11, 12},
    };
    for (const Case& c : cases) {
        GameObjectPool_System::CleanGameObjectPool();
        engine::Engine::RunFrame();
        templates.clear();
        SlowPart* effects = Template("Race.Visuals.Car.Effects");
        SlowPart* rig = Template("Race.Audio.Car");
        GameObjectPool_System::Return_EntityData_ByCreation(effects, c.effectsBefore);
        GameObjectPool_System::Return_EntityData_ByCreation(rig, c.rigsBefore);
        Lend(effects, c.effectsLent);
        Lend(rig, c.rigsLent);
        std::vector<float> seen;
        auto task = RaceGameObjectPool::Initialize(c.effectsOn ? effects : nullptr, rig,
                                                   engine::Delegate<void(float)>([&](float p) { seen.push_back(p); }));
        ASSERT_TRUE(engine::Engine::RunUntilComplete(task, 200)) << c.what;
        auto total = [](SlowPart* t) {
            GameObjectPool_EntityData* d = GameObjectPool_System::Return_EntityData_ByPrefab(t);
            return d ? d->Return_TotalCount() : 0;
        };
        EXPECT_EQ(total(effects), c.effectsTotal) << c.what;
        EXPECT_EQ(total(rig), c.rigsTotal) << c.what;
        ASSERT_FALSE(seen.empty()) << c.what;
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << c.what;
        EXPECT_EQ(seen.back(), 1.0f) << c.what;
        // The effects fill the first half of the step's bar, the rigs the second.
        if (c.effectsTotal > c.effectsBefore) {
            EXPECT_LE(seen.front(), 0.5f) << c.what;
        }
    }
}

TEST_F(RacePoolTest, WithoutTemplatesNothingIsMadeAndTheStepStillEnds) {
    float last = -1;
    auto task = RaceGameObjectPool::Initialize(nullptr, nullptr, engine::Delegate<void(float)>([&](float p) { last = p; }));
    ASSERT_TRUE(engine::Engine::RunUntilComplete(task, 10));
    EXPECT_EQ(last, 1.0f);
    EXPECT_TRUE(GameObjectPool_System::gameObjectPoolReferences.empty());
}
