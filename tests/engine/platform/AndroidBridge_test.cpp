// The desktop stand-in for Android: calls become log lines, interface-thread work waits for the frame's end.
#include "engine/core/Engine.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "tests/support/TestSupport.h"

using namespace engine;
using namespace engine::platform;

namespace {
class Bridge : public testing_support::EngineTest {
protected:
    // Clears the current bridge before the base class tears down, so the next test does not
    // inherit one with work still queued. That matters because the queued lambdas here hold
    // references to a finished test's locals.
    void TearDown() override {
        AndroidBridge::SetCurrent(nullptr);
        EngineTest::TearDown();
    }
};
}  // namespace

TEST_F(Bridge, CallsBecomeLogLinesAndPostedWorkRunsAtTheEndOfTheFrame) {
    testing_support::LogCapture log;
    AndroidBridge& b = AndroidBridge::current();
    int ran = 0;
    b.RunOnUiThread([&] {
        ++ran;
        // Queued from inside the frame's own work or not, the colour's parts go in as alpha, red,
        // green, blue: 255, 255, 128, 0 gives FF, FF, 80, 00 in the logged text.
        b.SetStatusBarColor(b.ColorArgb(255, 255, 128, 0));
    });
    b.RunOnUiThread([&] { ++ran; });
    EXPECT_EQ(ran, 0);  // the caller goes on at once
    Engine::RunFrame();
    EXPECT_EQ(ran, 2);
    // A second frame with nothing new posted shows that the first one emptied the queue.
    Engine::RunFrame();
    EXPECT_EQ(ran, 2);
    b.Vibrate(200);
    // The pattern alternates waiting and buzzing in milliseconds, and -1 means it is not repeated.
    b.Vibrate({0, 100, 50}, -1);
    b.CancelVibration();
    EXPECT_TRUE(log.Contains("Android: window setStatusBarColor(#FFFF8000)"));
    EXPECT_TRUE(log.Contains("Android: vibrate(200)"));
    EXPECT_TRUE(log.Contains("Android: vibrate([0, 100, 50], -1)"));
    EXPECT_TRUE(log.Contains("Android: vibrator cancel"));
}

TEST_F(Bridge, StorageFiguresComeFromTheDataFolder) {
    StorageStats s = AndroidBridge::current().Storage();
    EXPECT_GT(s.totalBytes, 0u);
    EXPECT_LE(s.availableBytes, s.totalBytes);
}

TEST_F(Bridge, ReplacingTheBridgeDropsItsPendingWorkSafely) {
    int ran = 0;
    AndroidBridge::current().RunOnUiThread([&] { ++ran; });
    // The first piece of work is still queued on the bridge that goes away here, so the next frame
    // must not run it.
    AndroidBridge::SetCurrent(std::make_unique<DesktopAndroidBridge>());
    Engine::RunFrame();
    EXPECT_EQ(ran, 0);
}
