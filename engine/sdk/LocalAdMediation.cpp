/*
 * Plays out scripted ad events on the engine clock in place of a real ad network. Init starts a
 * wait that sets initialized_; interstitial loads hold until then, and both loads and shows end up
 * in RunShow, which sorts a script's events by time and hands them one by one to Raise. Raise
 * updates the state, then invokes the matching event. showing_ holds the current show's number and
 * stops the rest of a script once that show is closed or replaced. Each coroutine keeps a share of
 * alive_, since it may resume after the back end is gone.
 */
#include "engine/sdk/LocalAdMediation.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/sdk/ServicePanel.h"
#include "engine/sdk/ServiceSettings.h"

namespace engine::sdk {
namespace {
const AdScript& Script() {
    return ServiceSettings::current().ads;
}

// With the default 3000 ms a rewarded video raises its reward and then its close, both at 3000; it
// has no showSucceeded, which Raise knows only for interstitials.
AdScriptShow DefaultShow(bool rewarded) {
    const int length = Script().lengthMs;
    AdScriptShow s;
    s.events = {{"opened", 0}, {"impression", 0}, {"showSucceeded", 0}};
    if (rewarded) s.events = {{"opened", 0}, {"impression", 0}, {"rewarded", length}};
    s.events.push_back({"closed", length});
    return s;
}

// The next entry of a list whose last entry repeats; `fallback` when the list is empty.
AdScriptShow Take(const std::vector<AdScriptShow>& list, size_t& used, AdScriptShow fallback) {
    if (list.empty()) return fallback;
    // Two entries give indices 0, 1, 1 and so on: the counter keeps rising while the index stops
    // at the last entry.
    return list[std::min(used++, list.size() - 1)];
}
}  // namespace

LocalAdMediation::LocalAdMediation()
    : panels_(!Application::headless()), alive_(std::make_shared<bool>(true)) {}

LocalAdMediation::~LocalAdMediation() {
    *alive_ = false;
}

void LocalAdMediation::SetMetaData(const std::string& key, const std::string& value) {
    metaData_[key] = value;
    Log::Info("ads: meta-data " + key + " = " + value);
}

void LocalAdMediation::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    ++initCalls_;
    adUnits_ = adUnits;
    // The key is the account's: it is never written to the log.
    if (appKey.empty()) {
        Log::Error("ads: no mediation app key is set; the mediation does not start");
        return;
    }
    if (Script().initializeAtMs >= 0) RunInit(Script().initializeAtMs);
}

Task<void> LocalAdMediation::RunInit(int atMs) {
    auto alive = alive_;
    // Never within the call, as a real mediation reports from its own thread.
    if (atMs > 0)
        co_await Delay(atMs);
    else
        co_await NextFrame();
    if (!*alive) co_return;
    initialized_ = true;
    onInitializationCompleted.Invoke();
}

void LocalAdMediation::LoadInterstitial() {
    AdScriptShow fallback;
    fallback.events = {{"ready", 200}};
    // The script entry is taken at the call, so loads waiting for the start-up keep the order they
    // were asked in.
    RunLoad(Take(Script().interstitialLoads, interstitialLoadsUsed_, fallback));
}

Task<void> LocalAdMediation::RunLoad(AdScriptShow script) {
    auto alive = alive_;
    // A load asked before the start-up is served once it completes.
    while (*alive && !initialized_) co_await NextFrame();
    if (!*alive) co_return;
    // Number 0 marks a load: it opens no panel and leaves showing_ alone. For a load that waited,
    // the script's times count from the start-up, not from the call.
    co_await RunShow(Kind::Interstitial, 0, {}, std::move(script));
}

uint64_t LocalAdMediation::ShowInterstitial() {
    if (!interstitialReady_) return 0;
    interstitialReady_ = false;
    const uint64_t id = ++lastShow_;
    RunShow(Kind::Interstitial, id, {}, NextShow(Kind::Interstitial));
    return id;
}

bool LocalAdMediation::IsRewardedVideoAvailable() const {
    return initialized_ && Script().rewardedAvailable;
}

uint64_t LocalAdMediation::ShowRewardedVideo(const std::string& placement) {
    if (!IsRewardedVideoAvailable()) {
        // This failure is raised before the call returns, while the events of a running show wait
        // at least a frame.
        onRewardedShowFailed.Invoke({509, "no ads to show"}, Info(Kind::Rewarded, 0));
        return 0;
    }
    const uint64_t id = ++lastShow_;
    RunShow(Kind::Rewarded, id, placement, NextShow(Kind::Rewarded));
    return id;
}

AdScriptShow LocalAdMediation::NextShow(Kind kind) {
    if (kind == Kind::Interstitial)
        return Take(Script().interstitialShows, interstitialShowsUsed_, DefaultShow(false));
    return Take(Script().rewardedShows, rewardedShowsUsed_, DefaultShow(true));
}

// Placement and script come by value because the coroutine runs on after the caller's arguments
// are gone.
Task<void> LocalAdMediation::RunShow(Kind kind, uint64_t id, std::string placement, AdScriptShow script) {
    auto alive = alive_;
    if (id != 0) {
        // Taking over showing_ silences an earlier show still running: its next event finds
        // another number, and its script ends there without a closed event.
        showing_ = id;
        if (panels_) {
            const std::string title = kind == Kind::Rewarded ? "Rewarded video" : "Advertisement";
            panel_ = std::make_unique<ServicePanel>(
                title, Color{0.08f, 0.1f, 0.16f, 1},
                std::vector<ServicePanel::Choice>{{"Close", [this, kind, id] {
                                                       Close(id);
                                                       auto& closed = kind == Kind::Rewarded
                                                                          ? onRewardedClosed
                                                                          : onInterstitialClosed;
                                                       closed.Invoke(Info(kind, id));
                                                   }}});
        }
    }
    // Nothing is raised within the call that asked for the show, as a real mediation answers later.
    co_await NextFrame();
    // Stable, so events of equal time keep their script order, such as a reward before the close.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const AdScriptEvent& a, const AdScriptEvent& b) { return a.atMs < b.atMs; });
    int elapsed = 0;
    for (const AdScriptEvent& e : script.events) {
        // Each wait is the gap since the event before: times 0, 0 and 3000 wait 0, 0 and 3000 ms.
        // The maximum below keeps a negative time from lengthening later waits.
        co_await Delay(e.atMs - elapsed);
        elapsed = std::max(elapsed, e.atMs);
        // A show that was closed raises nothing more; in a window the player's close button ends it.
        if (!*alive || (id != 0 && showing_ != id)) co_return;
        // Raising it would take the panel away at the scripted time; the other events, the reward
        // among them, go on while the panel is open.
        if (panels_ && id != 0 && e.event == "closed") continue;
        Raise(kind, e, id, placement);
    }
}

void LocalAdMediation::Close(uint64_t id) {
    // A late close of an earlier show must not take down the panel of the current one.
    if (showing_ != id) return;
    showing_ = 0;
    panel_.reset();
}

AdInfo LocalAdMediation::Info(Kind kind, uint64_t id) const {
    AdInfo info;
    info.showId = id;
    info.adUnit = kind == Kind::Rewarded ? "rewarded_video" : "interstitial";
    info.adNetwork = Script().network;
    return info;
}

void LocalAdMediation::Raise(Kind kind, const AdScriptEvent& e, uint64_t id, const std::string& placement) {
    const AdInfo info = Info(kind, id);
    const AdError error{e.code, e.description};
    const std::string& n = e.event;
    if (n == "impression") {
        ImpressionData data{id, Script().network, Script().instance, info.adUnit, std::nullopt};
        // A revenue of 0 counts as given and is passed on; the script's default of -1 leaves the
        // field empty.
        if (e.revenue >= 0) data.revenue = e.revenue;
        onImpressionDataReady.Invoke(data);
    } else if (kind == Kind::Interstitial) {
        if (n == "ready") {
            interstitialReady_ = true;
            onInterstitialReady.Invoke(info);
        } else if (n == "loadFailed") {
            interstitialReady_ = false;
            onInterstitialLoadFailed.Invoke(error);
        } else if (n == "opened") {
            onInterstitialOpened.Invoke(info);
        } else if (n == "closed") {
            Close(id);
            onInterstitialClosed.Invoke(info);
        } else if (n == "showSucceeded") {
            onInterstitialShowSucceeded.Invoke(info);
        } else if (n == "showFailed") {
            // Ending the show here also drops whatever the script still lists after the failure.
            Close(id);
            onInterstitialShowFailed.Invoke(error, info);
        } else if (n == "clicked") {
            onInterstitialClicked.Invoke(info);
        } else {
            Log::Warning("ads: the script names an interstitial event '" + n + "' that does not exist");
        }
    } else {
        if (n == "opened") {
            onRewardedOpened.Invoke(info);
        } else if (n == "closed") {
            Close(id);
            onRewardedClosed.Invoke(info);
        } else if (n == "rewarded") {
            onRewardedRewarded.Invoke(placement, info);
        } else if (n == "showFailed") {
            Close(id);
            onRewardedShowFailed.Invoke(error, info);
        } else if (n == "loadFailed") {
            onRewardedLoadFailed.Invoke(error);
        } else if (n == "clicked") {
            onRewardedClicked.Invoke(placement, info);
        } else if (n == "available") {
            onRewardedAvailable.Invoke(info);
        } else if (n == "unavailable") {
            onRewardedUnavailable.Invoke();
        } else if (n == "ready") {
            onRewardedReady.Invoke(info);
        } else {
            Log::Warning("ads: the script names a rewarded-video event '" + n + "' that does not exist");
        }
    }
}

}  // namespace engine::sdk
