// Restarting the simulation clock: it reads 0 and the fixed steps fall on the same frames as after start-up,
// while the game time since start-up, the unscaled clock, the frame count and the tasks waiting on them run
// on.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {
class SimulationClock : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Main");
    }

    // Per frame, how many fixed steps it ran: "1101..."
    std::string StepPattern(int frames) {
        struct Counter : Component {
            int n = 0;
            void FixedUpdate() override { ++n; }
        };
        auto* counter = GameObject::Create("counter")->AddComponent<Counter>();
        std::string pattern;
        for (int i = 0; i < frames; ++i) {
            counter->n = 0;
            Engine::RunFrame();
            pattern += std::to_string(counter->n);
        }
        Destroy(counter->gameObject());
        return pattern;
    }
};

Task<void> Sleeper(bool* woke) {
    co_await Delay(500);
    *woke = true;
}
}  // namespace

TEST_F(SimulationClock, StepsAsAfterStartUpWhileTheUnscaledClockRunsOn) {
    const std::string fresh = StepPattern(12);
    for (int before : {1, 2, 4, 7}) {
        Engine::RunFrames(before);
        bool woke = false;
        Task<void> sleeper = Sleeper(&woke);
        const int frame = Time::frameCount();
        const float unscaled = Time::unscaledTime(), time = Time::time();
        Time::RestartSimulationClock();
        EXPECT_EQ(Time::simulationTime(), 0.0f);
        EXPECT_EQ(Time::fixedTime(), time);  // the last fixed step counts as now
        EXPECT_EQ(Time::time(), time);
        EXPECT_EQ(Time::frameCount(), frame);
        EXPECT_EQ(Time::unscaledTime(), unscaled);
        EXPECT_EQ(StepPattern(12), fresh) << before << " frames before";
        Engine::RunUntil([&] { return woke; }, 60);
        EXPECT_TRUE(woke);
        EXPECT_EQ(Time::frameCount(), frame + 30);     // half a second of 1/60 s frames
        EXPECT_NEAR(Time::time() - time, 0.5f, 1e-4);  // the game time since start-up runs on
        EXPECT_NEAR(Time::simulationTime(), 0.5f, 1e-4);
    }
}
