/*
 * Decides whether an ad may run and makes sure the game continues around it. An interstitial calls
 * its finish action once, whether the ad closes, fails, is refused or takes too long. A video
 * calls its success action only for a reward, or at once off mobile, and asks for consent first
 * where needed. Both start the mediation if it has not reported back yet, and both store the
 * placement that impression records are later reported under.
 */
#include "online/ads/MetaAdvertisement.h"

#include <memory>

#include "engine/core/Task.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/ServiceSettings.h"
#include "online/ads/IronSource_System.h"
#include "online/analytics/MetaFirebaseEvents.h"
#include "online/consent/MetaGoogleMobileAds.h"
#include "shell/general/MetaData.h"
#include "toolkit/debuglog/DebugLog_System.h"

namespace {
using engine::sdk::ServiceSettings;
constexpr const char* kSystem = "Advertisement";

void Log(const std::string& text) {
    DebugLog_System::DebugLog(kSystem, text, DebugLog_System::DebugLogType::Normal);
}
void Error(const std::string& text) {
    DebugLog_System::DebugLog(kSystem, text, DebugLog_System::DebugLogType::Error);
}

// `action` wrapped so that it runs at most once, whichever of its callers comes first.
std::function<void()> Once(std::function<void()> action) {
    // std::function copies its target, so the action sits behind a shared pointer: copies of the
    // returned function share it, and a run through one uses it up for the others.
    auto pending = std::make_shared<std::function<void()>>(std::move(action));
    return [pending] {
        // Moved out and cleared before it runs, so an action that calls back into the same wrapper
        // finds nothing left to run.
        auto run = std::move(*pending);
        *pending = nullptr;
        if (run) run();
    };
}

// An interstitial whose close never comes must not hold the game.
engine::Task<void> FinishAfter(int ms, std::function<void()> finish, std::shared_ptr<bool> finished) {
    // The wait is never cancelled; after a normal close it wakes, sees the shared flag and ends
    // without logging an error.
    co_await engine::Delay(ms);
    if (*finished) co_return;
    Error("the interstitial did not close within " + std::to_string(ms) + " ms; the game goes on");
    finish();
}

// While there is no MetaData instance, ads count as allowed.
bool NoAds() {
    return MetaData::instance && MetaData::instance->noAds;
}
}  // namespace

void MetaAdvertisement::Initialize() {
    const ServiceSettings& s = ServiceSettings::current();
    IronSourceMediationSettings settings;
    settings.AndroidAppKey = s.adAppKey;
    // Must exist before any show, since Interstitial_Show refuses without it. Each start creates
    // it anew, with its counters at zero.
    IronSource_System::ironSourceData = std::make_unique<IronSource_Data>();
    IronSource_System::ironSourceData->adsEnabled = true;
    const std::vector<std::string> adUnits = {engine::sdk::AdMediation::kRewardedVideoUnit, s.rewardedAdUnit,
                                              engine::sdk::AdMediation::kInterstitialUnit,
                                              s.interstitialAdUnit};
    IronSource_System::Initialize(settings, adUnits, s.adTestSuite || MetaFirebaseEvents::isDeveloperVersion);
    IronSource_System::Set_onImpressionDataReadyEvent(&OnImpressionData);
    // Loads ahead of need, because Interstitial never waits for a load: it skips the ad when none
    // is ready.
    IronSource_System::Interstitial_Load();
}

void MetaAdvertisement::Load_Interstitial() {
    IronSource_System::Interstitial_Load();
}

void MetaAdvertisement::Interstitial(const std::string& placement, Action onAdFinish) {
    // IsInitialized turns true only on the mediation's completion event, so calls made before that
    // run Initialize again.
    if (!IronSource_System::IsInitialized) Initialize();
    placementName = placement;
    Action finish = Once(std::move(onAdFinish));
    // No ad is due or ready, so the caller's action runs before this method returns.
    if (!ServiceSettings::current().mobile() || NoAds() || !IronSource_System::Return_Interstitial_Loaded()) {
        finish();
        return;
    }
    auto finished = std::make_shared<bool>(false);
    // The single way out for a close, a failed show, a refusal and the timeout. It sets the flag
    // to silence the timer, and finish ignores a second call, such as a close that comes after the
    // timeout.
    Action done = [finish, finished] {
        *finished = true;
        finish();
    };
    // Only the closed and show-failed callbacks end the wait; the others just log. A failed load
    // therefore does not finish the request.
    const bool shown = IronSource_System::Interstitial_Show(
        [] { Log("Ad Ready"); }, [] { Error("Load Failed"); }, [] { Log("Ad Open"); },
        [done] {
            Log("Ad Closed");
            done();
        },
        [] { Log("Ad Show Success"); },
        [done] {
            onError.Invoke("Interstitial Show Error");
            done();
        },
        [] { Log("Ad Clicked"); });
    // Refused (ads disabled) or nothing to show after all: the caller goes on at once.
    if (!shown) {
        done();
        return;
    }
    FinishAfter(ServiceSettings::current().interstitialTimeoutMs, done, finished);
}

void MetaAdvertisement::Video(const std::string& placement, Action onSuccess) {
    placementName = placement;
    // There are no video ads off mobile, so the reward is granted straight away.
    if (!ServiceSettings::current().mobile()) {
        if (onSuccess) onSuccess();
        return;
    }
    if (!IronSource_System::IsInitialized) Initialize();
    if (MetaGoogleMobileAds::Return_CanRequestAds()) {
        PlayVideo(placement, std::move(onSuccess));
        return;
    }
    // The answer may come after this method has returned, so placement and action are captured by
    // copy. Without consent no video plays and onSuccess is not called.
    MetaGoogleMobileAds::Request_AddConsent([placement, onSuccess](bool obtained) {
        if (obtained) PlayVideo(placement, onSuccess);
    });
}

// onSuccess hangs on the reward event alone, not on the close, so a video closed without a reward
// grants nothing. Failures go to onError, and an unavailable video is only logged.
void MetaAdvertisement::PlayVideo(const std::string& placement, Action onSuccess) {
    IronSource_System::Video_Show(
        placement,
        [onSuccess] {
            if (onSuccess) onSuccess();
        },
        [] {}, [] {}, [] {}, [] {},
        [](int32_t code, const std::string& description) {
            onError.Invoke("Rewarded Video Show Error: " + std::to_string(code) + "   " + description);
        },
        [] { Error("UNAVAILABLE"); });
}

// Uses the placement stored by the latest Interstitial or Video call, with the currency fixed as
// USD.
void MetaAdvertisement::OnImpressionData(const engine::sdk::ImpressionData& data) {
    MetaFirebaseEvents::AdImpression(placementName, "ironSource", data.adNetwork, data.instanceName,
                                     data.adUnit, "USD", data.revenue);
}
