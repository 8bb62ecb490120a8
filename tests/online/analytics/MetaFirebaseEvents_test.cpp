// Analytics events read back from the local back end's log file: memory classes, each event's own
// parameters followed by the three common ones with the type mapping, impressions without revenue, the
// consent mapping, the dependency check's two outcomes, and nothing sent off the phone.
#include "online/analytics/MetaFirebaseEvents.h"

#include <filesystem>

#include "engine/sdk/LocalAnalytics.h"
#include "shell/general/MetaData.h"
#include "tests/online/OnlineTest.h"

using engine::Json;
using engine::sdk::LocalAnalytics;

namespace {
// Calls the analytics layer's static functions and checks what they leave in the local back end's
// files. A test makes its calls, then Lines reads the analytics file back and keeps the entries of
// one kind, and Params flattens an event's parameters into strings, so one vector comparison
// covers names, types, values and order. The developer flag and the MetaData instance are shared
// static state, so the fixture sets them up before a test and puts them back after it.
class AnalyticsEvents : public online_testing::OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        // The flag is static and one test turns it on. Clearing it here and again in TearDown
        // keeps dev_mode from depending on which test ran before.
        MetaFirebaseEvents::isDeveloperVersion = false;
        MetaData::instance = std::make_unique<MetaData>();
        // The race number comes back as the last common parameter, current_race:long=7 in the
        // expected lists.
        MetaData::instance->race = 7;
    }
    void TearDown() override {
        MetaData::instance.reset();
        MetaFirebaseEvents::isDeveloperVersion = false;
        OnlineTest::TearDown();
    }
    // Keeps the file's order, so entry i belongs to the i-th call of that kind. The tests rely on
    // this when they index the result.
    static std::vector<Json> Lines(const std::string& call) {
        std::vector<Json> out;
        for (auto& l : LocalAnalytics::ReadLines(LocalAnalytics::kAnalyticsFile))
            if (l["call"] == call) out.push_back(l);
        return out;
    }
    // "name:type=value" for each parameter of an event line.
    static std::vector<std::string> Params(const Json& event) {
        // dump() leaves the JSON quotes on strings, so a text parameter reads
        // track_world:string="coast" while a number reads track_index:long=2. The type is the one
        // written in the line, which tells a long from a double of equal value.
        std::vector<std::string> out;
        for (auto& p : event["parameters"])
            out.push_back(p["name"].get<std::string>() + ":" + p["type"].get<std::string>() + "=" +
                          p["value"].dump());
        return out;
    }
};
}  // namespace

TEST_F(AnalyticsEvents, MemoryClasses) {
    // Each bound belongs to the class it names: 512 is still m512 and 513 moves up to m1024. Above
    // the last bound, 4097 gives +4096, while zero and negative sizes fall into the lowest class.
    const std::pair<int, const char*> cases[] = {{512, "m512"},   {513, "m1024"},  {1024, "m1024"},
                                                 {2048, "m2048"}, {4096, "m4096"}, {4097, "+4096"},
                                                 {0, "m512"},     {-3, "m512"}};
    for (auto [mb, segment] : cases) EXPECT_EQ(MetaFirebaseEvents::GetUserRamSegment(mb), segment) << mb;
}

TEST_F(AnalyticsEvents, EachEventCarriesItsOwnParametersThenTheCommonOnes) {
    MetaFirebaseEvents::isDeveloperVersion = true;
    // The mirror and inverse flags, true and false here, must arrive as the longs 1 and 0,
    // although a plain boolean given to LogEvent is dropped. 1.5 and 61.25 have exact binary
    // forms, so their printed text has no rounding digits.
    MetaFirebaseEvents::LevelEnd("coast", 2, true, false, 8, 120, 130, 1.5f, 61.25f, 3, 2);
    MetaFirebaseEvents::CarUpgrade(2, "SPEED", 4);
    // One value for each awkward type. 1 << 40 is 1099511627776, too large for 32 bits, so a
    // narrowing on the way to the file would change the expected text.
    MetaFirebaseEvents::LogEvent("mixed", {{"flag", true},
                                           {"none", std::monostate{}},
                                           {"byte", uint8_t{9}},
                                           {"long", int64_t{1} << 40},
                                           {"absent", std::optional<double>{}}});
    auto events = Lines("event");
    // Stops the test here if an event is missing, because the lines below index the vector.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["name"], "level_end");
    // The comparison depends on order: the event's own eleven parameters come first, then
    // dev_mode, seconds_played and current_race.
    const std::vector<std::string> levelEnd = {"track_world:string=\"coast\"",
                                               "track_index:long=2",
                                               "track_mirror:long=1",
                                               "track_inverse:long=0",
                                               "total_cars:long=8",
                                               "power_player:long=120",
                                               "power_enemy:long=130",
                                               "seconds_to_load:double=1.5",
                                               "seconds_to_complete:double=61.25",
                                               "player_pos:long=3",
                                               "nitros_used:long=2",
                                               "dev_mode:long=1",
                                               "seconds_played:long=0",
                                               "current_race:long=7"};
    EXPECT_EQ(Params(events[0]), levelEnd);
    // Index 1 is the parameter after the first. The call passed "SPEED", and the event must carry
    // it in lower case.
    EXPECT_EQ(Params(events[1])[1], "stat:string=\"speed\"");
    // Booleans and absent values are not sent; bytes and 64-bit integers are integers.
    const std::vector<std::string> mixed = {"byte:long=9", "long:long=1099511627776", "dev_mode:long=1",
                                            "seconds_played:long=0", "current_race:long=7"};
    EXPECT_EQ(Params(events[2]), mixed);
}

TEST_F(AnalyticsEvents, AnImpressionWithoutRevenueHasNoValue) {
    // The two calls differ in the revenue alone, so any difference between the events comes from
    // it.
    MetaFirebaseEvents::AdImpression("race_complete", "ironSource", "local", "inst", "interstitial", "USD",
                                     std::nullopt);
    MetaFirebaseEvents::AdImpression("race_complete", "ironSource", "local", "inst", "interstitial", "USD",
                                     0.02);
    auto events = Lines("event");
    ASSERT_EQ(events.size(), 2u);
    auto names = [](const Json& e) {
        std::vector<std::string> n;
        for (auto& p : e["parameters"]) n.push_back(p["name"]);
        return n;
    };
    // Without revenue the name "value" is missing altogether, not sent as null or zero. With
    // revenue it stands at index 6, between currency and dev_mode.
    const std::vector<std::string> without = {"ad_name",      "ad_platform",    "ad_source",
                                              "ad_unit_name", "ad_format",      "currency",
                                              "dev_mode",     "seconds_played", "current_race"};
    EXPECT_EQ(names(events[0]), without);
    EXPECT_EQ(Params(events[1])[6], "value:double=0.02");
}

TEST_F(AnalyticsEvents, ConsentBitsMapToTheFourSettings) {
    struct Case {
        std::string bits;
        const char *analytics, *ad, *userData, *personalisation;
    };
    // Counting from the left, the tenth bit alone grants analytics_storage, and bits one, three
    // and four together grant the other three settings. "101" lacks the fourth bit and loses
    // ad_user_data, but keeps ad_storage and ad_personalization.
    const Case cases[] = {
        {"0000000001", "granted", "denied", "denied", "denied"},
        {"1011000000", "denied", "granted", "granted", "granted"},
        {"101", "denied", "granted", "denied", "granted"},  // short: purposes it does not reach are denied
        {"", "denied", "denied", "denied", "denied"},
    };
    // The whole table is sent before anything is read. Line i of the file then belongs to case i,
    // which the loop below depends on.
    for (const Case& c : cases) MetaFirebaseEvents::Send_Consent(c.bits);
    auto lines = Lines("consent");
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(cases[i].bits);
        EXPECT_EQ(lines[i]["consent"]["analytics_storage"], cases[i].analytics);
        EXPECT_EQ(lines[i]["consent"]["ad_storage"], cases[i].ad);
        EXPECT_EQ(lines[i]["consent"]["ad_user_data"], cases[i].userData);
        EXPECT_EQ(lines[i]["consent"]["ad_personalization"], cases[i].personalisation);
    }
    // Two of the four strings, "101" and the empty one, have fewer than ten bits, and the message
    // is expected exactly twice.
    EXPECT_EQ(log.Count("the consent bits hold"), 2);
}

TEST_F(AnalyticsEvents, TheDependencyCheckSetsTheFlagAndPropertiesOrLogsItsFailure) {
    for (const char* answer : {"available", "missing"}) {
        SCOPED_TRACE(answer);
        // Both passes run inside one fixture, so lines left by the first would be counted in the
        // second. remove() simply returns false when the file does not exist, as may be so on the
        // first pass.
        std::filesystem::remove(dataDir + "/" + LocalAnalytics::kAnalyticsFile);
        std::filesystem::remove(dataDir + "/" + LocalAnalytics::kCrashFile);
        sdk_testing::ResetServices();
        settings.analyticsDependency = answer;
        Apply();
        auto start = MetaFirebaseEvents::InitializeAsync();
        // Looked at before any frame runs: the returned task is already complete while the check's
        // results are still to come. They are read after the 100 ms below.
        EXPECT_TRUE(start.IsCompleted()) << "the meta load does not wait for the check";
        RunMs(100);
        const bool available = std::string(answer) == "available";
        // A passed check writes two user properties and a "fatal" crash line. A failed one writes
        // no property and a "log" line, so the crash file holds one line either way and its kind
        // tells the outcomes apart.
        EXPECT_EQ(Lines("user_property").size(), available ? 2u : 0u);
        auto crash = LocalAnalytics::ReadLines(LocalAnalytics::kCrashFile);
        ASSERT_EQ(crash.size(), 1u);
        EXPECT_EQ(crash[0]["call"], available ? "fatal" : "log");
        if (!available) {
            // The logged text has to contain the answer the check gave.
            EXPECT_NE(crash[0]["text"].get<std::string>().find("missing"), std::string::npos);
        }
    }
}

TEST_F(AnalyticsEvents, OffThePhoneEventsAndCrashLinesAreNotSentButPropertiesAndConsentAre) {
    settings.platform = "";
    Apply();
    MetaFirebaseEvents::EarnVirtualCurrency("coins", 300, "race_reward");
    MetaFirebaseEvents::LogCrashlytics("an error");
    MetaFirebaseEvents::Set_Analytics_UserProperties();
    MetaFirebaseEvents::Send_Consent("1111111111");
    // Of the four calls above, the first two must leave nothing in the files, while the properties
    // and the consent are still written. Checking both groups shows that the file itself was
    // working.
    EXPECT_TRUE(Lines("event").empty());
    EXPECT_TRUE(LocalAnalytics::ReadLines(LocalAnalytics::kCrashFile).empty());
    EXPECT_EQ(Lines("user_property").size(), 2u);
    EXPECT_EQ(Lines("consent").size(), 1u);
    EXPECT_TRUE(log.Contains("an error")) << "the engine's log still has it";
}
