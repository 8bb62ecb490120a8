// The advertisement layer on the scripted local back end and on a hand-driven one: interstitials finish
// their caller exactly once (closed, failed, refused, timed out or not shown), rewarded videos pay only
// for the reward and once per show, impressions carry the last placement, and off the phone nothing is
// shown.
#include "online/ads/MetaAdvertisement.h"

#include "engine/sdk/LocalAdMediation.h"
#include "engine/sdk/LocalAnalytics.h"
#include "online/ads/IronSource_System.h"
#include "online/analytics/MetaFirebaseEvents.h"
#include "shell/general/MetaData.h"
#include "tests/online/ManualAds.h"
#include "tests/online/OnlineTest.h"

using engine::sdk::AdError;
using online_testing::ManualAds;

namespace {
// Runs the advertisement layer on a fresh progress record and gathers its errors in errors_. A
// test takes one of two back ends: Local with Start plays scripted events as time runs, while
// Manual leaves the test to raise them itself.
class Advertisement : public online_testing::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        IronSource_System::Reset();
        MetaData::instance = std::make_unique<MetaData>();
        GrantAds(1000);
        MetaAdvertisement::onError.Add(errors);
    }
    void TearDown() override {
        // The delegate captures this fixture and onError is static, so it has to be taken off
        // before the fixture is destroyed.
        MetaAdvertisement::onError.Remove(errors);
        IronSource_System::Reset();
        MetaData::instance.reset();
        // A static flag that one test turns on; restored here so that the tests after it run as
        // players do.
        MetaFirebaseEvents::isDeveloperVersion = false;
        OnlineTest::TearDown();
    }
    engine::sdk::LocalAdMediation& Local() {
        // The cast is unchecked, so this must not be called once Manual has put its own mediation
        // in place.
        auto& m = static_cast<engine::sdk::LocalAdMediation&>(engine::sdk::AdMediation::instance());
        m.SetShowsPanels(false);
        return m;
    }
    // Call it before the layer is started. The raw pointer is taken before the ownership moves to
    // AdMediation, and the reference stays good until another instance is set.
    ManualAds& Manual() {
        auto owned = std::make_unique<ManualAds>();
        ManualAds* m = owned.get();
        engine::sdk::AdMediation::SetInstance(std::move(owned));
        IronSource_System::Reset();
        return *m;
    }
    // The layer started and its first interstitial loaded.
    void Start() {
        Local();
        MetaAdvertisement::Initialize();
        // Lets the scripted start-up and the first load play out; the tests that follow expect an
        // interstitial to be ready.
        RunMs(300);
        ASSERT_TRUE(IronSource_System::IsInitialized);
    }
    // The callback holds a reference, so the counter must outlive any event that can still call
    // it.
    MetaAdvertisement::Action Count(int& n) {
        return [&n] { ++n; };
    }
    std::vector<std::string> errors_;
    // A member and not a temporary, so that SetUp and TearDown add and remove the same delegate.
    engine::Delegate<void(const std::string&)> errors{[this](const std::string& e) { errors_.push_back(e); }};
};
}  // namespace

TEST_F(Advertisement, TheStartUpHandsTheAccountToTheMediationAndLoadsTheFirstInterstitial) {
    ManualAds& m = Manual();
    // Complete is not called in this test, so the load counted below cannot have been set off by
    // the start-up event.
    MetaAdvertisement::Initialize();
    const std::vector<std::string> units = {"REWARDED_VIDEO", "a1b2c3d4e5f6g7h8", "INTERSTITIAL",
                                            "h8g7f6e5d4c3b2a1"};
    EXPECT_EQ(m.adUnits, units);
    EXPECT_EQ(m.loads, 1) << "without waiting for the start-up";
    EXPECT_EQ(IronSource_System::ironSourceMediationSettingsInstance->AndroidAppKey, "85460dcd");
    // Asked with count, because operator[] would itself add the key to the map.
    EXPECT_FALSE(m.metaData.count("is_test_suite")) << "no test suite for players";
    MetaFirebaseEvents::isDeveloperVersion = true;
    MetaAdvertisement::Initialize();
    EXPECT_EQ(m.metaData["is_test_suite"], "enable") << "developer devices run it";
    // The app key was handed to the mediation above but must not turn up in any log line.
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("85460dcd"), std::string::npos);
}

// Plays three endings of a show and expects one call of the finish callback for each. Only the
// failed show reports an error; the one that never closes is ended by the time limit and leaves a
// log line.
TEST_F(Advertisement, AnInterstitialFinishesItsCallerOnce) {
    struct Case {
        const char* what;
        std::vector<engine::sdk::AdScriptEvent> show;
        bool error;
    };
    const Case cases[] = {
        {"closed", {{"opened", 0}, {"closed", 500}}, false},
        {"failed", {{"showFailed", 100, -1, 520, "no fill"}}, true},
        {"never closed", {{"opened", 0}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new back end and a new layer for each case, so neither a show nor a script is carried
        // over. The settings are applied before Start, which brings the layer up on them.
        engine::sdk::AdMediation::SetInstance(nullptr);
        IronSource_System::Reset();
        errors_.clear();
        settings.ads.interstitialShows = {{c.show}};
        settings.interstitialTimeoutMs = 2000;
        Apply();
        Start();
        int finished = 0;
        MetaAdvertisement::Interstitial("race_complete", Count(finished));
        EXPECT_EQ(finished, 0) << "an interstitial is showing";
        // Longer than the limit of 2000 ms, so the third case is over by then; the other two end
        // at 500 and 100 ms.
        RunMs(2500);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(errors_.size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(errors_[0], "Interstitial Show Error");
        }
    }
    // Written by the last case; the log capture spans the whole loop.
    EXPECT_TRUE(log.Contains("the interstitial did not close within 2000 ms; the game goes on"));
}

// The hand-driven mediation counts its shows from 1, so Show(1) names the one just started. The
// failure arrives after the close of that same show and must not finish the caller again.
TEST_F(Advertisement, ACloseAndAFailureOfTheSameInterstitialFinishOnce) {
    ManualAds& m = Manual();
    MetaAdvertisement::Initialize();
    m.Complete();
    int finished = 0;
    MetaAdvertisement::Interstitial("race_complete", Count(finished));
    m.onInterstitialClosed.Invoke(ManualAds::Show(1));
    m.onInterstitialShowFailed.Invoke({1, "late"}, ManualAds::Show(1));
    EXPECT_EQ(finished, 1);
}

TEST_F(Advertisement, InterstitialsThatAreNotShownFinishAtOnce) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    // Four reasons for not showing. In the last one the mediation is asked directly for a show,
    // which uses up the loaded interstitial before the layer gets to it.
    const Case cases[] = {
        {"no ads bought", [] { MetaData::instance->noAds = true; }},
        {"ads disabled", [] { IronSource_System::ironSourceData->adsEnabled = false; }},
        {"off the phone",
         [this] {
             settings.platform = "";
             Apply();
         }},
        {"none loaded", [] { engine::sdk::AdMediation::instance().ShowInterstitial(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The layer starts in working order and the case then takes one condition away, so the
        // result can be put down to that condition.
        Start();
        c.arrange();
        int finished = 0;
        MetaAdvertisement::Interstitial("race_complete", Count(finished));
        // Checked before time runs on: the caller is finished within the call itself. The check
        // after 3000 ms rules out a second finish from a late event or the time limit.
        EXPECT_EQ(finished, 1);
        RunMs(3000);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(Local().panel(), nullptr);
        // Back to a fresh layer for the next case.
        MetaData::instance = std::make_unique<MetaData>();
        // The third case changed the platform, which would otherwise keep the later ones from
        // showing anything.
        settings.platform = "mobile";
        Apply();
        engine::sdk::AdMediation::SetInstance(nullptr);
        IronSource_System::Reset();
    }
}

// The payment hangs on the rewarded event, not on the end of the video: a video closed at 300 ms
// without it pays nothing and is no error. Both kinds of failure pay nothing and report the
// mediation's code and text.
TEST_F(Advertisement, ARewardedVideoPaysOnlyForItsReward) {
    struct Case {
        const char* what;
        std::vector<engine::sdk::AdScriptEvent> show;
        int rewards;
        std::string error;
    };
    const Case cases[] = {
        {"watched", {{"opened", 0}, {"rewarded", 800}, {"closed", 900}}, 1, ""},
        {"closed early", {{"opened", 0}, {"closed", 300}}, 0, ""},
        {"a load failure after the request",
         {{"loadFailed", 200, -1, 509, "no fill"}},
         0,
         "Rewarded Video Show Error: 509   no fill"},
        {"a show failure",
         {{"showFailed", 0, -1, 520, "broken"}},
         0,
         "Rewarded Video Show Error: 520   broken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::sdk::AdMediation::SetInstance(nullptr);
        IronSource_System::Reset();
        errors_.clear();
        settings.ads.rewardedShows = {{c.show}};
        Apply();
        Start();
        int rewards = 0;
        MetaAdvertisement::Video("race_nitro_boost", Count(rewards));
        // Beyond the last scripted event, the close at 900 ms.
        RunMs(1500);
        EXPECT_EQ(rewards, c.rewards);
        // An empty string in the table stands for no error at all, so cases with and without one
        // share this check.
        EXPECT_EQ(errors_.empty() ? "" : errors_[0], c.error);
    }
}

TEST_F(Advertisement, OffThePhoneAVideoRewardsAtOnceAndShowsNothing) {
    settings.platform = "";
    Apply();
    int rewards = 0;
    // Neither Start nor RunMs is called in this test, so the reward has to come within this call
    // and nothing else could have started the layer.
    MetaAdvertisement::Video("race_reward_multiplier", Count(rewards));
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(IronSource_System::ironSourceData) << "the layer was not even started";
}

// Three requests come before the start-up and one after it. Only the last has a show whose reward
// is reported, and that report comes twice, so the shared counter must end at 1: nothing for the
// early requests and nothing for the repeat.
TEST_F(Advertisement, OneRewardedEventPaysOnceAfterRequestsMadeBeforeTheStartUp) {
    ManualAds& m = Manual();
    int rewards = 0;
    for (int i = 0; i < 3; ++i) MetaAdvertisement::Video("race_nitro_boost", Count(rewards));
    EXPECT_EQ(m.initCalls, 3) << "each request before the start-up starts the layer again";
    m.Complete();
    MetaAdvertisement::Video("race_nitro_boost", Count(rewards));
    // Read after the last request, so both events below name the show that is waiting for its
    // reward.
    const uint64_t show = m.lastShow;
    m.onRewardedRewarded.Invoke("race_nitro_boost", ManualAds::Show(show));
    m.onRewardedRewarded.Invoke("race_nitro_boost", ManualAds::Show(show));
    EXPECT_EQ(rewards, 1);
}

// Rewards are matched by the number of the show. The first show's event arrives when the second
// has taken its place, and it may pay neither callback; the second show's own event then pays the
// second.
TEST_F(Advertisement, ALateEventOfAnEarlierRequestPaysNothingToALaterOne) {
    ManualAds& m = Manual();
    MetaAdvertisement::Initialize();
    m.Complete();
    int first = 0, second = 0;
    MetaAdvertisement::Video("race_nitro_boost", Count(first));
    // Saved now, because the next request raises lastShow.
    const uint64_t early = m.lastShow;
    MetaAdvertisement::Video("race_reward_multiplier", Count(second));
    m.onRewardedRewarded.Invoke("race_nitro_boost", ManualAds::Show(early));
    EXPECT_EQ(first + second, 0);
    m.onRewardedRewarded.Invoke("race_reward_multiplier", ManualAds::Show(m.lastShow));
    EXPECT_EQ(second, 1);
    // A load failure belongs to no show: it reaches the request that waits.
    m.onRewardedLoadFailed.Invoke(AdError{509, "no fill"});
    // Unlike the rewards, this event carries no show number, so it cannot be turned away as late;
    // exactly one error must be reported.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], "Rewarded Video Show Error: 509   no fill");
}

TEST_F(Advertisement, AnImpressionCarriesTheLastPlacement) {
    // The third value is the impression's revenue. The interstitial's script below leaves it out,
    // so the two shows cover both forms of the event.
    settings.ads.rewardedShows = {{{{"impression", 100, 0.004}, {"rewarded", 200}, {"closed", 300}}}};
    settings.ads.interstitialShows = {{{{"impression", 100}, {"closed", 300}}}};
    Apply();
    Start();
    // No callback is passed here, so this also shows that a reward with nobody to tell does no
    // harm.
    MetaAdvertisement::Video("race_nitro_boost", nullptr);
    RunMs(500);
    MetaAdvertisement::Interstitial("race_complete", nullptr);
    RunMs(500);
    std::vector<engine::Json> impressions;
    for (auto& l : engine::sdk::LocalAnalytics::ReadLines(engine::sdk::LocalAnalytics::kAnalyticsFile))
        if (l["name"] == "ad_impression") impressions.push_back(l["parameters"]);
    ASSERT_EQ(impressions.size(), 2u);
    EXPECT_EQ(impressions[0][0]["value"], "race_nitro_boost");
    // Parameters are checked by their place in the list. With revenue of 0.004 the seventh is the
    // value; without revenue that entry is left out and dev_mode moves up into its place.
    EXPECT_EQ(impressions[0][6]["name"], "value");
    EXPECT_DOUBLE_EQ(impressions[0][6]["value"].get<double>(), 0.004);
    EXPECT_EQ(impressions[1][0]["value"], "race_complete");
    EXPECT_EQ(impressions[1][6]["name"], "dev_mode") << "no revenue, no value";
}
