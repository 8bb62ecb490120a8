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
#include "engine/core/SceneManager.h"
#include "meta/data/Meta_Config.h"
#include "shell/boot/AssignConfig.h"
#include "shell/boot/BootHooks.h"
#include "shell/boot/GameManager.h"
#include "shell/boot/InitialLoad.h"
#include "shell/boot/MetaScene.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/SettingsData.h"
#include "shell/settings/SettingsUpdater.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/pool/GameObjectPool_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "wiring/StaticConnections.h"

namespace {

using Loaders = std::vector<std::unique_ptr<AssetBundles_System::AssetBundleLoader>>;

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

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class BootTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetStreamingAssetsPath(GAME_CONTENT_OUT);
        std::string error;
        economy = Meta_Config::FromJson(ReadAll(std::string(GAME_CONTENT_SOURCE) + "/bundles/config/MetaConfig.json"),
                                        error);
        ASSERT_TRUE(economy) << error;
        meta = std::make_unique<MetaScene>(std::string(GAME_CONTENT_SOURCE) + "/bundles/config/ABConfig.json");
        BootHooks::connectionsInitialize = &StaticConnections::Initialize;
        BootHooks::connectionsUnsubscribe = &StaticConnections::Unsubscribe;
        GameManager::onProgressAction.Add(onProgress);
        // The build list outlives a test: its entry reaches the running test through `current`.
        current = this;
        engine::SceneManager::AddBuildScene("Scenes/Meta.scene", [](engine::Scene& s) {
            BootTest* t = current;
            t->assign = t->meta->Populate(s);
            // The boot's log lines are written, as in a developer's build.
            t->logs.logInBuilds = true;
            t->assign->debugLogConfig = &t->logs;
            Meta_Config* published = t->economy.get();
            t->assign->publishMetaConfig = [published] {
                Meta_Config::instance = published;
                return true;
            };
            return true;
        });
    }
    void TearDown() override {
        GameManager::onProgressAction.Remove(onProgress);
        EngineTest::TearDown();
        BootHooks::Reset();
        InitialLoad::Reset();
        SettingsUpdater::Reset();
        Language_System::Reset();
        AssetBundles_System::Reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        CarList_Config::instance.reset();
        SettingsData::instance.reset();
        meta.reset();
        DebugLog_Config::instance = nullptr;
    }

    // Loads the boot scene and runs frames until the boot is done or waits for the meta game, or `frames` ran.
    GameManager* Boot(int frames) {
        auto load = SceneLoader_System::LoadSceneAndSetActive(MetaScene::kSceneName);
        engine::Engine::RunUntilComplete(load, 100);
        engine::Scene* scene = engine::SceneManager::GetSceneByName(MetaScene::kSceneName);
        engine::GameObject* root = scene ? scene->FindRoot(MetaScene::kManagerName) : nullptr;
        GameManager* gm = root ? root->GetComponent<GameManager>() : nullptr;
        if (gm) engine::Engine::RunUntil([gm] { return gm->booted() || gm->loading(); }, frames);
        return gm;
    }

    static inline BootTest* current = nullptr;
    DebugLog_Config logs;
    std::unique_ptr<Meta_Config> economy;
    std::unique_ptr<MetaScene> meta;
    AssignConfig* assign = nullptr;
    std::vector<float> progress;
    engine::Delegate<void(float)> onProgress{[this](float p) { progress.push_back(p); }};
};

TEST_F(BootTest, TheDefaultContentBootsToAccessWithTheProgressTheSplashShows) {
    GameManager* gm = Boot(600);
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(gm->booted());

    const std::vector<std::string> order = {
        "Race_Config",        "Benchmark_Config",    "RaceInputs_Config",     "RaceGameplay_Config",
        "GroundMaterials_Config", "RaceVisualsCar_Config", "CarVisualsModel_Config", "CarVisualsEffects_Config",
        "Meta_Config",        "AB_Config",           "AB_Config.ApplyData",   "DebugLog_Config",
        "SceneLoader_Config", "Audio_Config",        "AssetBundles_Config",   "Language_Config"};
    ASSERT_NE(assign, nullptr);
    EXPECT_EQ(assign->published, order);

    for (const auto& b : InitialLoad::Return_DefaultBundles())
        EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded(b.name)) << b.name;
    ASSERT_TRUE(CarList_Config::instance);
    ASSERT_NE(SettingsData::instance, nullptr);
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
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_NE(std::find(progress.begin(), progress.end(), 72.0f), progress.end());
    EXPECT_NE(std::find(progress.begin(), progress.end(), 90.0f), progress.end());
    EXPECT_EQ(progress.back(), 100.0f);
    EXPECT_EQ(progress[progress.size() - 2], 90.0f);
    EXPECT_GT(std::count_if(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 72; }), 0)
        << "no report while the bundles loaded";
}

TEST_F(BootTest, TheMetaGamesStepsRunInOrderAndAccessWaitsForItsGrant) {
    std::vector<std::string> calls;
    BootHooks::GrantAccess grant;
    BootHooks::metaStartLoad = [&] { calls.push_back("StartLoad at " + std::to_string(progress.size())); };
    BootHooks::metaLoadAsync = [&](BootHooks::GrantAccess g) {
        calls.push_back("LoadAsync");
        grant = std::move(g);
    };
    BootHooks::metaSplashLoadComplete = [&] { calls.push_back("SplashLoadComplete"); };

    GameManager* gm = Boot(600);
    ASSERT_NE(gm, nullptr);
    ASSERT_TRUE(grant);
    EXPECT_FALSE(gm->booted());
    // The meta game's load may take many frames: the splash stays at 90 meanwhile.
    for (int i = 0; i < 5; ++i) engine::Engine::RunFrame();
    EXPECT_FALSE(gm->booted());
    EXPECT_TRUE(gm->loading());
    EXPECT_EQ(progress.back(), 90.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"StartLoad at 0", "LoadAsync"}));

    grant(false);
    engine::Engine::RunUntil([gm] { return gm->booted(); }, 5);
    EXPECT_TRUE(gm->booted());
    EXPECT_EQ(progress.back(), 100.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"StartLoad at 0", "LoadAsync", "SplashLoadComplete"}));
}

TEST_F(BootTest, BundlesThatAreMissingDoNotHoldTheBootBack) {
    // A bundle folder with only some of the default bundles and the English texts.
    const std::string folder = testing_support::MakeScratchDir("bundles");
    std::filesystem::create_directories(folder + "/AssetBundles");
    for (const char* bundle : {"garage", "text-english"})
        std::filesystem::copy_file(std::string(GAME_CONTENT_OUT) + "/AssetBundles/" + bundle,
                                   folder + "/AssetBundles/" + bundle);
    engine::Application::SetStreamingAssetsPath(folder);
    testing_support::LogCapture log;

    GameManager* gm = Boot(600);
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->booted());
    EXPECT_EQ(progress.back(), 100.0f);
    EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded("garage"));
    EXPECT_FALSE(AssetBundles_System::Return_IsAssetBundleLoaded("car - data"));
    EXPECT_FALSE(CarList_Config::instance);
    EXPECT_TRUE(log.Contains("The bundle 'car - data' is not loaded")) << "the missing car list is not told";
    EXPECT_TRUE(Language_System::strings.has_value());
    EXPECT_TRUE(GameObjectPool_System::objectPoolContainer);
}

}  // namespace
