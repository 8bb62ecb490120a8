// Tasks on the virtual clock: frame waits, millisecond delays, nesting, failures and shutdown.
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {
class TaskTest : public testing_support::EngineTest {};

// With 0 frames the loop body never runs, so the coroutine finishes within the call itself.
Task<int> Answer(int frames) {
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    co_return 42;
}
Task<int> Outer() {
    int a = co_await Answer(2);
    co_return a + 1;
}
// Records the frame in which the delay ended. The pointer must stay valid until then, even if the
// task object is dropped.
Task<void> Sleeper(double ms, int* resumedAtFrame) {
    co_await Delay(ms);
    *resumedAtFrame = Time::frameCount();
}
Task<void> Fails() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}
// The exception stored in the inner task is thrown again at the co_await, so an ordinary catch
// sees it.
Task<bool> Catches() {
    try {
        co_await Fails();
    } catch (const std::runtime_error&) {
        co_return true;
    }
    co_return false;
}
// The loop has no exit, so the guard's destructor can run only when the suspended coroutine frame
// itself is destroyed.
Task<void> Forever(bool* unwound) {
    struct Guard {
        bool* flag;
        ~Guard() { *flag = true; }
    } g{unwound};
    while (true) co_await NextFrame();
}
}  // namespace

TEST_F(TaskTest, StartsAtOnceAndCompletesWithItsValue) {
    Task<int> zero = Answer(0);
    EXPECT_TRUE(zero.IsCompleted()) << "a task runs until its first wait when called";
    EXPECT_EQ(zero.Result(), 42);
    Task<int> t = Outer();
    EXPECT_FALSE(t.IsCompleted());
    Engine::RunFrame();
    EXPECT_FALSE(t.IsCompleted());
    // Answer finishes in this second frame and Outer resumes in the same one, with no extra frame
    // for the nesting.
    Engine::RunFrame();
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 43);
}

TEST_F(TaskTest, DelaysFollowTheUnscaledVirtualClock) {
    // A virtual frame lasts 1/60 s, about 16.67 ms, and a delay ends on the first frame at or past
    // its time: 16 ms fits in one, 17 needs two, and 990 / 16.67 = 59.4 gives 60.
    struct Case { double ms; int frame; } cases[] = {{1, 1}, {16, 1}, {17, 2}, {49, 3}, {990, 60}};
    for (auto& c : cases) {
        // Restarting the engine sets the frame count back, so that the recorded frame can be
        // compared directly.
        Engine::Shutdown();
        Engine::Init({.headless = true, .persistentDataPath = dataDir});
        Time::SetTimeScale(0);  // delays ignore the time scale
        int at = -1;
        Task<void> t = Sleeper(c.ms, &at);
        Engine::RunUntilComplete(t, 200);
        EXPECT_EQ(at, c.frame) << c.ms << " ms";
    }
    int at = -1;
    Task<void> now = Sleeper(0, &at);
    EXPECT_TRUE(now.IsCompleted()) << "a zero delay does not wait";
    Time::SetVirtualFrameTime(0.1f);  // the virtual frame can change while the engine runs
    int slow = -1;
    int start = Time::frameCount();
    Task<void> t = Sleeper(250, &slow);
    Engine::RunUntilComplete(t, 10);
    // At 100 ms a frame, 250 ms is passed on the third. The difference is taken because the frame
    // count already stands well above 0 here.
    EXPECT_EQ(slow - start, 3);
}

TEST_F(TaskTest, FailuresReachTheAwaitingTask) {
    Task<bool> t = Catches();
    Engine::RunUntilComplete(t, 10);
    EXPECT_TRUE(t.Result());
    Task<void> f = Fails();
    Engine::RunUntilComplete(f, 10);
    EXPECT_TRUE(f.IsFaulted());
    EXPECT_THROW(f.Result(), std::runtime_error);
}

TEST_F(TaskTest, DroppedTasksRunOnAndShutdownUnwindsWaitingOnes) {
    int at = -1;
    { Task<void> dropped = Sleeper(30, &at); }
    Engine::RunFrames(3);
    // 30 ms ends at the second frame, 33.3 ms, although the task object went out of scope before
    // the first.
    EXPECT_EQ(at, 2);
    bool unwound = false;
    { Task<void> forever = Forever(&unwound); }
    Engine::RunFrames(3);
    EXPECT_FALSE(unwound);
    // Set up before the shutdown so that whatever it logs while unwinding is caught.
    testing_support::LogCapture log;
    Engine::Shutdown();
    EXPECT_TRUE(unwound) << "shutdown frees the frames of waiting tasks";
    EXPECT_EQ(TaskScheduler::Pending(), 0u);
    EXPECT_FALSE(log.Contains("unobserved")) << "cancellation is not reported as a failure";
    // Starts the engine again, so the test ends with it running as it began.
    Engine::Init({.headless = true, .persistentDataPath = dataDir});
}

TEST_F(TaskTest, UnobservedFailureIsLogged) {
    testing_support::LogCapture log;
    { Task<void> f = Fails(); }
    // Fails throws on the first of these frames, when no task object is left to observe it, so the
    // log is the only place the message can appear.
    Engine::RunFrames(2);
    EXPECT_TRUE(log.Contains("unobserved task failure: boom"));
}
