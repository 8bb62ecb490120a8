// The main road without the meta game, headless, with the real race on the built content: race 1 from a
// fresh progress record, launched as the meta game does (set-up, then start), runs to its end on automatic
// driving; the end tap quits; restart, abandon and a race that fails to load come back as they should.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/race_runner/RaceRunnerContent.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "meta/data/Meta_Config.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/general/RaceResultData.h"
#include "race/race/RaceManager.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/MetaData.h"
#include "shell/general/SettingsData.h"
#include "shell/launch/LoadRace.h"
#include "shell/launch/StartRace.h"
#include "shell/settings/SettingsUpdater.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "wiring/MetaRaceEconomy.h"
#include "wiring/StaticConnections.h"

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Counts only the regular files lying directly in the result folder. A missing folder counts as 0
// and returns early, because a directory iterator built on a path that does not exist throws. Each
// test of is_regular_file adds 0 or 1 to the sum.
size_t ResultFiles(const std::string& dataDir) {
    const std::filesystem::path folder = dataDir + "/" + std::string(RaceResultData::kFolder);
    if (!std::filesystem::exists(folder)) return 0;
    size_t n = 0;
    for (auto& e : std::filesystem::directory_iterator(folder)) n += e.is_regular_file();
    return n;
}

// Points the game's static instances at objects this fixture holds, then counts how a launch ended
// through two delegates. gtest builds a new fixture for each test, so loaded and quits start at 0
// every time, while the statics outlive it and have to be put back by hand in TearDown.
class MainRoad : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        logs.logInBuilds = true;
        // The static points at a member, so it must not outlive the fixture. TearDown sets it to
        // null only after the base TearDown has run, which leaves a log configuration in place
        // during that step.
        DebugLog_Config::instance = &logs;
        content = std::make_unique<RaceRunnerContent>(std::string(GAME_CONTENT_OUT) + "/Android");
        std::string error;
        economy = Meta_Config::FromJson(ReadAll(std::string(GAME_CONTENT_SOURCE) + "/bundles/config/MetaConfig.json"),
                                        error);
        ASSERT_TRUE(economy) << error;
        // The unique_ptr member stays the owner; the static only refers to the same object, and
        // the reset in TearDown lets go of that reference.
        Meta_Config::instance = economy.get();
        StartRace::economy = &metaEconomy;
        // The catalogue, as the boot takes it from "car - data".
        AssetBundles_System::AssetBundleLoader loader;
        auto load = loader.Load_AssetBundle(std::string(CarList_Config::kBundleName), true);
        // The load is a coroutine that needs frames to move on, so the engine is driven here until
        // it completes, with 600 as the limit. The record can be asked for only after that.
        engine::Engine::RunUntilComplete(load, 600);
        AssetBundles_Reference* record = AssetBundles_System::Return_Reference(CarList_Config::kBundleName);
        ASSERT_NE(record, nullptr);
        CarList_Config::instance =
            dynamic_cast<CarList_Config*>(record->Return_Object(CarList_Config::kAssetName, CarList_Config::kAssetClass));
        // dynamic_cast gives null both when the asset is absent and when it has another class, so
        // this one check covers the two cases.
        ASSERT_TRUE(CarList_Config::instance);
        MetaData::Load();
        SettingsData::Load();
        ASSERT_TRUE(MetaData::instance && SettingsData::instance);
        StaticConnections::Initialize();
        // No test here steers, so the race must drive the player's car itself. The flag is static
        // and TearDown switches it off again.
        RaceInputFeedbackData::inputAutoAi = true;
        // The scenes that outlive every race.
        engine::SceneManager::CreateScene(LoadRace::kBootScene);
        engine::SceneManager::CreateScene(LoadRace::kGarageScene);
        LoadRace::onRaceLoaded.Add(onLoaded);
        LoadRace::onRaceQuit.Add(onQuit);
    }
    void TearDown() override {
        LoadRace::Reset();
        // The events below lose their subscribers, so the flag must not go on saying that the
        // wiring is in place when the next test calls Initialize.
        StaticConnections::initialized = false;
        for (auto* e : {&RaceManager::onRaceAbandonQuitAction, &RaceManager::onRaceRestartAction,
                        &RaceManager::onActivateRaceAction, &RaceManager::onRaceDeactivateAction})
            e->Clear();
        RaceManager::onRaceCompleteQuitAction.Clear();
        SettingsUpdater::Reset();
        EngineTest::TearDown();
        DebugLog_Config::instance = nullptr;
        AssetBundles_System::Reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        StartRace::economy = nullptr;
        Meta_Config::instance.reset();
        CarList_Config::instance.reset();
        MetaData::instance.reset();
        SettingsData::instance.reset();
        RaceInputFeedbackData::inputAutoAi = false;
        content.reset();
    }

    // The meta game's road into a race: the set-up, then the start once the loading screen shows.
    bool Launch() {
        // The set-up is drawn into StartRace::data first, and the start then works from it. The
        // wait ends on either event, so a race that fails to load does not use up all 20000
        // frames. True therefore means only that the launch was answered, and the tests check
        // loaded themselves.
        StartRace::InvokePlayA();
        StartRace::InvokePlay();
        return engine::Engine::RunUntil([this] { return loaded > 0 || quits > 0; }, 20000);
    }
    bool RunUntil(const std::function<bool()>& done, int frames) { return engine::Engine::RunUntil(done, frames); }

    DebugLog_Config logs;
    std::unique_ptr<RaceRunnerContent> content;
    std::unique_ptr<Meta_Config> economy;
    MetaRaceEconomy metaEconomy;
    int loaded = 0, quits = 0;
    std::vector<std::string> scenesAtQuit;
    engine::Delegate<void()> onLoaded{[this] { ++loaded; }};
    // The scene names are taken inside the event, so they show what was still loaded at the moment
    // the quit was announced and not some frames later.
    engine::Delegate<void()> onQuit{[this] {
        ++quits;
        scenesAtQuit = SceneLoader_System::Return_AllLoadedSceneNames();
    }};
};

// Compared as a vector, so the order counts too: boot before garage, as SetUp creates them.
const std::vector<std::string> kSurvivors = {LoadRace::kBootScene, LoadRace::kGarageScene};

TEST_F(MainRoad, RaceOneRunsToItsEndAndTheEndTapBringsThePlayerBackWithTheResultSaved) {
    ASSERT_TRUE(Launch());
    // Launch also returns true after a quit, so this separates a race that loaded from one that
    // came back.
    ASSERT_EQ(loaded, 1);
    ASSERT_NE(RaceManager::instance, nullptr);
    EXPECT_EQ(StartRace::data.world, "coast");
    EXPECT_EQ(StartRace::data.tracks, std::vector<int32_t>{0});
    EXPECT_EQ(LoadRace::raceData.world, "coast");
    EXPECT_TRUE(SettingsUpdater::raceActive);

    // The result file comes after the race is deactivated, and the lightmaps go last.
    size_t filesAtDeactivation = 99;
    // The count starts at 99, so the later check for 0 fails as well if the event never came. A
    // start value of 0 would hide that.
    engine::Delegate<void()> onDeactivate([&] { filesAtDeactivation = ResultFiles(dataDir); });
    RaceManager::onRaceDeactivateAction.Add(onDeactivate);
    // The runtime data is tested for null before its flag is read, as it need not exist in every
    // frame of the wait.
    ASSERT_TRUE(RunUntil(
        [] { return RaceGameplay_RuntimeData::instance && RaceGameplay_RuntimeData::instance->playerReachedEnd; },
        200000))
        << "the player's car did not reach the end";
    // The result screen's continue tap.
    RaceManager::OnStartEnd();
    ASSERT_TRUE(RunUntil([this] { return quits > 0; }, 600));
    // The delegate and the count it writes are locals, so it leaves the static event before they
    // go out of scope.
    RaceManager::onRaceDeactivateAction.Remove(onDeactivate);

    EXPECT_EQ(filesAtDeactivation, 0u);
    // With 0 files at deactivation and 1 now, the result must have been written between the
    // deactivation and the end of the wait for the quit.
    EXPECT_EQ(ResultFiles(dataDir), 1u);
    EXPECT_EQ(scenesAtQuit, kSurvivors);
    EXPECT_EQ(RaceManager::instance, nullptr);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(SettingsUpdater::raceActive);
    EXPECT_EQ(loaded, 1);
}

TEST_F(MainRoad, ARestartLoadsTheSameRaceAgainWithoutAnnouncingItAndAnAbandonSavesNothing) {
    ASSERT_TRUE(Launch());
    ASSERT_EQ(loaded, 1);
    RaceManager* first = RaceManager::instance;
    ASSERT_NE(first, nullptr);
    RaceManager::onRaceRestartAction.Invoke();
    // The old manager is used only as an address to compare with and is never dereferenced, since
    // the restart replaces it. The wait passes through null and ends only when a different manager
    // is there and has been activated.
    ASSERT_TRUE(RunUntil([first] { return RaceManager::instance && RaceManager::instance != first &&
                                          RaceManager::instance->activated; },
                         20000));
    EXPECT_EQ(loaded, 1) << "a restart announced a new race";
    EXPECT_EQ(quits, 0);
    EXPECT_EQ(RaceManager::instance->Return_Data().world, LoadRace::raceData.world);

    // A slowed clock makes the last check mean something: the quit has to bring the scale from
    // 0.25 back to 1.
    engine::Time::SetTimeScale(0.25f);
    RaceManager::instance->Invoke_QuitGame();
    ASSERT_TRUE(RunUntil([this] { return quits > 0; }, 600));
    EXPECT_EQ(ResultFiles(dataDir), 0u);
    EXPECT_EQ(scenesAtQuit, kSurvivors);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(MainRoad, ARaceThatFailsToLoadComesBackAsAnAbandonedRaceWithALogLine) {
    testing_support::LogCapture log;
    StartRace::InvokePlayA();
    // The world is swapped between the set-up and the start, which is why this test does not use
    // Launch. The start reads StartRace::data, so it asks for a world that cannot be loaded.
    StartRace::data.world = "moon";
    StartRace::InvokePlay();
    ASSERT_TRUE(RunUntil([this] { return quits > 0; }, 20000));
    EXPECT_EQ(loaded, 0);
    EXPECT_EQ(RaceManager::instance, nullptr);
    EXPECT_EQ(scenesAtQuit, kSurvivors);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(ResultFiles(dataDir), 0u);
    EXPECT_TRUE(log.Contains("The race did not load"));
}

TEST_F(MainRoad, AQuitGoesOnPastASceneThatCannotBeUnloaded) {
    testing_support::LogCapture log;
    engine::SceneManager::CreateScene("Race.Leftover");
    // Someone else takes the scene away while the quit waits on the one before it.
    engine::SceneManager::CreateScene("Race.Gone");
    // Unloading the first scene triggers the removal of the second, so Race.Gone disappears while
    // the quit is still working through the scenes. The quit must log that, carry on and still
    // announce itself once.
    engine::Delegate<void(engine::Scene*)> takeAway([](engine::Scene* s) {
        if (s && s->name() == "Race.Leftover") engine::SceneManager::UnloadSceneAsync("Race.Gone");
    });
    engine::SceneManager::sceneUnloaded().Add(takeAway);
    // The quit is called directly with no race launched, so the two extra scenes are all it has to
    // clear away beside the survivors.
    auto quit = LoadRace::QuitRaceAsync();
    engine::Engine::RunUntilComplete(quit, 600);
    engine::SceneManager::sceneUnloaded().Remove(takeAway);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(scenesAtQuit, kSurvivors);
    EXPECT_TRUE(log.Contains("could not be unloaded"));
}

}  // namespace
