#pragma once
// The online services' tests: the local back ends on fresh settings (the phone's paths unless a test
// says otherwise), and the game's log lines let through as a built game with logging on writes them.

#include "tests/engine/sdk/SdkFixture.h"
#include "toolkit/debuglog/DebugLog_Config.h"

namespace online_testing {

class OnlineTest : public sdk_testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        logConfig.logInBuilds = true;
        DebugLog_Config::instance = &logConfig;
    }
    void TearDown() override {
        DebugLog_Config::instance = nullptr;
        SdkTest::TearDown();
    }
    DebugLog_Config logConfig;
    testing_support::LogCapture log;
};

}  // namespace online_testing
