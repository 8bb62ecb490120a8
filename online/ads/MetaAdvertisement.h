#pragma once
// The game's entry points to advertisements: the start-up with the account's settings, the interstitial
// after a race, the rewarded video with the consent check, and impression revenue to analytics.

#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine::sdk {
struct ImpressionData;
}

class MetaAdvertisement {
public:
    using Action = std::function<void()>;

    // The placement of the last interstitial or video request; it names impressions.
    static inline std::string placementName;
    static inline engine::Event<const std::string&> onError;

    static void Initialize();
    static void Load_Interstitial();
    // `onAdFinish` runs once: when the interstitial closes or fails, when it has not closed within the
    // settings' time-out, or at once when none is shown.
    static void Interstitial(const std::string& placement, Action onAdFinish);
    // `onSuccess` runs only when the player earned the reward (at once off the phone).
    static void Video(const std::string& placement, Action onSuccess);
    static void PlayVideo(const std::string& placement, Action onSuccess);
    static void OnImpressionData(const engine::sdk::ImpressionData& data);
};
