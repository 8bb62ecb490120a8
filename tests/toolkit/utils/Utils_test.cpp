// Base64, time stamps, duration texts, the countdown and the next-frame wait.
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/TestSupport.h"
#include "toolkit/utils/AsyncTools.h"
#include "toolkit/utils/Base64.h"
#include "toolkit/utils/SystemUtils.h"
#include "toolkit/utils/TimeConverter.h"
#include "toolkit/utils/Timer.h"

#include <ctime>

// Runs the helpers over small tables of known values, and where a conversion has an inverse,
// through both directions. The Base64, duration and time stamp tests need no engine, while
// TimerTest builds on EngineTest because it depends on frame time and the target frame rate.
TEST(Base64Test, KnownVectorsRoundTripsAndInvalidInput) {
    struct Case { const char* plain; const char* code; } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"ñandú €", "w7FhbmTDuiDigqw="}};
    for (auto& c : cases) {
        EXPECT_EQ(Base64::Return_Code(c.plain), c.code);
        EXPECT_EQ(Base64::Return_Decode(c.code), c.plain);
    }
    // Covers a wrong length, too much padding, a foreign character, and padding in the middle or
    // at the front.
    for (const char* bad : {"Zg=", "Z===", "Zm9v!", "Zg==Zg==", "=Zg="}) EXPECT_EQ(Base64::Return_Decode(bad), "") << bad;
    std::string binary;
    // Includes the zero byte, so the length must come from the string and not from a terminator.
    // 256 is not a multiple of 3, so padding is needed too.
    for (int i = 0; i < 256; ++i) binary += static_cast<char>(i);
    EXPECT_EQ(Base64::Return_Decode(Base64::Return_Code(binary)), binary);
}

TEST(TimeConverterTest, DurationTexts) {
    struct Case { float s; const char* text; } a[] = {
        {83.456f, "01 : 23 : 456"}, {125, "02 : 05 : 000"}, {0, "00 : 00 : 000"}, {600.5f, "10 : 00 : 500"}};
    for (auto& c : a) EXPECT_EQ(TimeConverter::Return_ConvertToTime(c.s), c.text) << c.s;
    // The seconds must be cut off, not rounded up to a full minute. The milliseconds are left out
    // of the comparison.
    EXPECT_EQ(TimeConverter::Return_ConvertToTime(59.9999f).substr(0, 7), "00 : 59");
    EXPECT_EQ(TimeConverter::Return_ConvertToTimeB(3725), "01 : 02 : 05");
    EXPECT_EQ(TimeConverter::Return_ConvertToTimeB(59), "00 : 00 : 59");
}

TEST(SystemUtilsTest, TimeStampsAreUnixSeconds) {
    struct Case { int64_t ts; SystemUtils::DateTime dt; } cases[] = {
        {0, {1970, 1, 1, 0, 0, 0}}, {951782400, {2000, 2, 29, 0, 0, 0}}, {1798761599, {2026, 12, 31, 23, 59, 59}}};
    for (auto& c : cases) {
        EXPECT_EQ(SystemUtils::FromTimeStampToDateTime(c.ts), c.dt) << c.ts;
        EXPECT_EQ(SystemUtils::FromDateTimeToTimestamp(c.dt), c.ts);
    }
    int64_t now = std::time(nullptr);
    // The two clock readings happen one after the other, so a small difference is allowed.
    EXPECT_LE(std::abs(SystemUtils::GetCurrentTimeStamp() - now), 2) << "UTC, whatever the local time zone";
}

class TimerTest : public testing_support::EngineTest {};

TEST_F(TimerTest, FinishesOneStepAfterTheTimeRunsOut) {
    Timer zero(0);
    zero.Step();
    EXPECT_TRUE(zero.Finished());
    Timer t(0.05f);  // three frames of 1/60 s
    int steps = 0;
    // Three steps use up 0.05 s and the fourth marks the end, with the elapsed time held at 0.05
    // instead of 4/60. The limit of 100 stops the loop if the timer never finishes.
    while (!t.Finished() && steps < 100) {
        engine::Engine::RunFrame();
        t.Step();
        ++steps;
    }
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(t.ElapsedTime(), 0.05f);
}

TEST_F(TimerTest, WaitToNextFrameFollowsTheTargetFrameRate) {
    struct Case { int target; int ms; } cases[] = {{-1, 0}, {0, 1}, {1, 2}, {30, 1}, {60, 1}};
    for (auto& c : cases) EXPECT_EQ(AsyncTools::Return_DelayMilliseconds(c.target), c.ms) << c.target;
    engine::Application::SetTargetFrameRate(-1);
    auto now = AsyncTools::WaitToNextFrame();
    EXPECT_TRUE(now.IsCompleted());
    engine::Application::SetTargetFrameRate(60);
    auto later = AsyncTools::WaitToNextFrame();
    EXPECT_FALSE(later.IsCompleted());
    engine::Engine::RunFrame();
    EXPECT_TRUE(later.IsCompleted());
    // The target rate is engine-wide, so it is set back to -1 for whatever runs next.
    engine::Application::SetTargetFrameRate(-1);
}
