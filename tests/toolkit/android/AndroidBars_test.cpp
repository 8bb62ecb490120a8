// Bar colours and vibration over the desktop Android bridge, read back from its log lines.
#include "engine/core/Engine.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "tests/support/TestSupport.h"
#include "toolkit/android/MobileStatusBar.h"
#include "toolkit/android/MobileVibration.h"

using namespace engine;
using engine::platform::AndroidBridge;
using engine::platform::DesktopAndroidBridge;

namespace {
// Puts a desktop bridge in place of the current one for each test. AndroidBridge takes ownership
// in SetUp, so `bridge` is a borrowed pointer, good only while that bridge stays current.
class AndroidBars : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto b = std::make_unique<DesktopAndroidBridge>();
        bridge = b.get();
        AndroidBridge::SetCurrent(std::move(b));
        // The switch is static, so it is turned off here to keep one test's setting from reaching
        // the next.
        MobileVibration::SetState(false);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the bridge goes while the engine is still up.
        AndroidBridge::SetCurrent(nullptr);
        EngineTest::TearDown();
    }
    DesktopAndroidBridge* bridge = nullptr;
    // As a member it captures from construction on, so the lines of SetUp are in it too.
    testing_support::LogCapture log;
};
}  // namespace

TEST_F(AndroidBars, ColoursConvertToTheAndroidPacking) {
    struct Case {
        Color c;
        uint32_t argb;
    };
    // Alpha, red, green and blue run from the high byte down, each clamped to 0..1 first. 0.5 *
    // 255 = 127.5 becomes 0x80, 2 becomes FF, -1 becomes 00, and 0.2 gives 51, which is 0x33.
    const Case cases[] = {{{1, 0.5f, 0, 1}, 0xFFFF8000u}, {{2, -1, 0.2f, 0}, 0x00FF0033u}, {{0, 0, 0, 1}, 0xFF000000u}};
    for (const Case& c : cases) EXPECT_EQ(static_cast<uint32_t>(MobileStatusBar::Return_ConvertColorToAndroidColor(c.c)), c.argb);
}

TEST_F(AndroidBars, BarWorkIsPostedAndRunsOnTheInterfaceThread) {
    MobileStatusBar::StatusBarColor({1, 0.5f, 0, 1});
    MobileStatusBar::NavigationBarColor({0, 0, 0, 1});
    MobileStatusBar::ShowStatusBar();
    EXPECT_FALSE(log.Contains("Android:"));  // nothing waited for
    // A single frame has to run all three posted calls.
    Engine::RunFrame();
    EXPECT_TRUE(log.Contains("Android: window setStatusBarColor(#FFFF8000)"));
    EXPECT_TRUE(log.Contains("Android: window setNavigationBarColor(#FF000000)"));
    EXPECT_TRUE(log.Contains("Android: window clearFlags(1024)"));
}

TEST_F(AndroidBars, OldPhonesGetAWarningAndNoColour) {
    // 20 is the last level refused and 21 the first accepted, so the two halves pin the boundary.
    // The log is not cleared in between, so the checks for absent colours must come before the
    // accepted call.
    bridge->SetApiLevel(20);
    MobileStatusBar::StatusBarColor({1, 0, 0, 1});
    MobileStatusBar::NavigationBarColor({1, 0, 0, 1});
    Engine::RunFrame();
    EXPECT_FALSE(log.Contains("setStatusBarColor"));
    EXPECT_FALSE(log.Contains("setNavigationBarColor"));
    EXPECT_TRUE(log.Contains("Changing the status bar color is not supported on Android API lower than Lollipop."));
    EXPECT_TRUE(log.Contains("Changing the navigation bar color is not supported on Android API lower than Lollipop."));
    bridge->SetApiLevel(21);
    MobileStatusBar::StatusBarColor({1, 0, 0, 1});
    Engine::RunFrame();
    EXPECT_TRUE(log.Contains("setStatusBarColor(#FFFF0000)"));
}

TEST_F(AndroidBars, VibrationOnlyWhileActivatedButCancelAlwaysReachesTheVibrator) {
    MobileVibration::Vibrate();
    MobileVibration::Vibrate(300);
    MobileVibration::Vibrate({0, 50}, 1);
    MobileVibration::CancelVibration();
    // Has to be checked before vibration is switched on, because the log keeps growing and the
    // same three calls are repeated below.
    EXPECT_FALSE(log.Contains("Android: vibrate"));
    EXPECT_TRUE(log.Contains("Android: vibrator cancel"));
    MobileVibration::SetState(true);
    MobileVibration::Vibrate();
    MobileVibration::Vibrate(300);
    MobileVibration::Vibrate({0, 50}, 1);
    EXPECT_TRUE(log.Contains("Android: vibrate default"));
    EXPECT_TRUE(log.Contains("Android: vibrate(300)"));
    EXPECT_TRUE(log.Contains("Android: vibrate([0, 50], 1)"));
    EXPECT_TRUE(MobileVibration::Return_IsAndroid());
}
