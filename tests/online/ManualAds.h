#pragma once
// An ad mediation whose events the test raises by hand, for orders no real mediation keeps to (late
// events of an earlier show, duplicates, events before the start-up).

#include <map>
#include <string>
#include <vector>

#include "engine/sdk/AdMediation.h"

namespace online_testing {

class ManualAds : public engine::sdk::AdMediation {
public:
    void SetMetaData(const std::string& key, const std::string& value) override { metaData[key] = value; }
    void Init(const std::string&, const std::vector<std::string>& units) override {
        ++initCalls;
        adUnits = units;
    }
    bool initialized() const override { return started; }
    void LoadInterstitial() override { ++loads; }
    bool IsInterstitialReady() const override { return interstitialReady; }
    uint64_t ShowInterstitial() override { return interstitialReady ? ++lastShow : 0; }
    bool IsRewardedVideoAvailable() const override { return videoAvailable; }
    uint64_t ShowRewardedVideo(const std::string& placement) override {
        placements.push_back(placement);
        return ++lastShow;
    }
    // The mediation reports its start-up.
    void Complete() {
        started = true;
        onInitializationCompleted.Invoke();
    }
    static engine::sdk::AdInfo Show(uint64_t id) { return {id, "rewarded_video", "local"}; }

    std::map<std::string, std::string> metaData;
    std::vector<std::string> adUnits, placements;
    int initCalls = 0, loads = 0;
    bool started = false, interstitialReady = true, videoAvailable = true;
    uint64_t lastShow = 0;
};

}  // namespace online_testing
