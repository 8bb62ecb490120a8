// What the game shell and the presentation rely on of the custom tools, checked on the real tools: bundle
// look-ups and the bundle event, the language table's look-ups, the audio system before start-up, the object
// pool's container and the scene list.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/language/Language_Config.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/pool/GameObjectPool_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "toolkit/ui_widgets/ProgressBar_Controller.h"

namespace {

// Calls the static tool systems with little or nothing loaded and checks what they answer. SetUp
// installs the log settings and a two-language table as the shared instances the tools read. The
// systems' state outlives a single test, so TearDown resets the language and bundle systems. Both
// settings objects are members of the fixture, so the shared pointers to them must be cleared
// before the fixture goes.
class ToolsContract : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Some tests count log messages, so logging is switched on before a tool is called.
        logs.logInBuilds = true;
        DebugLog_Config::instance = &logs;
        languages.allLanguages = {"English", "French"};
        Language_Config::instance = &languages;
    }
    void TearDown() override {
        // The two systems are reset while the language settings are still installed. The log
        // settings go last, after the engine's own tear-down, so that a message logged on the way
        // still finds them.
        Language_System::Reset();
        AssetBundles_System::Reset();
        Language_Config::instance = nullptr;
        EngineTest::TearDown();
        DebugLog_Config::instance = nullptr;
    }
    DebugLog_Config logs;
    Language_Config languages;
};

TEST_F(ToolsContract, BundleLookUpsAnswerForNamesThatAreNotThere) {
    // The answer is true even for a made-up name, so a caller can't take it as proof that the
    // bundle is there.
    EXPECT_TRUE(AssetBundles_System::Return_DoesAssetBundleExist("no such bundle"));
    EXPECT_EQ(AssetBundles_System::Return_TargetPlatform(), "Android");
    EXPECT_EQ(AssetBundles_System::Return_Reference("garage"), nullptr);
    EXPECT_FALSE(AssetBundles_System::Return_IsAssetBundleLoaded("garage"));
    // The -1 keeps an unknown size apart from a bundle of 0 KB.
    EXPECT_EQ(AssetBundles_System::Return_AssetBundleKB("garage"), -1) << "no boot file is loaded";
    EXPECT_FALSE(AssetBundles_System::Return_AssetBundleCached("garage")) << "no manifest is loaded";
    EXPECT_FALSE(AssetBundles_System::IsManifestBundleReady());
    // An unload raises the bundle event even when nothing of that name is registered.
    std::vector<std::string> events;
    engine::Delegate<void(const std::string&)> onBundle([&](const std::string& n) { events.push_back(n); });
    AssetBundles_System::action.Add(onBundle);
    // The unload is a routine that has to be run to its end before the event can be checked; the
    // 60 limits the wait.
    auto unload = AssetBundles_System::Unload_AssetBundle("visual_moon");
    engine::Engine::RunUntilComplete(unload, 60);
    // The listener writes into the local `events`, so it must be off the event before TearDown
    // resets the bundle system.
    AssetBundles_System::action.Remove(onBundle);
    EXPECT_EQ(events, std::vector<std::string>{"visual_moon"});
}

TEST_F(ToolsContract, TheLanguageTableCountsNumberedCodesAndShowsAMissingCodeAsItself) {
    // The texts below are JSON, so the table has to be told so before Set_Language reads them.
    languages.textFileType = TextFileType::JSON;
    const std::vector<std::string> texts = {
        R"({"strings": {"Tip1": "a", "Tip2": "b", "Tip4": "d", "Stars": "Étoiles"}})"};
    ASSERT_TRUE(Language_System::Set_Language("French", texts));
    struct Case {
        const char* prefix;
        int count;
    };
    // Counting goes up from 1 and stops at the first gap: Tip1 and Tip2 give 2, and Tip4 isn't
    // reached because Tip3 is missing. "Stars" exists only without a number and so counts 0.
    for (const Case& c : {Case{"Tip", 2}, Case{"Stars", 0}, Case{"None", 0}})
        EXPECT_EQ(Language_System::Return_MaxIndex(c.prefix), c.count) << c.prefix;
    testing_support::LogCapture log;
    EXPECT_EQ(Language_System::Return_StringFromXmlWithCode("Stars"), "Étoiles");
    EXPECT_EQ(Language_System::Return_StringFromXmlWithCode("Options_Title"), "Options_Title");
    EXPECT_TRUE(log.Contains("The text code *Options_Title* doesn't exist for this language."));
    // An empty code comes back as an empty text.
    EXPECT_EQ(Language_System::Return_StringFromXmlWithCode(""), "");
    // Languages are compared exactly.
    EXPECT_TRUE(Language_System::Return_DoesLanguageExist("French"));
    EXPECT_FALSE(Language_System::Return_DoesLanguageExist("french"));
    EXPECT_FALSE(Language_System::Return_DoesLanguageExist(""));
}

TEST_F(ToolsContract, TheAudioSystemRefusesWorkBeforeItStarts) {
    testing_support::LogCapture log;
    Audio_System::UpdateAudioMixerVolume({{"Vol - Music", 0.5f}});
    EXPECT_EQ(log.Count("The Audio System isn't initialized."), 1);
    Audio_System::PlaySfx("UI (Menu)", "Click");
    // The capture adds up over the whole test, so 2 means that this call logged the message once
    // more.
    EXPECT_EQ(log.Count("The Audio System isn't initialized."), 2);
}

TEST_F(ToolsContract, ThePoolsContainerStandsAboveTheWorldAndEmptyLookUpsGiveNone) {
    // Both look-ups come before Initialize, so the null answers don't depend on the pools having
    // been started.
    EXPECT_EQ(GameObjectPool_System::Return_EntityData_ByPrefabName("Race.Audio.Car"), nullptr);
    EXPECT_EQ(GameObjectPool_System::Return_Entity_ByCreation(nullptr), nullptr);
    GameObjectPool_System::Initialize();
    engine::GameObject* container = GameObjectPool_System::objectPoolContainer.get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name(), "CustomTool.ObjectPoolContainer");
    EXPECT_EQ(container->transform()->localPosition(), engine::Vector3(0, 1000, 0));
    // A second start-up empties the pools and keeps the one container.
    GameObjectPool_System::Initialize();
    // Comparing the pointers shows that the container is the same object and not a new one of the
    // same name.
    EXPECT_EQ(GameObjectPool_System::objectPoolContainer.get(), container);
}

TEST_F(ToolsContract, SceneAndLoadingBarCallsAreSafeWithNothingThere) {
    EXPECT_FALSE(SceneLoader_System::Return_DoesSceneExist(""));
    EXPECT_FALSE(SceneLoader_System::Return_IsSceneLoaded("Garage"));
    // Nothing is expected of these two calls except that they return, as the test makes no
    // progress bar for them to fill.
    ProgressBar_Controller::Do_Define_LoadingProgress(0, "Initializing Game", "Static Connections");
    ProgressBar_Controller::Do_Define_LoadingProgress(false);
}

}  // namespace
