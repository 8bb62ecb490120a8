// Ad mediation on the scripted local back end: the start-up completes when the script says, loads fill or
// fail, and each show raises its scripted events on the engine clock, numbered with the show; headless,
// the scripted close ends a show; with panels, the close button does.
#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/ServicePanel.h"
#include "tests/engine/sdk/SdkFixture.h"

using namespace engine::sdk;

namespace {
// Runs the mediation from a script in `settings.ads` and compares the events it raises with a list
// of strings. Settings take effect through Apply, listeners are attached by Record before Init so
// that the start-up event is caught, and RunMs then moves the clock on which events fall due.
// SetUp gives shows a length of 1000 ms, which the waits in the tests are measured against.
class AdMediationTest : public sdk_testing::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        settings.ads.lengthMs = 1000;
        Apply();
    }
    // The cast is unchecked and holds as long as the installed instance is the local back end. The
    // instance is looked up on each call and not kept, so the helper can still be used after
    // ResetServices.
    LocalAdMediation& Ads() { return static_cast<LocalAdMediation&>(AdMediation::instance()); }
    // Every event raised, as "kind:event#show".
    void Record() {
        // Meant to be called once per test, since a second call would enter each event twice.
        AdMediation& m = AdMediation::instance();
        // The listeners take `add` by copy because it is gone when the events arrive; the copy
        // holds just the fixture pointer, through which they reach `events`.
        auto add = [this](const std::string& what) { events.push_back(what); };
        m.onInitializationCompleted.Add([add] { add("init"); });
        m.onInterstitialReady.Add([add](const AdInfo&) { add("i:ready"); });
        m.onInterstitialLoadFailed.Add(
            [add](const AdError& e) { add("i:loadFailed " + std::to_string(e.code)); });
        m.onInterstitialOpened.Add([add](const AdInfo& i) { add("i:opened#" + std::to_string(i.showId)); });
        m.onInterstitialClosed.Add([add](const AdInfo& i) { add("i:closed#" + std::to_string(i.showId)); });
        m.onInterstitialShowSucceeded.Add(
            [add](const AdInfo& i) { add("i:showSucceeded#" + std::to_string(i.showId)); });
        m.onRewardedOpened.Add([add](const AdInfo& i) { add("r:opened#" + std::to_string(i.showId)); });
        m.onRewardedRewarded.Add([add](const std::string& p, const AdInfo& i) {
            add("r:rewarded " + p + "#" + std::to_string(i.showId));
        });
        m.onRewardedClosed.Add([add](const AdInfo& i) { add("r:closed#" + std::to_string(i.showId)); });
        m.onRewardedShowFailed.Add(
            [add](const AdError& e, const AdInfo&) { add("r:showFailed " + std::to_string(e.code)); });
        m.onRewardedLoadFailed.Add(
            [add](const AdError& e) { add("r:loadFailed " + std::to_string(e.code)); });
        // Revenue is optional and appears only when present, cut to four characters: 0.25 prints
        // as 0.250000 and is kept as 0.25.
        m.onImpressionDataReady.Add([add](const ImpressionData& d) {
            add("impression#" + std::to_string(d.showId) +
                (d.revenue ? " $" + std::to_string(*d.revenue).substr(0, 4) : ""));
        });
    }
    std::vector<std::string> events;
};
}  // namespace

TEST_F(AdMediationTest, DefaultShowsRaiseTheirEventsInOrderAndCloseAfterTheirLength) {
    Ads().SetShowsPanels(false);
    Record();
    Ads().Init("85460dcd",
               {AdMediation::kRewardedVideoUnit, "unit1", AdMediation::kInterstitialUnit, "unit2"});
    // Asked for before the start-up has completed, so the request has to be kept until then; the
    // interstitial is ready after the 300 ms below.
    Ads().LoadInterstitial();
    EXPECT_FALSE(Ads().initialized());
    RunMs(300);
    ASSERT_TRUE(Ads().initialized());
    ASSERT_TRUE(Ads().IsInterstitialReady());
    const uint64_t id = Ads().ShowInterstitial();
    EXPECT_FALSE(Ads().IsInterstitialReady()) << "a shown interstitial must be loaded again";
    // Showing used up the loaded ad, so a second call starts nothing and returns 0. Real shows are
    // numbered from 1.
    EXPECT_EQ(Ads().ShowInterstitial(), 0u);
    RunMs(500);
    EXPECT_EQ(events.back(), "i:showSucceeded#1") << "not closed before its length";
    // 500 + 600 = 1100 ms since the show began, past its length of 1000, so it has closed before
    // the video starts.
    RunMs(600);
    const uint64_t video = Ads().ShowRewardedVideo("race_nitro_boost");
    RunMs(1100);
    EXPECT_EQ(id, 1u);
    // Both kinds of ad share one count: the interstitial took 1, so the video gets 2.
    EXPECT_EQ(video, 2u);
    const std::vector<std::string> expected = {
        "init",         "i:ready",           "i:opened#1",
        "impression#1", "i:showSucceeded#1", "i:closed#1",
        "r:opened#2",   "impression#2",      "r:rewarded race_nitro_boost#2",
        "r:closed#2"};
    EXPECT_EQ(events, expected);
}

TEST_F(AdMediationTest, ScriptedShowsTakeTheirEntriesInTurnAndTheLastRepeats) {
    settings.ads.rewardedShows = {
        {{{"opened", 0}, {"closed", 200}}},           // closed before any reward
        {{{"loadFailed", 100, -1, 510, "no fill"}}},  // a failure, and no close
        {{{"impression", 0, 0.25}, {"rewarded", 50}, {"rewarded", 60}, {"closed", 70}}},
    };
    Apply();
    Ads().SetShowsPanels(false);
    Record();
    Ads().Init("key", {});
    RunMs(50);
    // Four shows meet three entries, so the fourth plays the third again under its own number. The
    // 300 ms wait outlasts the latest scripted event, at 200 ms, so events of different shows do
    // not mix. The failed second show raises no close, and the third must start all the same.
    for (int i = 0; i < 4; ++i) {
        Ads().ShowRewardedVideo("p");
        RunMs(300);
    }
    const std::vector<std::string> expected = {
        "init",           "r:opened#1",     "r:closed#1", "r:loadFailed 510",   "impression#3 $0.25",
        "r:rewarded p#3", "r:rewarded p#3", "r:closed#3", "impression#4 $0.25", "r:rewarded p#4",
        "r:rewarded p#4", "r:closed#4"};
    EXPECT_EQ(events, expected) << "the back end raises what the script says, duplicates included";
}

TEST_F(AdMediationTest, AStartThatNeverCompletesOrHasNoKeyLeavesNothingAvailable) {
    struct Case {
        std::string key;
        int initializeAtMs;
    };
    // Each case has one cause: the first would start at 0 ms but has an empty key, the second has
    // a key but a start time of -1, which never comes.
    for (const Case& c : {Case{"", 0}, Case{"85460dcd", -1}}) {
        // The second case needs fresh services, and the new start time must be applied before Init
        // reads it.
        sdk_testing::ResetServices();
        settings.ads.initializeAtMs = c.initializeAtMs;
        Apply();
        // Created before Init so that lines logged during the start-up are searched for the key as
        // well.
        testing_support::LogCapture log;
        Ads().Init(c.key, {});
        Ads().LoadInterstitial();
        RunMs(1000);
        EXPECT_FALSE(Ads().initialized());
        EXPECT_FALSE(Ads().IsInterstitialReady());
        EXPECT_FALSE(Ads().IsRewardedVideoAvailable());
        for (const auto& line : log.lines())
            EXPECT_EQ(line.text.find("85460dcd"), std::string::npos) << "the key is never logged";
    }
}

TEST_F(AdMediationTest, WithPanelsTheCloseButtonEndsTheShowAndAnEarlyCloseForfeitsTheReward) {
    Ads().SetShowsPanels(true);
    Record();
    Ads().Init("key", {});
    RunMs(50);
    Ads().ShowRewardedVideo("race_reward_multiplier");
    RunMs(200);
    ASSERT_NE(Ads().panel(), nullptr);
    Ads().panel()->Press(0);
    EXPECT_EQ(Ads().panel(), nullptr);
    // Runs well past the show's length, so a reward or second close still pending after the button
    // would turn up in the list.
    RunMs(2000);
    const std::vector<std::string> expected = {"init", "r:opened#1", "impression#1", "r:closed#1"};
    EXPECT_EQ(events, expected);

    events.clear();
    Ads().ShowRewardedVideo("race_reward_multiplier");
    // Three times the show's length: the reward has been given, but the close waits for the
    // button. The show number goes on to 2, as clearing `events` does not touch the back end.
    RunMs(3000);
    ASSERT_NE(Ads().panel(), nullptr) << "the scripted close waits for the player's button";
    EXPECT_EQ(events.back(), "r:rewarded race_reward_multiplier#2");
    Ads().panel()->Press(0);
    EXPECT_EQ(events.back(), "r:closed#2");
}
