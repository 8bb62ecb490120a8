#pragma once
// The interstitial part of the mediation facade: the callbacks of the last request and the handlers that
// turn the mediation's interstitial events into calls of them. Events of an earlier show than the stored
// request's reach nothing.

#include <cstdint>
#include <functional>

namespace engine::sdk {
struct AdError;
struct AdInfo;
}  // namespace engine::sdk

class IronSource_System_Interstitial {
public:
    using Action = std::function<void()>;

    static inline Action onAdReadyEvent;
    static inline Action onAdLoadFailedEvent;
    static inline Action onAdOpenedEvent;
    static inline Action onAdClosedEvent;
    static inline Action onAdShowSucceededEvent;
    static inline Action onAdShowFailedEvent;
    static inline Action onAdClickedEvent;

    static void Initialize();
    static bool Return_Interstitial_Loaded();
    static void Interstitial_Load();
    // Stores the callbacks and shows the interstitial when ads are enabled and one is ready; false when
    // nothing was shown (the callbacks will then not be called by a show).
    static bool Interstitial_Show(Action ready, Action loadFailed, Action opened, Action closed,
                                  Action showSucceeded, Action showFailed, Action clicked);

    static void Intersitials_onAdReadyEvent(const engine::sdk::AdInfo& info);
    static void Intersitials_onAdLoadFailedEvent(const engine::sdk::AdError& error);
    static void Intersitials_onAdOpenedEvent(const engine::sdk::AdInfo& info);
    static void Intersitials_onAdClosedEvent(const engine::sdk::AdInfo& info);
    static void Intersitials_onAdShowSucceededEvent(const engine::sdk::AdInfo& info);
    static void Intersitials_onAdShowFailedEvent(const engine::sdk::AdError& error,
                                                 const engine::sdk::AdInfo& info);
    static void Intersitials_onAdClickedEvent(const engine::sdk::AdInfo& info);

    static void Reset();

private:
    static bool Current(uint64_t showId);
    static inline uint64_t showId_ = 0;
    static inline bool subscribed_ = false;
};
