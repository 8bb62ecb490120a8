/*
 * Starts the ad mediation and passes the game's ad calls on to the interstitial, video and
 * impression parts, all through static state. Initialize keeps the settings, starts the mediation
 * and waits for its completion event; only that event subscribes the three parts and sets
 * IsInitialized. Reset undoes this, after which Initialize can run again.
 */
#include "online/ads/IronSource_System.h"

#include "engine/sdk/AdMediation.h"
#include "online/ads/IronSource_System_Impression.h"

void IronSource_System::Initialize(const IronSourceMediationSettings& settings,
                                   const std::vector<std::string>& adUnits, bool testSuite) {
    // Keeps its own copy, so the caller's settings may be a local; a repeated start replaces the
    // earlier copy.
    ironSourceMediationSettingsInstance = std::make_unique<IronSourceMediationSettings>(settings);
    engine::sdk::AdMediation& m = engine::sdk::AdMediation::instance();
    // A release build must not run the mediation's test suite for every player.
    if (testSuite) m.SetMetaData("is_test_suite", "enable");
    m.Init(settings.AndroidAppKey, adUnits);
    // Once however often the layer starts before the mediation reports back.
    m.onInitializationCompleted.Remove(&OnIronSourceInitialized);
    m.onInitializationCompleted.Add(&OnIronSourceInitialized);
}

// The flag is set last, so code that sees IsInitialized finds the handlers of all three parts in
// place. A second completion event is harmless, as each part skips a repeated subscription.
void IronSource_System::OnIronSourceInitialized() {
    IronSource_System_VideoReward::Initialize();
    IronSource_System_Interstitial::Initialize();
    IronSource_System_Impression::Initialize();
    IsInitialized = true;
}

// May be called before the mediation has reported back: the impression part looks the handler up
// when a record arrives, not when it subscribes. A later call replaces the handler.
void IronSource_System::Set_onImpressionDataReadyEvent(
    std::function<void(const engine::sdk::ImpressionData&)> handler) {
    IronSource_System_Impression::onImpressionDataReadyEvent = std::move(handler);
}

bool IronSource_System::Return_Interstitial_Loaded() {
    return IronSource_System_Interstitial::Return_Interstitial_Loaded();
}

void IronSource_System::Interstitial_Load() {
    IronSource_System_Interstitial::Interstitial_Load();
}

// The callbacks are moved on, not copied, and belong to the interstitial part afterwards. The
// result must be checked: on false no show was started, so a caller waiting for closed or
// showFailed has to go on by itself.
bool IronSource_System::Interstitial_Show(IronSource_System_Interstitial::Action ready,
                                          IronSource_System_Interstitial::Action loadFailed,
                                          IronSource_System_Interstitial::Action opened,
                                          IronSource_System_Interstitial::Action closed,
                                          IronSource_System_Interstitial::Action showSucceeded,
                                          IronSource_System_Interstitial::Action showFailed,
                                          IronSource_System_Interstitial::Action clicked) {
    return IronSource_System_Interstitial::Interstitial_Show(
        std::move(ready), std::move(loadFailed), std::move(opened), std::move(closed),
        std::move(showSucceeded), std::move(showFailed), std::move(clicked));
}

// Returns nothing, unlike Interstitial_Show: when no video is available the caller learns it
// through the unavailable callback.
void IronSource_System::Video_Show(const std::string& placementName,
                                   IronSource_System_VideoReward::Action completed,
                                   IronSource_System_VideoReward::Action open,
                                   IronSource_System_VideoReward::Action closed,
                                   IronSource_System_VideoReward::Action started,
                                   IronSource_System_VideoReward::Action ended,
                                   IronSource_System_VideoReward::FailedAction showFailed,
                                   IronSource_System_VideoReward::Action unavailable) {
    IronSource_System_VideoReward::Video_Show(placementName, std::move(completed), std::move(open),
                                              std::move(closed), std::move(started), std::move(ended),
                                              std::move(showFailed), std::move(unavailable));
}

void IronSource_System::Reset() {
    // Taken off first, so that a completion event still to come cannot set IsInitialized again
    // after the reset.
    engine::sdk::AdMediation::instance().onInitializationCompleted.Remove(&OnIronSourceInitialized);
    // With the data gone, Interstitial_Show refuses until a new IronSource_Data is stored, because
    // it treats missing data as ads disabled.
    ironSourceData.reset();
    ironSourceMediationSettingsInstance.reset();
    IsInitialized = false;
    IronSource_System_VideoReward::Reset();
    IronSource_System_Interstitial::Reset();
    IronSource_System_Impression::Reset();
}
