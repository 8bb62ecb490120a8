// The race manager's loading pipeline, frame loop, requests and teardown, with stub managers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/worlds/WorldSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay/RaceGameplay_Manager_Race.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceCrashReport_System.h"
#include "race/race/RaceManager.h"
#include "race/race/Race_Config.h"
#include "race/race/SpawnCars.h"
#include "tests/race/gameplay/RaceCarFixture.h"
#include "tests/support/TestSupport.h"

namespace {
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

const engine::Json& CityScene() {
    static const engine::Json scene = [] {
        auto source = WorldGenerator::LoadSource(std::string(std::getenv("GAME_SOURCE_DIR")) +
                                                 "/content/worlds/city.json");
        return std::get<WorldScenes>(WorldGenerator::Generate(std::get<WorldSource>(source)))
            .scenes.at("gameplay_city");
    }();
    return scene;
}

// The race mode, watched: it records its calls and can fail or hold the race step back.
class StubMode : public RaceGameplay_Manager_Race {
public:
    static inline bool failInitialize = false;
    static inline bool holdStep = false;
    void Initialize(const std::string& gameMode, int targetStars, const std::string& world,
                    const std::vector<int32_t>& tracks, bool mirror, const std::vector<int32_t>& points,
                    const std::vector<uint8_t>& inverse) override {
        if (failInitialize) throw std::runtime_error("mode exploded");
        RaceGameplay_Manager_Race::Initialize(gameMode, targetStars, world, tracks, mirror, points, inverse);
        Calls().push_back("mode.init");
    }
    bool Return_A() override { return holdStep; }
    void Step() override {
        Calls().push_back("mode.step");
        RaceGameplay_Manager_Race::Step();
    }
    void Deactivate() override {
        Calls().push_back("mode.deactivate");
        RaceGameplay_Manager_Race::Deactivate();
    }
};

class StubHud : public RaceManager_Section {
public:
    void Pause_Step() override { Calls().push_back("hud.pause"); }
    void EarlyStep() override { Calls().push_back("hud.early"); }
    void Step(bool) override { Calls().push_back("hud.step"); }
};
}  // namespace

ENGINE_REGISTER_AS(RaceGameplay_Manager, StubMode, "Game.Race.Gameplay.RaceGameplay_Manager_Stub")
ENGINE_REGISTER_AS(RaceManager_Section, StubHud, "RaceHud_Manager")

class RaceManagerTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RaceCrashReport_System::Reset();
        RaceCrashReport_System::KeepHistory(true);
        Calls().clear();
        StubMode::failInitialize = StubMode::holdStep = false;
        RaceInputFeedbackData::gameRaceHud = false;
        RaceInputFeedbackData::timeScale = 1;
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Boot"));
        carTemplate = RaceCarFixture::BuildRaceCarTemplate();
        engine::SceneManager::AddBuildScene("Scenes/gameplay_city", [](engine::Scene& scene) {
            return engine::SceneFile::Populate(scene, CityScene());
        });
        gameplayConfig.groundLayerMask = 1 << 6;
        gameplayConfig.obstacleLayers = (1 << 7) | (1 << 14);
        RaceGameplay_Config::instance = &gameplayConfig;
        raceConfig.carPrefab = carTemplate.get();
        Race_Config::instance = &raceConfig;
    }
    void TearDown() override {
        if (RaceManager::instance) RaceManager::instance->Deactivate(false);
        engine::Engine::RunFrame();
        RaceCrashReport_System::Reset();
        RaceInputFeedbackData::gameRaceHud = false;
        EngineTest::TearDown();
        Race_Config::instance.reset();
        RaceGameplay_Config::instance.reset();
    }
    RaceGameplay_Config gameplayConfig;

    std::unique_ptr<engine::GameObject> carTemplate;
    Race_Config raceConfig;

    static RaceInitializeData Setup(std::string mode = "Stub") {
        RaceInitializeData d;
        d.gameMode = std::move(mode);
        d.world = "city";
        d.tracks = {1, 0};
        d.inverse = {0, 1};
        d.climate = "sunny";
        d.targetStars = 2;
        for (int i = 0; i < 8; ++i) {
            d.carData.push_back(RaceCarFixture::CarData(i == 2, i == 2));
            d.carData.back().carName = "car" + std::to_string(i);
        }
        return d;
    }

    bool Play(RaceInitializeData d) {
        auto task = RaceManager::PlayRaceAsync(std::move(d), false, false);
        EXPECT_TRUE(engine::Engine::RunUntilComplete(task, 2000));
        return task.Result();
    }
};

TEST_F(RaceManagerTest, RaceLoadsInitialisesAndActivatesInOrder) {
    ASSERT_TRUE(Play(Setup()));
    RaceManager* race = RaceManager::instance;
    ASSERT_NE(race, nullptr);
    EXPECT_TRUE(race->initialized && race->activated);
    EXPECT_FALSE(race->loading);
    EXPECT_EQ(race->Return_UserCar(), 2);
    EXPECT_EQ(race->currentTrack, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(std::vector<std::string>{"mode.init"}, Calls());
    EXPECT_EQ(RaceCrashReport_System::Return_Key("raceTrack"),
              "Mode:Stub - World:city - Tracks:1.0 - Inverse:False.True - Mirror:False - Climate:sunny");
    EXPECT_EQ(RaceCrashReport_System::Return_Key("raceCars"), "8");
    EXPECT_EQ((std::vector<std::string>{"loading", "initialCameraAnimation"}),
              RaceCrashReport_System::Return_History("raceState"));
    const std::vector<std::string> expected = {"Pre",
                                               "creatingManagers",
                                               "unloadingAssetBundles",
                                               "loadingAssetBundles",
                                               "loadAssets",
                                               "loadAssets.gameplay",
                                               "raceGameObjectPool",
                                               "connectionsSubscribe",
                                               "initialize",
                                               "section.gameplay",
                                               "section.hud",
                                               "section.visualsWorld",
                                               "section.visualsCarModel",
                                               "section.visualsCarEffects",
                                               "section.audioWorld",
                                               "section.audioCar",
                                               "section.audioHud",
                                               "spawnCars",
                                               "spawnCars.instantiate.car0",
                                               "spawnCars.instantiate.car1",
                                               "spawnCars.instantiate.car2",
                                               "spawnCars.instantiate.car3",
                                               "spawnCars.instantiate.car4",
                                               "spawnCars.instantiate.car5",
                                               "spawnCars.instantiate.car6",
                                               "spawnCars.instantiate.car7",
                                               "spawnCars.bonus",
                                               "spawnCars.initialize.car0",
                                               "spawnCars.initialize.car1",
                                               "spawnCars.initialize.car2",
                                               "spawnCars.initialize.car3",
                                               "spawnCars.initialize.car4",
                                               "spawnCars.initialize.car5",
                                               "spawnCars.initialize.car6",
                                               "spawnCars.initialize.car7",
                                               "spawnCars.inputController.car0",
                                               "spawnCars.inputController.car1",
                                               "spawnCars.inputController.car3",
                                               "spawnCars.inputController.car4",
                                               "spawnCars.inputController.car5",
                                               "spawnCars.inputController.car6",
                                               "spawnCars.inputController.car7",
                                               "spawnCars.carResultData.car0",
                                               "spawnCars.carResultData.car1",
                                               "spawnCars.carResultData.car2",
                                               "spawnCars.carResultData.car3",
                                               "spawnCars.carResultData.car4",
                                               "spawnCars.carResultData.car5",
                                               "spawnCars.carResultData.car6",
                                               "spawnCars.carResultData.car7",
                                               "spawnCars.post",
                                               "section.inputs",
                                               "section.camera",
                                               "section.cameraEffects",
                                               "section.hudMinimap",
                                               "initialize.startCarEngines",
                                               "initialize.mirror",
                                               "initialize.audioPause",
                                               "initialize.cheats",
                                               "initialize.setUser",
                                               "initialize.finalAction",
                                               "initialize.complete",
                                               "longWait",
                                               "cameraScan",
                                               "benchmark",
                                               "activating",
                                               "complete"};
    EXPECT_EQ(expected, RaceCrashReport_System::Return_History("raceLoading"));
}

TEST_F(RaceManagerTest, FailedLoadIsReportedAndNeverLeavesTimeFrozen) {
    struct Case {
        const char* name;
        std::string mode;
        bool failInitialize;
        std::string crashLine;
    };
    for (const Case& c :
         {Case{"no class", "Nowhere", false, "Game.Race.Gameplay.RaceGameplay_Manager_Nowhere"},
          Case{"initialise throws", "Stub", true, "mode exploded"}}) {
        SCOPED_TRACE(c.name);
        StubMode::failInitialize = c.failInitialize;
        testing_support::LogCapture log;
        EXPECT_FALSE(Play(Setup(c.mode)));
        ASSERT_FALSE(log.lines().empty());
        EXPECT_EQ(log.lines().back().text.rfind("RACE INITIALIZE ERROR\n", 0), 0u);
        ASSERT_FALSE(RaceCrashReport_System::Return_LogLines().empty());
        EXPECT_NE(RaceCrashReport_System::Return_LogLines().back().find(c.crashLine), std::string::npos);
        EXPECT_GT(engine::Time::timeScale(), 0);
        ASSERT_NE(RaceManager::instance, nullptr);
        EXPECT_FALSE(RaceManager::instance->activated);
        EXPECT_FALSE(RaceManager::instance->loading);
    }
}

TEST_F(RaceManagerTest, LoadingPercentTruncatesEachStageAndReachesHundredOnlyAtTheEnd) {
    struct Case {
        float p[7];
        int percent;
    };
    const Case cases[] = {{{0, 0, 0, 0, 0, 0, 0}, 0},
                          {{1, 0.999f, 0, 0, 0, 0, 0}, 59},
                          {{1, 1, 1, 1, 1, 1, 0.99f}, 99},
                          {{1, 1, 1, 1, 1, 1, 1}, 100},
                          {{0.55f, 0.5f, 0.55f, 0.5f, 0.5f, 0.5f, 0.5f}, 5 + 25 + 11 + 2 + 2 + 2 + 2}};
    for (const Case& c : cases) EXPECT_EQ(RaceManager::Return_LoadingPercent(c.p), c.percent);
}

TEST_F(RaceManagerTest, PauseAndResumeAreServedAtTheStartOfTheNextFrame) {
    RaceInputFeedbackData::gameRaceHud = true;
    ASSERT_TRUE(Play(Setup()));
    RaceManager* race = RaceManager::instance;
    std::vector<bool> pauses;
    race->onPauseAction.Add([&](bool p) { pauses.push_back(p); });

    race->Invoke_SummonPauseGame();
    EXPECT_FALSE(race->isPaused);
    Calls().clear();
    engine::Engine::RunFrame();
    EXPECT_TRUE(race->isPaused);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(std::vector<std::string>{"hud.pause"}, Calls());

    race->Invoke_SummonResumeGame();
    Calls().clear();
    engine::Engine::RunFrame();
    EXPECT_FALSE(race->isPaused);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ((std::vector<std::string>{"hud.pause", "hud.early", "mode.step", "hud.step"}), Calls());

    race->Invoke_SummonPauseGame();
    race->Invoke_SummonResumeGame();
    engine::Engine::RunFrame();
    EXPECT_FALSE(race->isPaused);
    EXPECT_EQ((std::vector<bool>{true, false, true, false}), pauses);
}

TEST_F(RaceManagerTest, GameModeCanHoldTheStepBack) {
    ASSERT_TRUE(Play(Setup()));
    StubMode::holdStep = true;
    Calls().clear();
    engine::Engine::RunFrame();
    EXPECT_TRUE(Calls().empty());
}

TEST_F(RaceManagerTest, RequestsRaiseTheirEventsAndTheRaceEndsOnce) {
    ASSERT_TRUE(Play(Setup()));
    RaceManager* race = RaceManager::instance;
    int restart = 0, quit = 0, settings = 0, complete = 0;
    auto r = [&] { ++restart; };
    auto q = [&] { ++quit; };
    auto s = [&] { ++settings; };
    auto c = [&](RaceResultData*) { ++complete; };
    engine::Delegate<void()> hr(r), hq(q), hs(s);
    engine::Delegate<void(RaceResultData*)> hc(c);
    RaceManager::onRaceRestartAction.Add(hr);
    RaceManager::onRaceAbandonQuitAction.Add(hq);
    RaceManager::onRaceSettingsAction.Add(hs);
    RaceManager::onRaceCompleteQuitAction.Add(hc);

    race->Invoke_RestartGame();
    race->Invoke_QuitGame();
    race->Invoke_SettingsGame();
    race->Invoke_EndRaceTap();
    RaceManager::OnStartEnd();  // the result screen's tap after the HUD's own
    race->Invoke_QuitGame();
    EXPECT_EQ(restart, 1);
    EXPECT_EQ(quit, 1);
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(complete, 1);

    RaceManager::onRaceRestartAction.Remove(hr);
    RaceManager::onRaceAbandonQuitAction.Remove(hq);
    RaceManager::onRaceSettingsAction.Remove(hs);
    RaceManager::onRaceCompleteQuitAction.Remove(hc);
}

TEST_F(RaceManagerTest, ProgressKeysAreWrittenAtTensAndOnlyForwards) {
    ASSERT_TRUE(Play(Setup()));
    std::vector<int> raised;
    engine::Delegate<void(int)> h([&](int p) { raised.push_back(p); });
    RaceManager::onRaceProgressAction.Add(h);
    for (int p : {5, 10, 10, 9, 20}) RaceManager::instance->OnRaceProgress(p);
    RaceManager::onRaceProgressAction.Remove(h);
    EXPECT_EQ((std::vector<int>{5, 10, 20}), raised);
    EXPECT_EQ((std::vector<std::string>{"10", "20"}), RaceCrashReport_System::Return_History("raceProgress"));
}

TEST_F(RaceManagerTest, AutomaticDrivingOffReturnsFastRacesToNormalSpeed) {
    ASSERT_TRUE(Play(Setup()));
    RaceInputFeedbackData::inputAutoAi = true;
    RaceInputFeedbackData::timeScale = 2;
    RaceManager::instance->OnChangeAI();
    EXPECT_FALSE(RaceInputFeedbackData::inputAutoAi);
    EXPECT_EQ(RaceInputFeedbackData::timeScale, 1);
    RaceInputFeedbackData::timeScale = 2;
    RaceManager::instance->OnChangeAI();
    EXPECT_TRUE(RaceInputFeedbackData::inputAutoAi);
    EXPECT_EQ(RaceInputFeedbackData::timeScale, 2);
    RaceInputFeedbackData::inputAutoAi = false;
    RaceInputFeedbackData::timeScale = 1;
}

TEST_F(RaceManagerTest, TeardownResetsKeysAndLeavesNoRaceBehind) {
    ASSERT_TRUE(Play(Setup()));
    RaceManager::instance->OnRaceProgress(30);
    int deactivated = 0;
    engine::Delegate<void()> h([&] { ++deactivated; });
    RaceManager::onRaceDeactivateAction.Add(h);
    RaceManager::instance->Deactivate(true);
    RaceManager::onRaceDeactivateAction.Remove(h);
    engine::Engine::RunFrame();
    EXPECT_EQ(RaceManager::instance, nullptr);
    EXPECT_EQ(deactivated, 1);
    EXPECT_EQ(Calls().back(), "mode.deactivate");
    EXPECT_EQ(RaceCrashReport_System::Return_Key("raceState"), "deactivated");
    for (const char* key : {"raceLoading", "raceCars", "raceStars", "raceBoss", "raceProgress", "raceTrack"})
        EXPECT_EQ(RaceCrashReport_System::Return_Key(key), "") << key;
}

TEST_F(RaceManagerTest, ARestartBuildsANewRaceManager) {
    ASSERT_TRUE(Play(Setup()));
    RaceManager* first = RaceManager::instance;
    first->Deactivate(true);
    ASSERT_TRUE(Play(Setup()));
    EXPECT_NE(RaceManager::instance, nullptr);
    EXPECT_TRUE(RaceManager::instance->activated);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Race")->rootCount(), 1);
}

TEST_F(RaceManagerTest, CarsTakeTheirGridSlotsAndLeaveWithTheRace) {
    ASSERT_TRUE(Play(Setup()));
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    ASSERT_EQ(refs->allGameplayCars.size(), 8u);
    ASSERT_EQ(SpawnCars::allCars.size(), 8u);
    EXPECT_EQ(refs->playerGameplayCar, refs->allGameplayCars[2]);
    engine::Transform* grid = refs->Return_TrackInfo(0)->spawnPointContainer->transform();
    const int slots = grid->childCount();
    const std::vector<int> row = SpawnCars::Return_SpawnRow(8);
    EXPECT_EQ(row, (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8}));
    for (int i = 0; i < 8; ++i) {
        RaceGameplayCar_Controller* car = refs->allGameplayCars[i];
        EXPECT_EQ(car->gameObject()->name(), "car" + std::to_string(i) + (i == 2 ? " (Player)" : " (Enemy)"));
        EXPECT_EQ(car->transform()->parent(), RaceManager::instance->transform());
        // A grid shorter than the row puts the car on the slot the row leaves free.
        const int slot = row[i] < slots ? row[i] : SpawnCars::Return_FreeSlot(row, slots);
        ASSERT_GE(slot, 0);
        EXPECT_LT(glm::distance(car->transform()->position(), grid->GetChild(slot)->position()), 3.0f) << i;
    }
    EXPECT_EQ(RaceGameplay_RuntimeData::instance->racingCars, refs->allGameplayCars);

    RaceManager::instance->Deactivate(true);
    engine::Engine::RunFrame();
    EXPECT_TRUE(SpawnCars::allCars.empty());
    EXPECT_TRUE(refs->allGameplayCars.empty());
    EXPECT_EQ(refs->playerGameplayCar, nullptr);
}

TEST(SpawnCars, RowsExistForOneToNineCars) {
    EXPECT_TRUE(SpawnCars::Return_SpawnRow(0).empty());
    EXPECT_TRUE(SpawnCars::Return_SpawnRow(10).empty());
    for (int n = 1; n <= 9; ++n) {
        const auto row = SpawnCars::Return_SpawnRow(n);
        ASSERT_EQ(static_cast<int>(row.size()), n);
        EXPECT_EQ(row.front(), 0);
        EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
    }
}
