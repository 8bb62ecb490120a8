/*
 * Video_Show replaces the stored callbacks, clears the reward flag and show id, and then either
 * starts a video or reports at once that none is available. Later events arrive through the
 * handlers that Initialize subscribes; those that act on a show are checked against the stored id
 * and passed to the Video_ methods, which call the stored callbacks. All of it is static, so only
 * the latest request can be answered.
 */
#include "online/ads/IronSource_System_VideoReward.h"

#include "engine/sdk/AdMediation.h"
#include "toolkit/debuglog/DebugLog_System.h"

namespace {
using engine::sdk::AdMediation;

// Tolerates callbacks that were passed empty or cleared by Reset, which would otherwise throw when
// called.
void Call(const IronSource_System_VideoReward::Action& a) {
    if (a) a();
}
}  // namespace

void IronSource_System_VideoReward::Initialize() {
    // The flag keeps a second start from adding the handlers again, which could double the
    // callbacks.
    if (subscribed_) return;
    subscribed_ = true;
    AdMediation& m = AdMediation::instance();
    m.onRewardedRewarded.Add(&OnAdRewardedEvent);
    m.onRewardedOpened.Add(&OnAdOpenedEvent);
    m.onRewardedClosed.Add(&OnAdClosedEvent);
    m.onRewardedShowFailed.Add(&OnAdShowFailedEvent);
    m.onRewardedLoadFailed.Add(&OnAdLoadFailedEvent);
    m.onRewardedClicked.Add(&OnAdClickedEvent);
    m.onRewardedAvailable.Add(&OnAdAvailableEvent);
    m.onRewardedUnavailable.Add(&OnAdUnavailableEvent);
    m.onRewardedReady.Add(&OnAdReadyEvent);
}

bool IronSource_System_VideoReward::Return_Video_Loaded(const std::string&) {
    // Asked without the placement: the mediation answers for the unit.
    return AdMediation::instance().IsRewardedVideoAvailable();
}

void IronSource_System_VideoReward::Video_Show(const std::string& placementName, Action completed,
                                               Action open, Action closed, Action started, Action ended,
                                               FailedAction showFailed, Action unavailable) {
    onVideoRewardedCompletedAction = std::move(completed);
    onVideoRewardedOpenAction = std::move(open);
    onVideoRewardedClosedAction = std::move(closed);
    onVideoRewardedStartedAction = std::move(started);
    onVideoRewardedEndedAction = std::move(ended);
    onVideoRewardedShowFailedAction = std::move(showFailed);
    onVideoRewarded_Unavailable = std::move(unavailable);
    // The flag and id belong to one request: clearing them lets the new video pay its reward and
    // makes events of the earlier show fail the id check.
    rewarded_ = false;
    showId_ = 0;
    // The unavailable callback runs inside this call, before Video_Show returns, and by then the
    // new request is fully stored.
    if (Return_Video_Loaded(placementName))
        showId_ = AdMediation::instance().ShowRewardedVideo(placementName);
    else
        Call(onVideoRewarded_Unavailable);
}

// An event counts only when its id equals the stored one: with show 5 stored, a close of show 4 is
// logged and dropped.
bool IronSource_System_VideoReward::Current(uint64_t showId) {
    if (showId == showId_) return true;
    DebugLog_System::DebugLog("IronSource", "a late event of an earlier video reaches nothing",
                              DebugLog_System::DebugLogType::Warning);
    return false;
}

void IronSource_System_VideoReward::OnAdRewardedEvent(const std::string&, const engine::sdk::AdInfo& info) {
    // If show 5 reports its reward twice, the first event runs the completed callback and the
    // second stops here.
    if (!Current(info.showId) || rewarded_) return;
    // Set before the callback runs, because that callback may start another Video_Show, which
    // clears the flag. Setting it afterwards would mark the new request as already rewarded.
    rewarded_ = true;
    Video_Completed();
}

void IronSource_System_VideoReward::OnAdOpenedEvent(const engine::sdk::AdInfo& info) {
    if (Current(info.showId)) Video_Open();
}

// Closing leaves the id and the reward flag alone, so a reward event that arrives after the close
// is still paid.
void IronSource_System_VideoReward::OnAdClosedEvent(const engine::sdk::AdInfo& info) {
    if (Current(info.showId)) Video_Closed();
}

void IronSource_System_VideoReward::OnAdShowFailedEvent(const engine::sdk::AdError& error,
                                                        const engine::sdk::AdInfo& info) {
    if (Current(info.showId)) Video_ShowFailed(error.code, error.description);
}

// Shares the show-failed callback, so the caller can receive a failure here without any video
// having opened.
void IronSource_System_VideoReward::OnAdLoadFailedEvent(const engine::sdk::AdError& error) {
    // A load failure belongs to no show: it reaches the stored request.
    Video_ShowFailed(error.code, error.description);
}

// The next four events have no effect; Video_Show asks for availability afresh at each request.
void IronSource_System_VideoReward::OnAdClickedEvent(const std::string&, const engine::sdk::AdInfo&) {}
void IronSource_System_VideoReward::OnAdAvailableEvent(const engine::sdk::AdInfo&) {}
void IronSource_System_VideoReward::OnAdUnavailableEvent() {}
void IronSource_System_VideoReward::OnAdReadyEvent(const engine::sdk::AdInfo&) {}

void IronSource_System_VideoReward::Video_Completed() {
    Call(onVideoRewardedCompletedAction);
}
void IronSource_System_VideoReward::Video_Open() {
    Call(onVideoRewardedOpenAction);
}
void IronSource_System_VideoReward::Video_Closed() {
    Call(onVideoRewardedClosedAction);
}
// The code and description are passed on unchanged, for load failures as well as show failures.
void IronSource_System_VideoReward::Video_ShowFailed(int32_t code, const std::string& description) {
    if (onVideoRewardedShowFailedAction) onVideoRewardedShowFailedAction(code, description);
}

void IronSource_System_VideoReward::Reset() {
    onVideoRewardedCompletedAction = onVideoRewardedOpenAction = onVideoRewardedClosedAction = nullptr;
    onVideoRewardedStartedAction = onVideoRewardedEndedAction = onVideoRewarded_Unavailable = nullptr;
    onVideoRewardedShowFailedAction = nullptr;
    showId_ = 0;
    rewarded_ = false;
    // Without this, the next Initialize would return early and leave the handlers unsubscribed.
    subscribed_ = false;
}
