#pragma once
// The ad-mediation service as the game calls it: start-up with the app key and ad units, the event that
// the start-up completed, interstitial load, ready and show, rewarded-video availability and show by
// placement, the events of both kinds, impression data and meta-data keys. Every show is numbered, and
// its events carry that number, so a caller can tell a late event of an earlier show. The local back end
// is installed unless another is.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine::sdk {

struct AdError {
    int32_t code = 0;
    std::string description;
};

struct AdInfo {
    // The show the event belongs to; 0 for events of no show (loads, availability).
    uint64_t showId = 0;
    std::string adUnit;
    std::string adNetwork;
};

struct ImpressionData {
    uint64_t showId = 0;
    std::string adNetwork;
    std::string instanceName;
    std::string adUnit;
    // US dollars; none when the network gives none.
    std::optional<double> revenue;
};

class AdMediation {
public:
    // The unit names the start-up takes before each unit's id.
    static constexpr const char* kRewardedVideoUnit = "REWARDED_VIDEO";
    static constexpr const char* kInterstitialUnit = "INTERSTITIAL";

    virtual ~AdMediation() = default;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Init(const std::string& appKey, const std::vector<std::string>& adUnits) = 0;
    virtual bool initialized() const = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    // The show's number; 0 when nothing was ready to show.
    virtual uint64_t ShowInterstitial() = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual uint64_t ShowRewardedVideo(const std::string& placement) = 0;

    Event<> onInitializationCompleted;

    Event<const AdInfo&> onInterstitialReady;
    Event<const AdError&> onInterstitialLoadFailed;
    Event<const AdInfo&> onInterstitialOpened;
    Event<const AdInfo&> onInterstitialClosed;
    Event<const AdInfo&> onInterstitialShowSucceeded;
    Event<const AdError&, const AdInfo&> onInterstitialShowFailed;
    Event<const AdInfo&> onInterstitialClicked;

    Event<const AdError&, const AdInfo&> onRewardedShowFailed;
    Event<const AdInfo&> onRewardedOpened;
    Event<const AdInfo&> onRewardedClosed;
    Event<const std::string&, const AdInfo&> onRewardedRewarded;  // placement, ad
    Event<const std::string&, const AdInfo&> onRewardedClicked;
    Event<const AdInfo&> onRewardedAvailable;
    Event<> onRewardedUnavailable;
    Event<const AdError&> onRewardedLoadFailed;
    Event<const AdInfo&> onRewardedReady;

    Event<const ImpressionData&> onImpressionDataReady;

    static AdMediation& instance();
    // Installs a back end; none restores the local one (not started).
    static void SetInstance(std::unique_ptr<AdMediation> backend);
};

}  // namespace engine::sdk
