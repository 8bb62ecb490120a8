// Analytics and crash reports on the local back end: each call is one JSON line in the data folder's
// files, with its typed parameters, and is posted to the collector when the settings name one.
#include <algorithm>

#include "apps/content_server/ContentServer.h"
#include "engine/sdk/LocalAnalytics.h"
#include "tests/engine/sdk/SdkFixture.h"

using namespace engine::sdk;

namespace {
using AnalyticsTest = sdk_testing::SdkTest;
}

// Calls the analytics interface and checks what comes out at the other end: the lines read back
// from the local files, or the events held by a content server running in the test. User
// properties, events and consent go to the analytics file, crash texts and custom keys to the
// crash file. Posting to the collector goes on in the background, so a test waits until no post is
// pending before it counts.
TEST_F(AnalyticsTest, EveryCallIsOneLineOfItsFileWithTypedParameters) {
    Analytics& a = Analytics::instance();
    a.SetUserProperty("user_ram", "m4096");
    a.LogEvent(
        "level_start",
        {{"track_world", std::string("coast")}, {"track_index", int64_t{3}}, {"seconds_to_load", 1.5}});
    a.SetConsent({{ConsentType::AnalyticsStorage, ConsentStatus::Granted},
                  {ConsentType::AdStorage, ConsentStatus::Denied}});
    a.CrashLog("boom");
    a.SetCustomKey("raceState", "loading");
    auto lines = LocalAnalytics::ReadLines(LocalAnalytics::kAnalyticsFile);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "user_property");
    EXPECT_EQ(lines[0]["value"], "m4096");
    const auto& params = lines[1]["parameters"];
    ASSERT_EQ(params.size(), 3u);
    struct Case {
        const char* name;
        const char* type;
    };
    // The written type follows the C++ type of the value: std::string gives string, int64_t gives
    // long and double gives double. Checking by index also fixes the order of the parameters.
    const Case cases[] = {{"track_world", "string"}, {"track_index", "long"}, {"seconds_to_load", "double"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(params[i]["name"], cases[i].name);
        EXPECT_EQ(params[i]["type"], cases[i].type);
    }
    EXPECT_EQ(params[1]["value"], 3);
    EXPECT_EQ(lines[2]["consent"]["analytics_storage"], "granted");
    EXPECT_EQ(lines[2]["consent"]["ad_storage"], "denied");
    auto crash = LocalAnalytics::ReadLines(LocalAnalytics::kCrashFile);
    ASSERT_EQ(crash.size(), 2u);
    EXPECT_EQ(crash[0]["text"], "boom");
    EXPECT_EQ(crash[1]["key"], "raceState");
}

TEST_F(AnalyticsTest, TheCollectorReceivesEachLineAndOneThatIsDownIsWarnedOnce) {
    ContentServer server(dataDir);
    ASSERT_GT(server.Start(), 0);
    // The address is known once the server has started, and Apply must follow before the first
    // event is logged.
    settings.analyticsUrl = server.baseUrl() + "/analytics";
    Apply();
    auto& a = static_cast<LocalAnalytics&>(Analytics::instance());
    a.LogEvent("tier_complete", {{"tier", int64_t{2}}});
    a.CrashLog("late");
    // Posts need real time and not just the engine's clock, so this waits on the wall clock.
    ASSERT_TRUE(RunUntilWall([&] { return a.pendingPosts() == 0; }));
    auto posted = server.CollectedEvents();
    ASSERT_EQ(posted.size(), 2u);
    // The posts travel side by side: they may arrive in either order.
    auto has = [&posted](const std::string& text) {
        return std::any_of(posted.begin(), posted.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("tier_complete"));
    EXPECT_TRUE(has("\"late\""));

    // The settings still name the stopped server, so both posts below fail, yet just one warning
    // may be logged.
    server.Stop();
    testing_support::LogCapture log;
    a.LogEvent("a", {});
    a.LogEvent("b", {});
    ASSERT_TRUE(RunUntilWall([&] { return a.pendingPosts() == 0; }));
    EXPECT_EQ(log.Count("analytics: the collector did not take an event"), 1);
    // The three lines are `tier_complete`, `a` and `b`; the crash text went to the other file.
    EXPECT_EQ(LocalAnalytics::ReadLines(LocalAnalytics::kAnalyticsFile).size(), 3u)
        << "the file keeps every event";
}

TEST_F(AnalyticsTest, TheDependencyCheckAnswersWhatTheSettingsSay) {
    struct Case {
        std::string answer;
        DependencyStatus status;
    };
    for (const Case& c : {Case{"available", DependencyStatus::Available},
                          Case{"missing", DependencyStatus::UnavailableOther}}) {
        settings.analyticsDependency = c.answer;
        Apply();
        auto task = Analytics::instance().CheckAndFixDependenciesAsync();
        // The task must not be complete on return, so callers cannot count on an immediate answer;
        // a single frame then completes it.
        EXPECT_FALSE(task.IsCompleted()) << "it answers in a later frame";
        engine::Engine::RunFrame();
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.Result().status, c.status);
        // The failure text is empty exactly when the status is Available, so a failed check has to
        // give a reason.
        EXPECT_EQ(task.Result().failure.empty(), c.status == DependencyStatus::Available);
    }
}
