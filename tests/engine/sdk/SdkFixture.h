#pragma once
// A headless engine with the online services on their local back ends, fresh settings and a scratch data
// folder for every test.

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/ConsentStore.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Consent.h"
#include "engine/sdk/PerformanceTuner.h"
#include "engine/sdk/RemoteConfig.h"
#include "engine/sdk/ServiceSettings.h"
#include "engine/sdk/VendorServices.h"
#include "tests/support/TestSupport.h"

namespace sdk_testing {

inline void ResetServices() {
    engine::sdk::ServiceSettings::Reset();
    engine::sdk::RemoteConfig::SetDefaultInstance(nullptr);
    engine::sdk::Analytics::SetInstance(nullptr);
    engine::sdk::AdMediation::SetInstance(nullptr);
    engine::sdk::Consent::SetInstance(nullptr);
    engine::sdk::VendorServices::SetInstance(nullptr);
    engine::sdk::PerformanceTuner::SetInstance(nullptr);
    engine::platform::AndroidBridge::SetCurrent(nullptr);
}

class SdkTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ResetServices();
        settings.platform = "mobile";
        Apply();
    }
    void TearDown() override {
        ResetServices();
        EngineTest::TearDown();
    }
    // Makes `settings` the services' settings.
    void Apply() { engine::sdk::ServiceSettings::Set(settings); }
    // The advertisement network's app key and units, each advertisement `lengthMs` long, and the player's
    // consent given in an earlier run.
    void GrantAds(int lengthMs) {
        settings.adAppKey = "85460dcd";
        settings.rewardedAdUnit = "a1b2c3d4e5f6g7h8";
        settings.interstitialAdUnit = "h8g7f6e5d4c3b2a1";
        settings.ads.lengthMs = lengthMs;
        Apply();
        engine::platform::ConsentStore::Write({"obtained", "1111111111"});
    }
    // Runs frames until `done` or about `ms` of the engine's clock.
    template <class F>
    bool RunFor(double ms, F done) {
        return engine::Engine::RunUntil(done, static_cast<int>(ms / (1000.0 / 60.0)) + 2);
    }
    // Runs frames until `done`, for at most `wallMs` of wall-clock time (the network's time, not the
    // engine's).
    template <class F>
    static bool RunUntilWall(F done, int wallMs = 5000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(wallMs);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= until) return false;
            engine::Engine::RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void RunMs(double ms) {
        RunFor(ms, [] { return false; });
    }
    std::string ReadData(const std::string& name) const {
        std::ifstream in(dataDir + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    engine::sdk::ServiceSettings settings;
};

}  // namespace sdk_testing
