// Waits that belong to an owner: they last as long as they say while the owner lives, and end the waiting
// step as soon as the owner goes, without it running on.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/OwnedWaits.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

class OwnedWaitsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::SetActiveScene(SceneManager::CreateScene("Test"));
    }
};

Task<void> AfterFrame(WaitOwners owners, int* reached) {
    co_await WaitFrame(owners);
    ++*reached;
}

Task<void> AfterGameSeconds(WaitOwners owners, float s, int* reached) {
    co_await WaitSeconds(owners, s);
    ++*reached;
}

Task<void> AfterRealSeconds(WaitOwners owners, double s, int* reached) {
    co_await WaitRealSeconds(owners, s);
    ++*reached;
}

TEST_F(OwnedWaitsTest, WaitsLastTheirTimeWhileTheOwnerLives) {
    Lifetime life;
    int frame = 0, game = 0, real = 0;
    Time::SetTimeScale(0.5f);
    auto a = AfterFrame({&life}, &frame);
    auto b = AfterGameSeconds({&life}, 0.5f, &game);   // 1 s of real time at half speed
    auto c = AfterRealSeconds({&life}, 0.5, &real);
    EXPECT_EQ(OwnedWaits::Pending(), 3);
    Engine::RunFrame();
    EXPECT_EQ(frame, 1);
    Engine::RunFrames(31);
    EXPECT_EQ(real, 1);
    EXPECT_EQ(game, 0);
    Engine::RunFrames(30);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(OwnedWaits::Pending(), 0);
    Time::SetTimeScale(1);
}

TEST_F(OwnedWaitsTest, AGoneOwnerEndsEveryWaitWithinAFrameAndTheStepDoesNotRunOn) {
    auto life = std::make_unique<Lifetime>();
    GameObject* rig = GameObject::Create("Rig");
    int reached = 0;
    auto a = AfterFrame({life.get()}, &reached);
    auto b = AfterGameSeconds({life.get(), rig}, 10, &reached);
    auto c = AfterRealSeconds({rig}, 10, &reached);
    int ticks = 0;
    auto d = EveryRealMs({life.get()}, 20, [&] { return ++ticks < 1000; });
    life.reset();
    Destroy(rig);
    Engine::RunFrames(2);
    EXPECT_EQ(reached, 0);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(OwnedWaits::Pending(), 0);
    for (auto* t : {&a, &b, &c, &d}) EXPECT_TRUE(t->IsCompleted());
    // A wait made for an owner that is already gone does not wait at all.
    const Object* none = nullptr;
    auto e = AfterFrame({none}, &reached);
    EXPECT_TRUE(e.IsCompleted());
    EXPECT_EQ(reached, 0);
}

TEST_F(OwnedWaitsTest, TicksComeEveryIntervalOfRealTimeAtMostOnceAFrame) {
    Lifetime life;
    struct Case {
        double ms;
        int frames;
        int expected;  // at 60 frames a second
    };
    const Case cases[] = {{20, 60, 50}, {100, 60, 10}, {1, 30, 30}};
    for (const Case& c : cases) {
        // Each case's ticker goes with its own owner at the end of the case.
        Lifetime caseLife;
        int ticks = 0;
        Time::SetTimeScale(0.1f);  // slow motion does not slow a real-time tick
        auto t = EveryRealMs({&caseLife}, c.ms, [&] { return ++ticks < 100000; });
        Engine::RunFrames(c.frames);
        EXPECT_NEAR(ticks, c.expected, 1) << c.ms;
        Time::SetTimeScale(1);
    }
    int ticks = 0;
    auto stop = EveryRealMs({&life}, 20, [&] { return ++ticks < 3; });
    Engine::RunFrames(30);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(stop.IsCompleted());
}

}  // namespace
