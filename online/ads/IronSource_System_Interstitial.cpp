/*
 * Interstitial_Show stores seven callbacks, asks the mediation for a show and keeps the id it
 * returns. The mediation's events come back through the handlers that Initialize subscribes: those
 * of a show must pass Current before they reach a callback, while load events go straight through.
 * There is one static set of callbacks, so a new request replaces that of the one before.
 */
#include "online/ads/IronSource_System_Interstitial.h"

#include "engine/sdk/AdMediation.h"
#include "online/ads/IronSource_System.h"
#include "toolkit/debuglog/DebugLog_System.h"

namespace {
using engine::sdk::AdMediation;

// Calling an empty std::function throws, so a callback left empty is simply skipped.
void Call(const IronSource_System_Interstitial::Action& a) {
    if (a) a();
}
}  // namespace

void IronSource_System_Interstitial::Initialize() {
    // Keeps a repeated start from adding the seven handlers again.
    if (subscribed_) return;
    subscribed_ = true;
    AdMediation& m = AdMediation::instance();
    m.onInterstitialReady.Add(&Intersitials_onAdReadyEvent);
    m.onInterstitialLoadFailed.Add(&Intersitials_onAdLoadFailedEvent);
    m.onInterstitialOpened.Add(&Intersitials_onAdOpenedEvent);
    m.onInterstitialClosed.Add(&Intersitials_onAdClosedEvent);
    m.onInterstitialShowSucceeded.Add(&Intersitials_onAdShowSucceededEvent);
    m.onInterstitialShowFailed.Add(&Intersitials_onAdShowFailedEvent);
    m.onInterstitialClicked.Add(&Intersitials_onAdClickedEvent);
}

bool IronSource_System_Interstitial::Return_Interstitial_Loaded() {
    return AdMediation::instance().IsInterstitialReady();
}

void IronSource_System_Interstitial::Interstitial_Load() {
    AdMediation::instance().LoadInterstitial();
}

bool IronSource_System_Interstitial::Interstitial_Show(Action ready, Action loadFailed, Action opened,
                                                       Action closed, Action showSucceeded, Action showFailed,
                                                       Action clicked) {
    // Stored before the checks below, so even a refused request replaces the earlier callbacks,
    // and its ready and loadFailed can still be called by a later load.
    onAdReadyEvent = std::move(ready);
    onAdLoadFailedEvent = std::move(loadFailed);
    onAdOpenedEvent = std::move(opened);
    onAdClosedEvent = std::move(closed);
    onAdShowSucceededEvent = std::move(showSucceeded);
    onAdShowFailedEvent = std::move(showFailed);
    onAdClickedEvent = std::move(clicked);
    // Cuts off the earlier show at once. If show 7 is still open and this request is refused, the
    // id stays 0 and the close of 7 no longer matches, so it cannot call the new closed callback.
    showId_ = 0;
    const IronSource_Data* data = IronSource_System::ironSourceData.get();
    // Missing data counts as ads disabled, and the mediation is asked for readiness only when ads
    // are enabled.
    if (!(data && data->adsEnabled) || !Return_Interstitial_Loaded()) return false;
    showId_ = AdMediation::instance().ShowInterstitial();
    // An id of 0 stands for no show, so the caller gets false although the interstitial was
    // reported ready.
    return showId_ != 0;
}

// Compares an event's show id with that of the stored request; a mismatch is logged and the event
// dropped.
bool IronSource_System_Interstitial::Current(uint64_t showId) {
    if (showId == showId_) return true;
    DebugLog_System::DebugLog("IronSource", "a late event of an earlier interstitial reaches nothing",
                              DebugLog_System::DebugLogType::Warning);
    return false;
}

// Loads belong to no show: they reach the stored request.
void IronSource_System_Interstitial::Intersitials_onAdReadyEvent(const engine::sdk::AdInfo&) {
    Call(onAdReadyEvent);
}
void IronSource_System_Interstitial::Intersitials_onAdLoadFailedEvent(const engine::sdk::AdError&) {
    Call(onAdLoadFailedEvent);
}
void IronSource_System_Interstitial::Intersitials_onAdOpenedEvent(const engine::sdk::AdInfo& info) {
    if (Current(info.showId)) Call(onAdOpenedEvent);
}
void IronSource_System_Interstitial::Intersitials_onAdClosedEvent(const engine::sdk::AdInfo& info) {
    if (Current(info.showId)) Call(onAdClosedEvent);
}
void IronSource_System_Interstitial::Intersitials_onAdShowSucceededEvent(const engine::sdk::AdInfo& info) {
    if (Current(info.showId)) Call(onAdShowSucceededEvent);
}
void IronSource_System_Interstitial::Intersitials_onAdShowFailedEvent(const engine::sdk::AdError&,
                                                                      const engine::sdk::AdInfo& info) {
    if (Current(info.showId)) Call(onAdShowFailedEvent);
}
void IronSource_System_Interstitial::Intersitials_onAdClickedEvent(const engine::sdk::AdInfo& info) {
    if (Current(info.showId)) Call(onAdClickedEvent);
}

void IronSource_System_Interstitial::Reset() {
    // Dropping the callbacks also releases whatever they captured.
    onAdReadyEvent = onAdLoadFailedEvent = onAdOpenedEvent = onAdClosedEvent = nullptr;
    onAdShowSucceededEvent = onAdShowFailedEvent = onAdClickedEvent = nullptr;
    showId_ = 0;
    // Lets the next Initialize subscribe again.
    subscribed_ = false;
}
