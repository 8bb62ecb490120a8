// Remote configuration against the content server on a free loopback port: one fetch per start-up, the
// developer-device decision picking the "_Dev" or "_Prod" records, the three loaders delivering the tuning
// overlay, the economy and the server record to their owners; and every failed fetch leaving the game on
// its local values with the failure and "REMOTE CONFIG NO CARGADO" in the log.
#include "online/remote/MetaFirebaseRemote.h"

#include <filesystem>
#include <fstream>

#include "apps/content_server/ContentServer.h"
#include "engine/core/JsonFields.h"
#include "engine/platform/DesktopAndroidBridge.h"
#include "meta/data/Meta_Config.h"
#include "meta/remote/RemoteConfig_MetaConfigLoader.h"
#include "meta/remote/RemoteConfig_ServerDataLoader.h"
#include "online/remote/IDFA.h"
#include "online/remote/RemoteConfig_ABConfigLoader.h"
#include "online/remote/RemoteConfig_List.h"
#include "tests/engine/net/TestHttpServer.h"
#include "tests/online/OnlineTest.h"

using engine::Json;

namespace {
// Reads the whole file in binary mode, so no line ending is changed. A path that can't be opened
// gives an empty text here, and the failure then shows up when the caller parses it.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class RemoteConfigStart : public online_testing::OnlineTest {
protected:
    // Publishes fixture members through static pointers: the economy the loaders are to overwrite,
    // and the list of loaders to run. The statics left by an earlier test (the AB record, the
    // developer flag) are reset as well, so a later check on them can be met only by this test's
    // own start-up.
    void SetUp() override {
        OnlineTest::SetUp();
        std::string error;
        economy = Meta_Config::FromJson(
            ReadFile(std::string(GAME_CONTENT_SOURCE) + "/bundles/config/MetaConfig.json"), error);
        ASSERT_TRUE(economy) << error;
        Meta_Config::instance = economy.get();
        list.remoteConfigDataLoaders = {&ab, &meta, &server};
        RemoteConfig_List::instance = &list;
        RemoteConfig_ABConfigLoader::abConfig.reset();
        MetaFirebaseRemote::isDevVersion = false;
        RemoteConfig_ServerDataLoader::onGetServerData.Add(serverEvents);
        // Kept short so that the stalled answer in the failed-fetch test, held for 3000, runs into
        // this limit of 1000 first.
        settings.requestTimeoutMs = 1000;
        Apply();
    }
    // Unhooks the delegate and clears the static pointers while the members they refer to still
    // exist. The fixture's fields are destroyed after this, so anything left registered would
    // dangle into the next test.
    void TearDown() override {
        RemoteConfig_ServerDataLoader::onGetServerData.Remove(serverEvents);
        RemoteConfig_List::instance = nullptr;
        Meta_Config::instance = nullptr;
        RemoteConfig_ABConfigLoader::abConfig.reset();
        OnlineTest::TearDown();
    }
    // One start-up against `url`; its answer.
    bool Start(const std::string& url) {
        // Drops the default instance, so that each call stands for a fresh start-up with its own
        // fetch instead of reusing what an earlier call in the same test loaded.
        engine::sdk::RemoteConfig::SetDefaultInstance(nullptr);
        settings.remoteConfigUrl = url;
        Apply();
        auto task = MetaFirebaseRemote::InitializeAsync();
        EXPECT_TRUE(RunUntilWall([&] { return task.IsCompleted(); }));
        // The result is read only from a task that completed without a fault. A false answer can
        // thus mean "not a developer's device" or a faulted start, while a task that never
        // completes is reported separately by the expectation above.
        return task.IsCompleted() && !task.IsFaulted() && task.Result();
    }
    // Serves `doc` from a folder of its own; the document's address.
    std::string Serve(const Json& doc) {
        const std::string root = dataDir + "/served";
        std::filesystem::create_directories(root);
        // The stream is a temporary, closed at the end of this statement, so the document is
        // complete on disk before the server starts. A second call in one test overwrites the same
        // file.
        std::ofstream(root + "/rc.json") << doc.dump();
        // Assigning destroys the server of the previous call. The new one is held by the fixture
        // because it must outlive this function and still answer during the start-up that follows.
        custom = std::make_unique<ContentServer>(root);
        EXPECT_GT(custom->Start(), 0);
        return custom->baseUrl() + "/rc.json";
    }
    std::string Identifier() { return engine::platform::AndroidBridge::current().AdvertisingId(); }

    std::unique_ptr<Meta_Config> economy;
    RemoteConfig_List list;
    RemoteConfig_ABConfigLoader ab;
    RemoteConfig_MetaConfigLoader meta;
    RemoteConfig_ServerDataLoader server;
    std::vector<std::optional<ServerData>> received;
    // A member and not a local, because TearDown has to remove the same delegate that SetUp added.
    // It stores events without a record too, which lets tests tell "event with no data" from "no
    // event".
    engine::Delegate<void(const std::optional<ServerData>&)> serverEvents{
        [this](const std::optional<ServerData>& d) { received.push_back(d); }};
    std::unique_ptr<ContentServer> custom;
};

// Builds one complete set of records whose keys end in `suffix`: "_Dev" gives "ABData_Dev",
// "Meta_Config_Dev" and "ServerData_Dev". The economy starts from the same source file the fixture
// loads, so it is a full one, and only its coins differ. The weight, coins and version are the
// three values that tell one set from another.
Json Records(const std::string& suffix, float aiWeight, int coins, const std::string& version) {
    Json ab = {{"curveZone_MaxSteerInputValue", 0.4},    {"curveZone_WeakSteerInputValue", 0.6},
               {"curveZone_MediumSteerInputValue", 0.8}, {"curveZone_StrongSteerInputValue", 1.0},
               {"aiAssistanceWeight", aiWeight},         {"kestrixBrakeWeight", 1.0},
               {"kestrixBrakeWeightNitro", 0.5}};
    Json meta = Json::parse(ReadFile(std::string(GAME_CONTENT_SOURCE) + "/bundles/config/MetaConfig.json"));
    meta["defaultCoins"] = coins;
    return {{"ABData" + suffix, ab},
            {"Meta_Config" + suffix, meta},
            {"ServerData" + suffix, {{"recommendedVersion", version}, {"serverLock", false}}}};
}
}  // namespace

TEST_F(RemoteConfigStart, TheBuiltDocumentIsFetchedOncePerStartUpAndReachesEveryOwner) {
    ContentServer content(GAME_CONTENT_OUT);
    ASSERT_GT(content.Start(), 0);
    const std::string url = content.baseUrl() + "/remote/RemoteConfig.json";
    // A value the served document does not hold, so the 20 expected below can only have come from
    // the fetch. It is read back through `economy`, which means the loader has to fill the
    // existing object and not just swap the static pointer.
    economy->defaultCoins = 999;
    EXPECT_FALSE(Start(url)) << "no device is listed as a developer's";
    EXPECT_EQ(content.RequestCount("/remote/RemoteConfig.json"), 1);
    EXPECT_FALSE(log.Contains("REMOTE CONFIG NO CARGADO"));
    ASSERT_TRUE(RemoteConfig_ABConfigLoader::abConfig);
    EXPECT_FLOAT_EQ(RemoteConfig_ABConfigLoader::abConfig->aiAssistanceWeight, 0.2f);
    ASSERT_TRUE(meta.metaConfig);
    EXPECT_EQ(economy->defaultCoins, 20) << "the remote economy replaced the local one";
    ASSERT_EQ(received.size(), 1u);
    ASSERT_TRUE(received[0]);
    EXPECT_FALSE(received[0]->serverLock);
    EXPECT_FALSE(Start(url));
    // The server counts requests over its whole life, so one fetch per start-up reads as 1 after
    // the first and 2 after the second.
    EXPECT_EQ(content.RequestCount("/remote/RemoteConfig.json"), 2) << "a second start-up fetches afresh";
}

TEST_F(RemoteConfigStart, ADeveloperDeviceReadsTheDevRecordsAndEveryOtherTheProdOnes) {
    Json doc = Records("_Dev", 0.7f, 111, "9.9.9");
    // Merges both sets into one document of six records. The two passes below therefore serve the
    // same data apart from the "IDFA" list, and only the developer decision can change which
    // values arrive.
    doc.update(Records("_Prod", 0.3f, 222, "1.0.0"));
    for (bool developer : {true, false}) {
        SCOPED_TRACE(developer);
        // Events pile up across start-ups, so the list is emptied for the count of one below. The
        // other results need no reset: the second pass expects 0.3 and 222 where the first left
        // 0.7 and 111, so a stale value would fail.
        received.clear();
        doc["IDFA"] = {{"list", developer ? Json{"other", Identifier()} : Json{"other"}}};
        EXPECT_EQ(Start(Serve(doc)), developer);
        EXPECT_EQ(MetaFirebaseRemote::isDevVersion, developer);
        ASSERT_TRUE(RemoteConfig_ABConfigLoader::abConfig);
        EXPECT_FLOAT_EQ(RemoteConfig_ABConfigLoader::abConfig->aiAssistanceWeight, developer ? 0.7f : 0.3f);
        EXPECT_EQ(economy->defaultCoins, developer ? 111 : 222);
        ASSERT_EQ(received.size(), 1u);
        ASSERT_TRUE(received[0]);
        EXPECT_EQ(received[0]->recommendedVersion, developer ? "9.9.9" : "1.0.0");
        EXPECT_FALSE(log.Contains(Identifier())) << "the identifier is never logged";
    }
}

TEST_F(RemoteConfigStart, TheDeveloperDeviceCheck) {
    struct Case {
        const char* what;
        std::string idfa;  // the value of "IDFA"; empty: no key
        bool readable;
        bool developer;
    };
    const std::string id = Identifier();
    std::string upper = id;
    // The cast to unsigned char is required because toupper is undefined for negative values. The
    // case built from this text needs at least one lower-case letter in the identifier; without
    // one it would equal `id` and match exactly.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const Case cases[] = {
        {"an exact match", R"({"list": ["x", ")" + id + R"("]})", true, true},
        {"a match but for the case", R"({"list": [")" + upper + R"("]})", true, false},
        {"an unreadable identifier against an empty entry", R"({"list": [""]})", false, false},
        {"a readable one against an empty entry", R"({"list": [""]})", true, false},
        {"no list", R"({})", true, false},
        {"no key", "", true, false},
        {"a list that is not JSON", "[oops", true, false},
        {"a list of the wrong type", R"({"list": "everyone"})", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own bridge, so the readable flag can't carry over. The flag is set
        // before the bridge is moved into SetCurrent. The exact-match case also relies on a new
        // bridge reporting the same identifier that was read into `id` before the loop.
        auto bridge = std::make_unique<engine::platform::DesktopAndroidBridge>();
        bridge->SetAdvertisingIdReadable(c.readable);
        engine::platform::AndroidBridge::SetCurrent(std::move(bridge));
        Json doc = Json::object();
        if (!c.idfa.empty()) doc["IDFA"] = c.idfa;  // a text value, as the service holds it
        EXPECT_EQ(Start(Serve(doc)), c.developer);
        engine::platform::AndroidBridge::SetCurrent(nullptr);
    }
}

TEST_F(RemoteConfigStart, AFailedFetchRunsNoLoaderAndLeavesTheLocalValues) {
    testing_support::TestHttpServer http;
    http.Set("/500", {500, "{}"});
    http.Set("/stall", {200, "{}", 3000});
    http.Set("/text", {200, "REMOTE CONFIG"});
    http.Set("/deep", {200, testing_support::ReadHostileInput("04_scene_deep_field_value.json")});
    // The cases cover a connection that can't be made, an error status, an answer later than the
    // request timeout, and two answers with status 200 whose bodies must still be refused. A good
    // status alone is therefore not enough for the loaders to run.
    const std::string cases[] = {"http://127.0.0.1:1/rc.json", http.url("/500"), http.url("/stall"),
                                 http.url("/text"), http.url("/deep")};
    for (const std::string& url : cases) {
        SCOPED_TRACE(url);
        // Clearing the log ties the two lines searched for below to this address. The AB record
        // and the received events are deliberately not cleared, so a loader that ran for an
        // earlier address would still be noticed.
        log.Clear();
        economy->defaultCoins = 77;
        EXPECT_FALSE(Start(url));
        const auto& lines = log.lines();
        auto failed = std::find_if(lines.begin(), lines.end(),
                                   [](auto& l) { return l.text.starts_with("Fetch failed: "); });
        auto notLoaded = std::find_if(lines.begin(), lines.end(),
                                      [](auto& l) { return l.text == "REMOTE CONFIG NO CARGADO"; });
        ASSERT_NE(failed, lines.end());
        ASSERT_NE(notLoaded, lines.end());
        // Both iterators point into the same log, so comparing them compares the order in which
        // the lines were written.
        EXPECT_LT(failed, notLoaded) << "the failure, then the note";
        EXPECT_EQ(notLoaded->level, engine::LogLevel::Error);
        EXPECT_FALSE(RemoteConfig_ABConfigLoader::abConfig);
        EXPECT_EQ(economy->defaultCoins, 77);
        EXPECT_TRUE(received.empty()) << "no server-data event";
    }
}

TEST_F(RemoteConfigStart, AKeyThatDoesNotFitIsRefusedAloneAndLoadersRunInListOrder) {
    Json doc = Records("_Prod", 0.3f, 222, "1.0.0");
    doc["ABData_Prod"] = "{not json";
    // Replaces the whole server record, so the version is gone as well as the flag having a text
    // for a value.
    doc["ServerData_Prod"] = {{"serverLock", "yes"}};  // a wrong type
    list.remoteConfigDataLoaders = {&server, &ab, &meta, &server};
    EXPECT_FALSE(Start(Serve(doc)));
    EXPECT_FALSE(RemoteConfig_ABConfigLoader::abConfig);
    EXPECT_EQ(economy->defaultCoins, 222) << "the economy still loads";
    ASSERT_EQ(received.size(), 2u) << "a loader listed twice runs twice";
    // The event is still raised, but without a record. That differs from a failed fetch, where no
    // loader runs and nothing is received at all.
    EXPECT_FALSE(received[0]) << "a server record that does not fit is none";
}

TEST_F(RemoteConfigStart, AnEconomyOnLocalDataKeepsItsValues) {
    economy->useLocalData = true;
    // The served economy holds 222, so keeping 55 shows that the flag stopped the loader from
    // writing.
    economy->defaultCoins = 55;
    EXPECT_FALSE(Start(Serve(Records("_Prod", 0.3f, 222, "1.0.0"))));
    EXPECT_EQ(economy->defaultCoins, 55);
    EXPECT_FALSE(meta.metaConfig) << "left as it was";
    EXPECT_TRUE(RemoteConfig_ABConfigLoader::abConfig) << "the other loaders still run";
}
