#pragma once
// What the local ad back end simulates: when the mediation finishes starting, what each interstitial load
// answers, and the events each shown advertisement raises on the engine clock. A show takes the next
// entry of its list; the last entry repeats. Event names: "ready", "loadFailed", "opened", "closed",
// "showSucceeded", "showFailed", "clicked", "rewarded", "available", "unavailable", "impression".

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace engine::sdk {

struct AdScriptEvent {
    std::string event;
    // Milliseconds after the request (load or show) that the event is raised.
    int32_t atMs = 0;
    // Impressions: the revenue in US dollars; below 0 none is given.
    double revenue = -1;
    // Failures: the error.
    int32_t code = 0;
    std::string description;

    void Fields(FieldVisitor& v) {
        v("event", event);
        v("atMs", atMs);
        v("revenue", revenue);
        v("code", code);
        v("description", description);
    }
};

struct AdScriptShow {
    std::vector<AdScriptEvent> events;
    void Fields(FieldVisitor& v) { v("events", events); }
};

struct AdScript {
    // When the mediation reports its start finished, after the start call; below 0 it never does.
    int32_t initializeAtMs = 0;
    // The answer to each interstitial load (default: ready after 200 ms).
    std::vector<AdScriptShow> interstitialLoads;
    std::vector<AdScriptShow> interstitialShows;
    bool rewardedAvailable = true;
    std::vector<AdScriptShow> rewardedShows;
    // The advertisement's length, for the default shows: opened, impression and success at once, the
    // reward (rewarded videos) and the close after this long.
    int32_t lengthMs = 3000;
    // The ad network and instance named in impressions.
    std::string network = "local";
    std::string instance = "local_instance";

    void Fields(FieldVisitor& v) {
        v("initializeAtMs", initializeAtMs);
        v("interstitialLoads", interstitialLoads);
        v("interstitialShows", interstitialShows);
        v("rewardedAvailable", rewardedAvailable);
        v("rewardedShows", rewardedShows);
        v("lengthMs", lengthMs);
        v("network", network);
        v("instance", instance);
    }
};

}  // namespace engine::sdk
