// The settings applier: what reaches the engine and the listeners in menus and in races, the quality level
// applied once unless it changes, and the language switch over the built text bundles.

#include "shell/settings/SettingsUpdater.h"

#include <gtest/gtest.h>

#include "engine/bundles/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/ScreenSleep.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "shell/settings/Pipeline_Config.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/JsonFields.h"
#include "shell/general/SettingsData.h"
#include "toolkit/audio/Audio_Config.h"
#include "toolkit/audio/Audio_System.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/language/Language_Config.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"

namespace {

using PP = CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_Manager;

// The settings state is static and outlives a test, so it is reset before and after each one. The
// three delegates record what the listeners receive, in order, so a test can check both the last
// value sent and how many were sent.
class SettingsUpdaterTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SettingsUpdater::Reset();
        PP::Initialize();
        // A fresh record for each test: a test sets only the fields it is about and leaves the
        // rest at their defaults.
        SettingsData::instance = std::make_unique<SettingsData>();
        SettingsUpdater::onQualityLevelAction.Add(onQuality);
        SettingsUpdater::onShadowActiveAction.Add(onShadow);
        SettingsUpdater::onCarParticlesActiveAction.Add(onCarParticles);
    }
    void TearDown() override {
        SettingsUpdater::Reset();
        SettingsData::instance.reset();
        Language_System::Reset();
        AssetBundles_System::Reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        PP::Reset();
        EngineTest::TearDown();
    }

    std::vector<std::pair<int, int>> quality;
    std::vector<int> shadows;
    std::vector<bool> carParticles;
    // The delegates capture this fixture, so they must not be called once it is gone. They are
    // declared after the vectors they fill and are therefore destroyed before them.
    engine::Delegate<void(int, int)> onQuality{[this](int l, int h) { quality.emplace_back(l, h); }};
    engine::Delegate<void(int)> onShadow{[this](int m) { shadows.push_back(m); }};
    engine::Delegate<void(bool)> onCarParticles{[this](bool b) { carParticles.push_back(b); }};
};

TEST_F(SettingsUpdaterTest, TheQualityLevelIsAppliedOnceAtBootThenOnlyWhenItChanges) {
    // The engine already stands at the stored level, so the first update has no difference to
    // react to and must still send it once.
    engine::QualitySettings::qualityLevel = 2;
    SettingsData::instance->qualityLevel = 2;
    SettingsUpdater::Update_Everything();
    EXPECT_EQ(quality, (std::vector<std::pair<int, int>>{{2, 3}}));
    SettingsUpdater::Update_Everything();
    // Nothing changed between the two updates, so the count stays at one: a repeat with the same
    // level must not reach the listeners.
    EXPECT_EQ(quality.size(), 1u);
    SettingsData::instance->qualityLevel = 1;
    SettingsUpdater::Update_Everything();
    // Going from 2 to 1 sends a new pair. Its second number is 3 at both levels, so it does not
    // follow the stored level.
    EXPECT_EQ(quality.back(), (std::pair<int, int>{1, 3}));
    EXPECT_EQ(engine::QualitySettings::qualityLevel, 1);
}

TEST_F(SettingsUpdaterTest, MenusGetFixedValuesAndRacesTheStoredOnes) {
    struct Case {
        const char* name;
        bool race;
        int shadowActive;
        bool carParticles, pp;
        float scaler;
        int shadowSent;
        bool lightShadows, particlesSent, ppOn, hdr;
        float renderScale;
    };
    // The columns after the scaler are the expected results. The first two rows store the same
    // values and differ only in the race flag: the menu turns stored mode 2 and scale 0.5 into 0
    // and 1.0, while the race passes both on. HDR is expected only in the menu, whatever is
    // stored.
    const Case cases[] = {
        {"menu, no shadows stored", false, 2, false, false, 0.5f, 0, true, true, true, true, 1.0f},
        {"race, no shadows stored", true, 2, false, false, 0.5f, 2, false, false, false, false, 0.5f},
        {"race, real-time shadows", true, 0, true, true, 0.8f, 0, true, true, true, false, 0.8f},
        {"race, the car's shade only", true, 1, true, true, 0.8f, 1, false, true, true, false, 0.8f},
    };
    // The rows run one after another with no reset between them, so each also checks that the
    // values left by the row before are replaced.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsData& s = *SettingsData::instance;
        s.shadowActive = c.shadowActive;
        s.carParticlesActive = c.carParticles;
        s.ppActive = c.pp;
        s.resolutionScaler = c.scaler;
        if (c.race)
            SettingsUpdater::OnActivateRace();
        else
            SettingsUpdater::OnActivateGarage();
        // Reading the last element of an empty vector is undefined, so the test stops here if no
        // shadow mode was sent.
        ASSERT_FALSE(shadows.empty());
        EXPECT_EQ(shadows.back(), c.shadowSent);
        // The main light casts shadows for sent mode 0 alone; modes 1 and 2 both turn it off,
        // though the listeners still get the different numbers.
        EXPECT_EQ(PP::MainLightCastShadows(), c.lightShadows);
        EXPECT_EQ(carParticles.back(), c.particlesSent);
        EXPECT_EQ(PP::PostProcessingActive(), c.ppOn);
        EXPECT_EQ(PP::HDR(), c.hdr);
        EXPECT_FLOAT_EQ(PP::RenderScale(), c.renderScale);
    }
}

// The modes used by the table above run from 0 to 2, so 3 is the first value past them.
TEST_F(SettingsUpdaterTest, AStoredShadowModeOutOfRangeKeepsTheLightAsItWas) {
    SettingsData::instance->shadowActive = 3;
    // Set directly, without the race activation, so that only the shadow step runs. Outside a race
    // the fixed mode 0 would be sent in place of the stored 3.
    SettingsUpdater::raceActive = true;
    // Off beforehand, so that a fallback to mode 0 would show up as the light being switched on.
    PP::MainLightCastShadows(false);
    SettingsUpdater::Update_ShadowState();
    // The listeners get the number as stored, neither clamped nor dropped.
    EXPECT_EQ(shadows.back(), 3);
    EXPECT_FALSE(PP::MainLightCastShadows());
}

TEST_F(SettingsUpdaterTest, ALanguageSwitchUnloadsTheOldTextBundleAndFallsBackToXml) {
    engine::Application::SetStreamingAssetsPath(GAME_CONTENT_OUT);
    AssetBundles_System::Initialize_StreamingAssets();
    Language_Config config;
    config.allLanguages = {"English", "French", "German", "Italian", "Spanish"};
    Language_Config::instance = &config;
    struct Case {
        const char* from;
        const char* to;
        TextFileType type;
    };
    // Each row leaves the language the row before arrived at, so the bundle loaded by one switch
    // is the one the next must unload. French expects XML between two JSON languages, which shows
    // that the fallback does not stick: German goes back to JSON.
    const Case cases[] = {
        {"", "English", TextFileType::JSON},
        {"English", "French", TextFileType::XML},
        {"French", "German", TextFileType::JSON},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        auto task = SettingsUpdater::LanguageAsync(c.from, c.to);
        // The switch is asynchronous, so the engine is run until it ends, with 100 as the limit.
        // Completion is asserted before the result is read.
        engine::Engine::RunUntilComplete(task, 100);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_TRUE(task.Result());
        EXPECT_EQ(Language_System::Return_CurrentLanguage(), c.to);
        EXPECT_EQ(config.textFileType, c.type);
        // An assertion, because the next line reaches into the optional, which is undefined when
        // it holds nothing.
        ASSERT_TRUE(Language_System::strings.has_value());
        EXPECT_FALSE(Language_System::strings->empty());
        EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded(SettingsUpdater::Return_TextBundleName(c.to)));
        if (*c.from) {
            EXPECT_FALSE(
                AssetBundles_System::Return_IsAssetBundleLoaded(SettingsUpdater::Return_TextBundleName(c.from)));
        }
    }
    // The instance is a plain pointer to the local config, so it is cleared before that goes out
    // of scope.
    Language_Config::instance = nullptr;
}

TEST_F(SettingsUpdaterTest, TheMixerGetsEachGroupsVolumeAndEffectsAQuarterUnder) {
    // HUD is a child of SFX here, yet its own parameter is expected at the stored volume without
    // the quarter taken off.
    auto j = engine::ParseJson(R"json({"audioMixer": {
        "groups": [{"name": "Music"}, {"name": "SFX"}, {"name": "HUD", "parent": "SFX"}],
        "exposedParameters": [{"name": "Vol - Master", "group": "Master"}, {"name": "Vol - SFX", "group": "SFX"},
                              {"name": "Vol - Music", "group": "Music"}, {"name": "Vol - HUD", "group": "HUD"}]},
        "audioSourcesPool": 2})json");
    ASSERT_TRUE(j);
    std::unique_ptr<Audio_Config> config = Audio_Config::FromJson(*j);
    ASSERT_TRUE(config);
    // The instance only borrows the config; the local pointer keeps ownership until the test ends.
    Audio_Config::instance = config.get();
    engine::SceneManager::CreateScene("Meta");
    Audio_System::Initialize();
    struct Case {
        float master, sfx, music, hud;
        float sentMaster, sentSfx;
    };
    // The last two columns are the volumes expected after scaling: effects stored at 0.5 are sent
    // as 0.5 × 0.75 = 0.375, while the master passes unchanged at 0.2.
    const Case cases[] = {
        {1, 1, 1, 1, 1, 0.75f},
        {0.2f, 0.5f, 0.3f, 0.9f, 0.2f, 0.375f},
        {0, 0, 0, 0, 0.0001f, 0.0001f},  // silence is the mixer's floor, not minus infinity
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sfx);
        SettingsData& s = *SettingsData::instance;
        s.volMaster = c.master;
        s.volSfx = c.sfx;
        s.volMusic = c.music;
        s.volHud = c.hud;
        SettingsUpdater::Update_Audio();
        engine::AudioMixer* mixer = config->audioMixer.get();
        ASSERT_NE(mixer, nullptr);
        // Reads one exposed parameter back. A missing one fails with its name. An expectation is
        // used because a fatal assertion cannot stand in a function that returns a value.
        auto Db = [mixer](const char* name) {
            float v = 1;
            EXPECT_TRUE(mixer->GetFloat(name, v)) << name;
            return v;
        };
        EXPECT_NEAR(Db("Vol - Master"), Audio_System::Return_Volume(c.sentMaster), 1e-4);
        EXPECT_NEAR(Db("Vol - SFX"), Audio_System::Return_Volume(c.sentSfx), 1e-4);
        EXPECT_NEAR(Db("Vol - Music"), Audio_System::Return_Volume(c.music), 1e-4);
        EXPECT_NEAR(Db("Vol - HUD"), Audio_System::Return_Volume(c.hud), 1e-4);
    }
    // The fixture's own teardown does not touch the audio system, so its flag and its listeners
    // are cleared by hand.
    Audio_System::initialized = false;
    Audio_System::initializeAudioPiece.Clear();
    Audio_Config::instance = nullptr;
}

}  // namespace

namespace {

// The render pipeline follows the race; the screen stays awake while steering by tilting.
TEST_F(SettingsUpdaterTest, ThePipelineFollowsTheRaceAndTheScreenStaysAwakeOnlyForTiltSteering) {
    engine::RenderPipelineAsset menus("menus"), race("race");
    Pipeline_Config pipelines;
    pipelines.metagamePipeline = &menus;
    pipelines.racePipeline = &race;
    Pipeline_Config::instance = &pipelines;
    using Sleep = engine::platform::ScreenSleep;
    struct Case {
        bool inRace;
        int inputMode;
        engine::RenderPipelineAsset* pipeline;
        int sleep;
    };
    // All four pairings of race and input mode, showing that the two results are independent: the
    // pipeline follows the race flag alone, and the sleep setting follows the input mode alone.
    const Case cases[] = {
        {false, 0, &menus, Sleep::SystemSetting},
        {true, 0, &race, Sleep::SystemSetting},
        {true, 1, &race, Sleep::NeverSleep},
        {false, 1, &menus, Sleep::NeverSleep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inRace) + " " + std::to_string(c.inputMode));
        SettingsData::instance->gameplayInputMode = c.inputMode;
        if (c.inRace)
            SettingsUpdater::OnActivateRace();
        else
            SettingsUpdater::OnActivateGarage();
        EXPECT_EQ(engine::QualitySettings::renderPipeline.get(), c.pipeline);
        EXPECT_EQ(Sleep::timeout(), c.sleep);
    }
    // The boot keeps the screen on whatever the setting, then hands it back to the setting.
    SettingsUpdater::Set_SleepMode(true);
    EXPECT_EQ(Sleep::timeout(), Sleep::NeverSleep);
    // With input mode 0 and no argument, the call goes by the stored setting again and lets the
    // screen sleep.
    SettingsData::instance->gameplayInputMode = 0;
    SettingsUpdater::Set_SleepMode();
    EXPECT_EQ(Sleep::timeout(), Sleep::SystemSetting);
    // Both pointers lead to locals of this test and must not outlive them.
    Pipeline_Config::instance = nullptr;
    engine::QualitySettings::renderPipeline = nullptr;
}

}  // namespace
