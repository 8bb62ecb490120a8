#pragma once
// The ad-mediation facade the game stands on: starts the mediation, and forwards interstitial, video and
// impression calls to the parts of the same subject.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/ads/IronSource_Data.h"
#include "online/ads/IronSource_System_Interstitial.h"
#include "online/ads/IronSource_System_VideoReward.h"

namespace engine::sdk {
struct ImpressionData;
}

// The mediation's settings object: the account's Android app key.
struct IronSourceMediationSettings {
    std::string AndroidAppKey;
};

class IronSource_System {
public:
    static inline std::unique_ptr<IronSource_Data> ironSourceData;
    static inline std::unique_ptr<IronSourceMediationSettings> ironSourceMediationSettingsInstance;
    static inline bool IsInitialized = false;

    // `testSuite` turns the mediation's test suite on (developer devices, or the setting).
    static void Initialize(const IronSourceMediationSettings& settings,
                           const std::vector<std::string>& adUnits, bool testSuite);
    static void OnIronSourceInitialized();
    static void Set_onImpressionDataReadyEvent(
        std::function<void(const engine::sdk::ImpressionData&)> handler);
    static bool Return_Interstitial_Loaded();
    static void Interstitial_Load();
    static bool Interstitial_Show(IronSource_System_Interstitial::Action ready,
                                  IronSource_System_Interstitial::Action loadFailed,
                                  IronSource_System_Interstitial::Action opened,
                                  IronSource_System_Interstitial::Action closed,
                                  IronSource_System_Interstitial::Action showSucceeded,
                                  IronSource_System_Interstitial::Action showFailed,
                                  IronSource_System_Interstitial::Action clicked);
    static void Video_Show(const std::string& placementName, IronSource_System_VideoReward::Action completed,
                           IronSource_System_VideoReward::Action open,
                           IronSource_System_VideoReward::Action closed,
                           IronSource_System_VideoReward::Action started,
                           IronSource_System_VideoReward::Action ended,
                           IronSource_System_VideoReward::FailedAction showFailed,
                           IronSource_System_VideoReward::Action unavailable);

    // Back to before any start-up (a new mediation back end).
    static void Reset();
};
