// Remote configuration from a document on a loopback server: a fetch makes its values active only once
// activated, a fetch that fails in any way fails its task with the reason, and the cache age decides
// whether a second fetch asks the server again.
#include "engine/sdk/LocalRemoteConfig.h"
#include "tests/engine/net/TestHttpServer.h"
#include "tests/engine/sdk/SdkFixture.h"

using namespace engine::sdk;
using testing_support::TestHttpServer;

namespace {
class RemoteConfigTest : public sdk_testing::SdkTest {
protected:
    void Point(const std::string& path) {
        settings.remoteConfigUrl = server.url(path);
        settings.requestTimeoutMs = 800;
        Apply();
    }
    // Fetches and waits; the failure text, empty on success.
    std::string Fetch(int64_t cacheAge = 0) {
        auto task = RemoteConfig::DefaultInstance().FetchAsync(cacheAge);
        EXPECT_TRUE(RunUntilWall([&] { return task.IsCompleted(); }));
        if (!task.IsFaulted()) return {};
        try {
            task.Result();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "?";
    }
    TestHttpServer server;
};
}  // namespace

TEST_F(RemoteConfigTest, FetchedValuesBecomeActiveOnlyOnActivation) {
    server.Set("/rc", {200, R"({"IDFA": {"list": ["a"]}, "ServerData_Prod": "{\"serverLock\":true}"})"});
    Point("/rc");
    RemoteConfig& rc = RemoteConfig::DefaultInstance();
    EXPECT_EQ(rc.lastFetchStatus(), LastFetchStatus::Pending);
    ASSERT_EQ(Fetch(), "");
    EXPECT_EQ(rc.lastFetchStatus(), LastFetchStatus::Success);
    EXPECT_EQ(rc.GetString("IDFA"), "") << "not active before activation";
    auto activate = rc.ActivateAsync();
    ASSERT_TRUE(activate.IsCompleted());
    EXPECT_TRUE(activate.Result());
    // A JSON value is its JSON text; a text value is the text itself.
    EXPECT_EQ(rc.GetString("IDFA"), R"({"list":["a"]})");
    EXPECT_EQ(rc.GetString("ServerData_Prod"), R"({"serverLock":true})");
    EXPECT_EQ(rc.GetString("absent"), "");
    auto again = rc.ActivateAsync();
    EXPECT_FALSE(again.Result()) << "nothing new to activate";
}

TEST_F(RemoteConfigTest, EveryKindOfFailedFetchFailsWithItsReason) {
    server.Set("/500", {500, "{}"});
    server.Set("/text", {200, "<html>maintenance</html>"});
    server.Set("/array", {200, "[1, 2]"});
    server.Set("/stall", {200, "{}", 3000});
    server.Set("/deep", {200, testing_support::ReadHostileInput("04_scene_deep_field_value.json")});
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {"/500", "HTTP error 500"},
        {"/missing", "HTTP error 404"},
        {"/text", "not one JSON object"},
        {"/array", "not one JSON object"},
        {"/stall", "no answer within 800 ms"},
        {"/deep", "not one JSON object"},
        {"", "no address is set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        sdk_testing::ResetServices();
        settings.remoteConfigUrl = c.path.empty() ? "" : server.url(c.path);
        settings.requestTimeoutMs = 800;
        Apply();
        const std::string failure = Fetch();
        EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
        EXPECT_EQ(RemoteConfig::DefaultInstance().lastFetchStatus(), LastFetchStatus::Failure);
    }
}

TEST_F(RemoteConfigTest, ACacheAgeOfZeroFetchesEveryTimeAndALongOneServesTheLastValues) {
    server.Set("/rc", {200, R"({"k": "1"})"});
    Point("/rc");
    ASSERT_EQ(Fetch(0), "");
    ASSERT_EQ(Fetch(0), "");
    EXPECT_EQ(server.Count("/rc"), 2);
    ASSERT_EQ(Fetch(3600), "");
    EXPECT_EQ(server.Count("/rc"), 2) << "values an hour old are still fresh";
}
