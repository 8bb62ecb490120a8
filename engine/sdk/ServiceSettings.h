#pragma once
// The settings of the online services: the platform switch, the addresses, the account's ids and keys,
// and the scripts the local back ends follow. Nothing here is built in: they come from "services.json"
// in the persistent data folder (or a file the program names), and a service whose address or key is
// empty fails as a phone without that service would.

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"
#include "engine/sdk/AdScript.h"
#include "engine/sdk/ConsentScript.h"

namespace engine::sdk {

struct ServiceSettings {
    static constexpr const char* kFileName = "services.json";

    // "mobile" takes the phone's paths (events sent, ads shown); anything else the desktop's.
    std::string platform;
    // The remote-configuration document (one JSON object, key to value).
    std::string remoteConfigUrl;
    // An analytics collector the events are also posted to; empty: the files only.
    std::string analyticsUrl;
    // The daily videos' time-stamp endpoint.
    std::string timeStampUrl;
    // How long a fetch of the services may take before it counts as failed.
    int32_t requestTimeoutMs = 10000;
    // The analytics service's dependency check answers "available" or the failure's text.
    std::string analyticsDependency = "available";
    // The mediation account: the app key and the two ad units. Never logged.
    std::string adAppKey;
    std::string rewardedAdUnit;
    std::string interstitialAdUnit;
    // The mediation's test suite; developer devices turn it on whatever this says.
    bool adTestSuite = false;
    // How long the game waits for an interstitial to close before it goes on.
    int32_t interstitialTimeoutMs = 60000;
    AdScript ads;
    ConsentScript consent;
    // The vendor's services refuse to start with this text; empty: they start.
    std::string vendorServicesFailure;

    bool mobile() const { return platform == "mobile"; }

    void Fields(FieldVisitor& v) {
        v("platform", platform);
        v("remoteConfigUrl", remoteConfigUrl);
        v("analyticsUrl", analyticsUrl);
        v("timeStampUrl", timeStampUrl);
        v("requestTimeoutMs", requestTimeoutMs);
        v("analyticsDependency", analyticsDependency);
        v("adAppKey", adAppKey);
        v("rewardedAdUnit", rewardedAdUnit);
        v("interstitialAdUnit", interstitialAdUnit);
        v("adTestSuite", adTestSuite);
        v("interstitialTimeoutMs", interstitialTimeoutMs);
        v("ads", ads);
        v("consent", consent);
        v("vendorServicesFailure", vendorServicesFailure);
    }

    // The settings in use: the data folder's file read on first use (defaults when there is none).
    static ServiceSettings& current();
    // Reads a settings file in place of the current settings; false (logged, settings unchanged) when it
    // cannot be read or does not fit.
    static bool Load(const std::string& path);
    static void Set(ServiceSettings settings);
    // Forgets the settings, so the next use reads the data folder's file again.
    static void Reset();
};

}  // namespace engine::sdk
