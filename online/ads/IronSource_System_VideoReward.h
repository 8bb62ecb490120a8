#pragma once
// The rewarded-video part of the mediation facade: the callbacks of the last request and the handlers
// that turn the mediation's events into calls of them. Events of an earlier show than the stored
// request's reach nothing, and a show pays its reward once.

#include <cstdint>
#include <functional>
#include <string>

namespace engine::sdk {
struct AdError;
struct AdInfo;
}  // namespace engine::sdk

class IronSource_System_VideoReward {
public:
    using Action = std::function<void()>;
    using FailedAction = std::function<void(int32_t, const std::string&)>;

    static inline Action onVideoRewardedCompletedAction;
    static inline Action onVideoRewardedOpenAction;
    static inline Action onVideoRewardedClosedAction;
    static inline Action onVideoRewardedStartedAction;
    static inline Action onVideoRewardedEndedAction;
    static inline FailedAction onVideoRewardedShowFailedAction;
    static inline Action onVideoRewarded_Unavailable;

    // Subscribes the handlers to the mediation, once however often the layer starts.
    static void Initialize();
    static bool Return_Video_Loaded(const std::string& placementName);
    static void Video_Show(const std::string& placementName, Action completed, Action open, Action closed,
                           Action started, Action ended, FailedAction showFailed, Action unavailable);

    static void OnAdRewardedEvent(const std::string& placement, const engine::sdk::AdInfo& info);
    static void OnAdOpenedEvent(const engine::sdk::AdInfo& info);
    static void OnAdClosedEvent(const engine::sdk::AdInfo& info);
    static void OnAdShowFailedEvent(const engine::sdk::AdError& error, const engine::sdk::AdInfo& info);
    static void OnAdLoadFailedEvent(const engine::sdk::AdError& error);
    static void OnAdClickedEvent(const std::string& placement, const engine::sdk::AdInfo& info);
    static void OnAdAvailableEvent(const engine::sdk::AdInfo& info);
    static void OnAdUnavailableEvent();
    static void OnAdReadyEvent(const engine::sdk::AdInfo& info);

    static void Video_Completed();
    static void Video_Open();
    static void Video_Closed();
    static void Video_ShowFailed(int32_t code, const std::string& description);

    // Forgets the stored request and the subscription (a new mediation back end).
    static void Reset();

private:
    // Whether an event of `showId` belongs to the stored request.
    static bool Current(uint64_t showId);
    static inline uint64_t showId_ = 0;
    static inline bool rewarded_ = false;
    static inline bool subscribed_ = false;
};
