// The boot on the built content, headless: the configuration published in its order with the tuning
// profile applied midway, the default bundles, the settings, the language and the pool loaded, and the
// progress the splash sees; the meta game's three steps reached through their hooks.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/bundles/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/net/HttpSettings.h"
#include "engine/ui/DebugTextArea.h"
#include "apps/content_server/ContentServer.h"
#include "shell/game/AB_Config.h"
#include "shell/game/Remote_ABData.h"
#include "tests/engine/net/TestHttpServer.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "meta/data/Meta_Config.h"
#include "shell/boot/AssignConfig.h"
#include "shell/boot/BootHooks.h"
#include "shell/boot/GameManager.h"
#include "shell/boot/InitialLoad.h"
#include "shell/boot/MetaScene.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/DemoData.h"
#include "shell/launch/LoadRace.h"
#include "engine/bundles/Sprite.h"
#include "shell/general/SettingsData.h"
#include "shell/settings/SettingsUpdater.h"
#include "tests/shell/boot/BootFixture.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/pool/GameObjectPool_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "wiring/StaticConnections.h"

namespace {

using Loaders = std::vector<std::unique_ptr<AssetBundles_System::AssetBundleLoader>>;

// Each pair is one loader's progress and its complete flag. The loaders are only filled in, never
// started, so no bundle is read.
Loaders MakeLoaders(const std::vector<std::pair<float, bool>>& states) {
    Loaders loaders;
    for (auto [progress, complete] : states) {
        loaders.push_back(std::make_unique<AssetBundles_System::AssetBundleLoader>());
        loaders.back()->progress = progress;
        loaders.back()->complete = complete;
    }
    return loaders;
}

TEST(InitialLoadProgress, BundlesCountUpToTheFirstUnfinishedLoader) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, bool>> loaders;
        bool finished;
        float progress;
    };
    // Each loader's share is 100 divided by their number. With five it is 20: one finished and one
    // at half give 20 + 10 = 30, and four finished with one at 0.99 give 80 + 19 = 99, the
    // fraction dropped. With three the share is 33, and half of it counts as 16, which makes 82.
    const Case cases[] = {
        {"the second of five half loaded: the finished third is not counted",
         {{1, true}, {0.5f, false}, {1, true}, {0, false}, {0, false}}, false, 30},
        {"no loaders", {}, true, 100},
        {"every loader finished", {{1, true}, {1, true}, {1, true}, {1, true}, {1, true}}, true, 100},
        {"a failed load counts as finished", {{1, true}, {1, true}}, true, 100},
        {"nothing started", {{0, false}, {0, false}, {0, false}, {0, false}, {0, false}}, false, 0},
        {"shares are whole numbers", {{1, true}, {1, true}, {0.5f, false}}, false, 33 + 33 + 16},
        {"four finished, the last nearly", {{1, true}, {1, true}, {1, true}, {1, true}, {0.99f, false}}, false, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [finished, progress] = InitialLoad::Return_Loaded(MakeLoaders(c.loaders));
        EXPECT_EQ(finished, c.finished);
        EXPECT_FLOAT_EQ(progress, c.progress);
    }
}

using boot_test::BootTest;
using boot_test::ReadAll;

TEST_F(BootTest, TheDefaultContentBootsToAccessWithTheProgressTheSplashShows) {
    GameManager* gm = Boot(600);
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->booted());

    const std::vector<std::string> order = {
        "Race_Config",        "Benchmark_Config",    "Pipeline_Config",       "RaceInputs_Config",     "RaceGameplay_Config",
        "GroundMaterials_Config", "RaceVisualsCar_Config", "CarVisualsModel_Config", "CarVisualsEffects_Config",
        "RaceVisualsWorld_Config", "RaceAudioCar_Config", "RaceCamera_Config", "RaceHud_Config", "Meta_Config",        "AB_Config",           "AB_Config.ApplyData",   "DebugLog_Config",
        "SceneLoader_Config", "Audio_Config",        "AssetBundles_Config",   "Language_Config"};
    ASSERT_NE(assign, nullptr);
    // Compares the whole list, so a configuration that is missing, added or published out of turn
    // fails the test. AB_Config.ApplyData has an entry of its own, which pins the moment the
    // tuning is applied.
    EXPECT_EQ(assign->published, order);

    for (const auto& b : InitialLoad::Return_DefaultBundles())
        EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded(b.name)) << b.name;
    ASSERT_TRUE(CarList_Config::instance);
    ASSERT_NE(SettingsData::instance, nullptr);
    // The boot leaves the settings on disk, not only in memory.
    EXPECT_TRUE(std::filesystem::exists(dataDir + "/" + SettingsData::kFileName));
    EXPECT_EQ(Language_System::Return_CurrentLanguage(), SettingsData::instance->language);
    ASSERT_TRUE(Language_System::strings.has_value());
    EXPECT_FALSE(Language_System::strings->empty());
    EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded(
        SettingsUpdater::Return_TextBundleName(SettingsData::instance->language)));
    EXPECT_TRUE(GameObjectPool_System::objectPoolContainer);
    EXPECT_TRUE(StaticConnections::initialized);

    // The splash: rising, 72 at the end of the bundles, 90 after the language, exactly 100 at the end.
    ASSERT_FALSE(progress.empty());
    // is_sorted accepts equal neighbours, so a repeated value passes and only a step backwards
    // fails.
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_NE(std::find(progress.begin(), progress.end(), 72.0f), progress.end());
    EXPECT_NE(std::find(progress.begin(), progress.end(), 90.0f), progress.end());
    EXPECT_EQ(progress.back(), 100.0f);
    // The report before the last must be 90: nothing in between is shown after the language step.
    EXPECT_EQ(progress[progress.size() - 2], 90.0f);
    // At least one value strictly between 0 and 72 is needed, otherwise the splash would jump over
    // the whole bundle phase.
    EXPECT_GT(std::count_if(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 72; }), 0)
        << "no report while the bundles loaded";
}

TEST_F(BootTest, TheMetaGamesStepsRunInOrderAndAccessWaitsForItsGrant) {
    std::vector<std::string> calls;
    BootHooks::GrantAccess grant;
    // Records how many progress reports had arrived by then; "StartLoad at 0" below means the hook
    // ran before the first one.
    BootHooks::metaStartLoad = [&] { calls.push_back("StartLoad at " + std::to_string(progress.size())); };
    // Keeps the grant instead of calling it, which leaves the boot waiting until the test decides.
    BootHooks::metaLoadAsync = [&](BootHooks::GrantAccess g) {
        calls.push_back("LoadAsync");
        grant = std::move(g);
    };
    BootHooks::metaSplashLoadComplete = [&] { calls.push_back("SplashLoadComplete"); };

    // With true, Boot also returns once the manager is loading. Without it the call would use up
    // its 600 frames, since the boot cannot finish before the grant.
    GameManager* gm = Boot(600, true);
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(grant);
    EXPECT_FALSE(gm->booted());
    // The meta game's load may take many frames: the splash stays at 90 meanwhile.
    for (int i = 0; i < 5; ++i) engine::Engine::RunFrame();
    EXPECT_FALSE(gm->booted());
    EXPECT_TRUE(gm->loading());
    EXPECT_EQ(progress.back(), 90.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"StartLoad at 0", "LoadAsync"}));

    // False is the answer for an ordinary player; the developer's test below passes true. Either
    // way the boot goes on, and here it has 5 frames to finish.
    grant(false);
    engine::Engine::RunUntil([gm] { return gm->booted(); }, 5);
    EXPECT_TRUE(gm->booted());
    EXPECT_EQ(progress.back(), 100.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"StartLoad at 0", "LoadAsync", "SplashLoadComplete"}));
}

// A bundle folder with only some of the default bundles and the English texts.
std::string PartialBundleFolder(const std::vector<const char*>& bundles) {
    // Bundles are copied into a scratch folder, so the built content stays untouched. copy_file
    // throws when the source does not exist or the target already does, so a misspelt or repeated
    // name fails the test at once.
    const std::string folder = testing_support::MakeScratchDir("bundles");
    std::filesystem::create_directories(folder + "/AssetBundles");
    for (const char* bundle : bundles)
        std::filesystem::copy_file(std::string(GAME_CONTENT_OUT) + "/AssetBundles/" + bundle,
                                   folder + "/AssetBundles/" + bundle);
    return folder;
}

TEST_F(BootTest, BundlesThatAreMissingDoNotHoldTheBootBack) {
    // Replaces the path set in SetUp and has to come before Boot, which loads from it. The car
    // list needs "car - data" and the strings need "text-english"; the other default bundles may
    // be absent.
    engine::Application::SetStreamingAssetsPath(PartialBundleFolder({"garage", "car - data", "text-english"}));
    testing_support::LogCapture log;

    GameManager* gm = Boot(600);
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->booted());
    EXPECT_EQ(progress.back(), 100.0f);
    EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded("garage"));
    EXPECT_FALSE(AssetBundles_System::Return_IsAssetBundleLoaded("ui_metagame_worlds"));
    EXPECT_TRUE(CarList_Config::instance);
    EXPECT_TRUE(Language_System::strings.has_value());
    EXPECT_TRUE(GameObjectPool_System::objectPoolContainer);
}

// The car list is the one thing here that the boot cannot go without: compare the test above,
// where other bundles are missing and it still finishes.
TEST_F(BootTest, WithoutTheCarListTheBootStopsWithAClearMessage) {
    struct Case {
        const char* name;
        std::vector<const char*> bundles;
    };
    // Cases share one fixture with no reset between them, so a case added here must not leave a
    // car list behind.
    const Case cases[] = {{"no car data bundle", {"garage", "text-english"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::SetStreamingAssetsPath(PartialBundleFolder(c.bundles));
        testing_support::LogCapture log;
        bool metaLoadStarted = false;
        BootHooks::metaLoadAsync = [&](BootHooks::GrantAccess) { metaLoadStarted = true; };

        GameManager* gm = Boot(600);
        ASSERT_NE(gm, nullptr);
        // Boot returns as soon as there is a stop reason. The extra frames show that the stop is
        // final and that nothing carries on to the meta load afterwards.
        for (int i = 0; i < 30; ++i) engine::Engine::RunFrame();
        EXPECT_FALSE(gm->booted());
        EXPECT_FALSE(metaLoadStarted);
        EXPECT_FALSE(CarList_Config::instance);
        EXPECT_NE(gm->stopReason().find("Car List Config"), std::string::npos) << gm->stopReason();
        EXPECT_TRUE(log.Contains("The boot stopped: the car list 'Car List Config' of the bundle 'car - data' is "
                                 "missing or broken"));
        EXPECT_LT(progress.back(), 100.0f);
    }
}

// Calls the static function alone, without a boot. The server may be given with or without a
// closing slash and the result has exactly one there; a path on the server, as in the third case,
// is kept.
TEST_F(BootTest, TheManifestAddressNamesTheDeviceKindAndThePlatform) {
    struct Case {
        const char* server;
        bool developer;
        const char* address;
    };
    const Case cases[] = {
        {"http://127.0.0.1:9/", false, "http://127.0.0.1:9/dalvo-qmvd/Zorvanti/Prod/R140.Android.json"},
        {"http://127.0.0.1:9", true, "http://127.0.0.1:9/dalvo-qmvd/Zorvanti/Dev/R140.Android.json"},
        {"https://content.example/cdn/", false, "https://content.example/cdn/dalvo-qmvd/Zorvanti/Prod/R140.Android.json"},
    };
    for (const Case& c : cases) EXPECT_EQ(GameManager::Return_ManifestAddress(c.server, c.developer), c.address);
}

}  // namespace

namespace {

// Begins with a slash because it is used in two ways: as the request path that the servers count
// or answer, and appended to the content folder to read the same file from disk.
const std::string kProdPath = "/dalvo-qmvd/Zorvanti/Prod/R140.Android.json";
const std::string kDevPath = "/dalvo-qmvd/Zorvanti/Dev/R140.Android.json";

TEST_F(BootTest, AtTheEndThePlayersDeviceFetchesTheProdManifestAndSwitchesTheLogOff) {
    ContentServer content(GAME_CONTENT_OUT);
    ASSERT_GT(content.Start(), 0);
    // Must be set before Boot: the scene's builder copies it into the manager when the scene
    // loads, and a later change would not reach it.
    server = content.baseUrl();
    GameManager* gm = Boot(600);
    ASSERT_NE(gm, nullptr);
    // Requests take real time while headless frames pass quickly, so 600 frames may run out before
    // the answer arrives. The large limit only bounds a boot that hangs.
    engine::Engine::RunUntil([gm] { return gm->booted(); }, 1000000);
    ASSERT_TRUE(gm->booted());
    EXPECT_EQ(progress.back(), 100.0f);
    // Exactly one request for this manifest and none for the other: a retry or a wrong first guess
    // would show in the counts.
    EXPECT_EQ(content.RequestCount(kProdPath), 1);
    EXPECT_EQ(content.RequestCount(kDevPath), 0);
    EXPECT_TRUE(AssetBundles_System::IsManifestBundleReady());
    EXPECT_FALSE(engine::Log::Enabled());
    // Gives the console one more frame to go before it is looked for.
    engine::Engine::RunFrame();
    EXPECT_FALSE(gm->devConsole) << "the developer console stayed on a player's device";
}

TEST_F(BootTest, ADevelopersDeviceFetchesTheDevManifestAndKeepsTheConsoleAndTheLog) {
    ContentServer content(GAME_CONTENT_OUT);
    ASSERT_GT(content.Start(), 0);
    server = content.baseUrl();
    // Grants at once, inside the hook, so the boot has no wait here. True marks the developer's
    // device and leads to the Dev manifest.
    BootHooks::metaLoadAsync = [](BootHooks::GrantAccess grant) { grant(true); };
    GameManager* gm = Boot(600);
    ASSERT_NE(gm, nullptr);
    engine::Engine::RunUntil([gm] { return gm->booted(); }, 1000000);
    ASSERT_TRUE(gm->booted());
    EXPECT_EQ(content.RequestCount(kDevPath), 1);
    EXPECT_EQ(content.RequestCount(kProdPath), 0);
    EXPECT_TRUE(engine::Log::Enabled());
    ASSERT_TRUE(gm->devConsole);
    EXPECT_TRUE(gm->devConsole->activeSelf());
    // The console shows what is logged from now on.
    DebugLog_System::DebugLog("Boot", "a developer's line", DebugLog_System::DebugLogType::Normal);
    auto* area = gm->devConsole->GetComponent<engine::ui::DebugTextArea>();
    ASSERT_NE(area, nullptr);
    EXPECT_NE(area->text.find("a developer's line"), std::string::npos) << area->text;
}

TEST_F(BootTest, TheRemoteTuningOverlaysTheProfile) {
    Remote_ABData remote;
    // Has to differ from the authored profile's value, or the check could not tell an overlay from
    // the profile itself. The hook returns a pointer to this local, which lives to the end of the
    // test.
    remote.aiAssistanceWeight = 0.77f;
    BootHooks::remoteTuning = [&remote] { return &remote; };
    GameManager* gm = Boot(600);
    ASSERT_NE(gm, nullptr);
    engine::Engine::RunUntil([gm] { return gm->booted(); }, 1000000);
    ASSERT_TRUE(gm->booted());
    EXPECT_FLOAT_EQ(AB_Config::instance->abData.aiAssistanceWeight, 0.77f);
}

TEST_F(BootTest, WithUseLocalDataTheRemoteTuningIsIgnored) {
    Remote_ABData remote;
    remote.aiAssistanceWeight = 0.77f;
    BootHooks::remoteTuning = [&remote] { return &remote; };
    BootHooks::metaLoadAsync = [](BootHooks::GrantAccess grant) {
        // The flag is set before the grant, so it already stands when the boot moves on. The test
        // above is the same without it, which shows that the flag alone makes the difference.
        AB_Config::instance->abData.useLocalData = true;
        grant(false);
    };
    GameManager* gm = Boot(600);
    ASSERT_NE(gm, nullptr);
    engine::Engine::RunUntil([gm] { return gm->booted(); }, 1000000);
    ASSERT_TRUE(gm->booted());
    EXPECT_NE(AB_Config::instance->abData.aiAssistanceWeight, 0.77f);
}

// A content server failing in each way the field sees: the boot still lets the player in, on the manifest
// saved by an earlier run.
class ServerFaultTest : public BootTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(ServerFaultTest, TheBootStillLetsThePlayerInOnTheSavedManifest) {
    {
        // An earlier run that reached the server and saved its manifest.
        ContentServer content(GAME_CONTENT_OUT);
        // The server lives only in this block, so the boot further down cannot reach it and has to
        // rely on what this download saved.
        ASSERT_GT(content.Start(), 0);
        auto fetch = AssetBundles_System::DownloadAssetBundlesFromServer(content.baseUrl() + kProdPath, {});
        engine::Engine::RunUntilComplete(fetch, 1000000);
        ASSERT_TRUE(AssetBundles_System::IsManifestBundleReady());
        // Forgets the manifest in memory. Otherwise the readiness check at the end could pass on
        // this download's state.
        AssetBundles_System::Reset();
    }
    const std::string boot = ReadAll(std::string(GAME_CONTENT_OUT) + kProdPath);
    const std::string manifest = ReadAll(std::string(GAME_CONTENT_OUT) + "/Android/AssetBundles");
    const std::string french = ReadAll(std::string(GAME_CONTENT_OUT) + "/Android/text-french");
    // Short limits keep the failing requests quick. The stall case is given 5000 against a stall
    // timeout of 300 ms and a deadline of 1500 ms, so it runs into the limits.
    engine::net::HttpSettings::SetStallTimeoutMs(300);
    engine::net::HttpSettings::SetDeadlineMs(1500);
    testing_support::TestHttpServer http;
    // Puts the test server's address in place of each {{server}} mark, which is 10 characters
    // long, so that follow-up requests come back to this server. It works on a copy and leaves the
    // text read from disk as it was.
    auto bootFile = [&] {
        std::string b = boot;
        for (size_t at; (at = b.find("{{server}}")) != std::string::npos;) b.replace(at, 10, http.url());
        return b;
    };
    const std::string fault = GetParam();
    // Here the address is one where no server is expected to answer, so the connection itself
    // fails. In the other cases the server is reached and its answer is at fault.
    if (fault == "down")
        server = "http://127.0.0.1:1/";
    else {
        server = http.url();
        if (fault == "500") http.Set(kProdPath, {500, "", 0});
        if (fault == "stall") http.Set(kProdPath, {200, bootFile(), 5000});
        // The boot file is good and leads on to the manifest, of which only the first half is
        // sent: the fault comes one step later than with "500" or "stall".
        if (fault == "truncated") {
            http.Set(kProdPath, {200, bootFile(), 0});
            http.Set("/Android/AssetBundles", {200, manifest.substr(0, manifest.size() / 2), 0});
        }
        // Every answer is complete and has status 200, but the English texts carry the French
        // bundle's bytes. Only a comparison with the manifest can notice that.
        if (fault == "hash") {
            http.Set(kProdPath, {200, bootFile(), 0});
            http.Set("/Android/AssetBundles", {200, manifest, 0});
            http.Set("/Android/text-english", {200, french, 0});
        }
    }
    GameManager* gm = Boot(600);
    ASSERT_NE(gm, nullptr);
    engine::Engine::RunUntil([gm] { return gm->booted(); }, 1000000);
    // Stands before the assertion, which leaves the test when it fails, so that the short limits
    // do not pass to the next test.
    engine::net::HttpSettings::Reset();
    ASSERT_TRUE(gm->booted()) << fault;
    EXPECT_EQ(progress.back(), 100.0f);
    EXPECT_TRUE(AssetBundles_System::IsManifestBundleReady()) << fault;
}

// Each name becomes a test of its own and is compared as text in the body, so a new fault needs
// both an entry here and a branch there.
INSTANTIATE_TEST_SUITE_P(Faults, ServerFaultTest, ::testing::Values("down", "500", "stall", "truncated", "hash"));

}  // namespace

namespace {

using boot_test::BootTest;

// The race looks its pictures up by name in bundles it never loads: the boot loads them with the others.
TEST_F(BootTest, AfterTheBootTheRaceFindsEveryCarsPortraitAndItsIconsAndTheDriversPortraits) {
    GameManager* gm = Boot(600);
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->booted());
    const std::vector<InitialLoad::DefaultBundle> bundles = InitialLoad::Return_DefaultBundles();
    const std::vector<std::string> first = {"audio - metagame", "garage", "ui_metagame_worlds", "car - $general", "car - data"};
    // Guards the loop below, which indexes bundles by the length of the expected list.
    ASSERT_GE(bundles.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(bundles[i].name, first[i]) << "the game's own five come first";

    const DemoData demo;
    // Tries the car without an element and with the demo's. The sprite is named car, dot, element,
    // so with an empty element the name ends in the dot.
    for (const std::string& element : {std::string(), demo.carElement}) {
        engine::Sprite* sprite = LoadRace::Return_UnitSprite(demo.playerCar, element);
        ASSERT_NE(sprite, nullptr) << "the player's car with element '" << element << "'";
        EXPECT_EQ(sprite->name(), demo.playerCar + "." + element);
    }
    ASSERT_TRUE(CarList_Config::instance);
    for (const auto& car : CarList_Config::instance->vehicles) {
        if (!car) continue;
        EXPECT_NE(LoadRace::Return_UnitSprite(car->name(), ""), nullptr) << car->name();
    }
    EXPECT_NE(LoadRace::Return_ElementIcon("blue"), nullptr);
    EXPECT_NE(LoadRace::Return_StarIcon(1), nullptr);
    for (int model = 1; model <= 3; ++model) {
        // The number goes into both names: model 2 is the sprite "Model2" in the bundle
        // "ui_metagame_model_model2". The assertion on the record comes first because the next
        // check reads through it.
        AssetBundles_Reference* record = AssetBundles_System::Return_Reference("ui_metagame_model_model" + std::to_string(model));
        ASSERT_NE(record, nullptr) << model;
        EXPECT_NE(record->Return_Sprite("Model" + std::to_string(model)), nullptr) << model;
    }
    // The fixture's own TearDown does not reset LoadRace, so the test does it here.
    LoadRace::ResetStarts();
}

}  // namespace
