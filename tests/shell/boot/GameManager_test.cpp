// The frame rate the boot manager sets: the physics step follows it, and a damaged stored rate is refused.

#include "shell/boot/GameManager.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "shell/general/SettingsData.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debuglog/DebugLog_Config.h"

namespace {

class GameManagerFrameRateTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        logs.logInBuilds = true;
        DebugLog_Config::instance = &logs;
    }
    void TearDown() override {
        DebugLog_Config::instance = nullptr;
        SettingsData::instance.reset();
        EngineTest::TearDown();
    }
    DebugLog_Config logs;
};

TEST_F(GameManagerFrameRateTest, ThePhysicsStepFollowsTheStoredFrameRate) {
    struct Case {
        int stored;
        int frameRate;  // what the engine holds afterwards
        float step;
        bool refused;
    };
    const Case cases[] = {
        {60, 60, 1.0f / 60, false},
        {30, 30, 1.0f / 30, false},
        {90, 90, 1.0f / 90, false},
        {0, 90, 1.0f / 90, true},   // a damaged record: the last good rate stays
        {-5, 90, 1.0f / 90, true},
    };
    SettingsData::instance = std::make_unique<SettingsData>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        testing_support::LogCapture log;
        SettingsData::instance->targetFps = c.stored;
        GameManager::UpdateTargetFrameRate();
        EXPECT_EQ(engine::Application::targetFrameRate(), c.frameRate);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), c.step);
        EXPECT_EQ(log.Contains("Refused the frame rate"), c.refused);
    }
}

}  // namespace
