// The race manager's loading pipeline, frame loop, requests and teardown, with stub managers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "content/worlds/WorldSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay/RaceGameplay_Manager_Race.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/gameplay_track/RCC_DetectionZone.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/general/RaceResultData.h"
#include "race/inputs/InputController_Player.h"
#include "race/inputs/RaceInputs_Manager.h"
#include "race/race/Benchmark_Config.h"
#include "race/race/RaceCrashReport_System.h"
#include "race/race/RaceManager.h"
#include "race/race/Race_Config.h"
#include "race/race/SpawnCars.h"
#include "tests/race/gameplay/RaceCarFixture.h"
#include "tests/race/race/PresentationFakes.h"
#include "engine/render/LODGroup.h"
#include "race/presentation/IRaceAudioWorld_SceneReferences.h"
#include "race/presentation/IRaceHudMinimap_SceneReferences.h"
#include "race/presentation/IMinimapManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/debuglog/LocalData_System.h"

namespace {
// One log shared by the stub game mode below and the presentation fakes, returned by reference so
// that a test can clear it as well as read it. Because both sides append to the same list,
// comparing it with an expected vector checks the order of calls across the game mode, HUD, camera
// and world, and not just that each call happened.
std::vector<std::string>& Calls() {
    return fakes::Log();
}

// The frame's steps among the calls: the HUD's three and the game mode's.
std::vector<std::string> FrameSteps() {
    // Copies the matching entries and keeps their order. Other entries, such as the HUD's
    // hud.OnPause notice, are dropped here, so a test can compare one frame's steps exactly while
    // the rest of the log stays available for its own check.
    std::vector<std::string> out;
    for (auto& c : Calls())
        if (c == "hud.Pause_Step" || c == "hud.EarlyStep" || c == "hud.Step" || c == "mode.step") out.push_back(c);
    return out;
}

const engine::Json& CityScene() {
    // Generated on the first call and kept for the rest of the process, so the world generator
    // runs once however many tests load the scene. The lambda returns by value, which copies the
    // scene out before the temporary set of generated scenes is destroyed.
    static const engine::Json scene = [] {
        // Needs GAME_SOURCE_DIR in the environment. The std::get calls here and in the return
        // below throw if loading or generating gave another alternative than the expected one, so
        // a broken world source stops the test instead of yielding an empty scene.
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
    // Static because the race manager creates the stub itself from its registered name, so a test
    // has no instance to configure before the load starts. The value outlives a test, which is why
    // SetUp clears both switches.
    static inline bool failInitialize = false;
    static inline bool holdStep = false;
    void Initialize(const std::string& gameMode, int targetStars, const std::string& world,
                    const std::vector<int32_t>& tracks, bool mirror, const std::vector<int32_t>& points,
                    const std::vector<uint8_t>& inverse) override {
        // Throws before the base class has run and before mode.init is logged, so a failed
        // initialisation leaves no mode.init entry. In the normal path the entry is added after
        // the base call and therefore means that initialisation finished.
        if (failInitialize) throw std::runtime_error("mode exploded");
        RaceGameplay_Manager_Race::Initialize(gameMode, targetStars, world, tracks, mirror, points, inverse);
        Calls().push_back("mode.init");
    }
    // While holdStep is set this answers true, and GameModeCanHoldTheStepBack expects that a frame
    // then logs no mode.step at all.
    bool Return_A() override { return holdStep; }
    // Logged before the base step runs, so mode.step marks where the step begins and anything that
    // the real step causes to be logged comes after it. Deactivate below follows the same order.
    void Step() override {
        Calls().push_back("mode.step");
        RaceGameplay_Manager_Race::Step();
    }
    void Deactivate() override {
        Calls().push_back("mode.deactivate");
        RaceGameplay_Manager_Race::Deactivate();
    }
};

}  // namespace

// Registers the stub under the class name that belongs to the game mode "Stub", the default of
// Setup(). The mode text is the end of the class name, so "Nowhere" in the failed-load test leads
// to a name ending in RaceGameplay_Manager_Nowhere, which has no class.
ENGINE_REGISTER_AS(RaceGameplay_Manager, StubMode, "Game.Race.Gameplay.RaceGameplay_Manager_Stub")

class RaceManagerTest : public testing_support::EngineTest {
protected:
    // Builds what a load needs before any race starts: an active scene, the car template, the
    // gameplay scene under its build path and both configs. The static switches and logs are put
    // back first, since they keep their values from one test to the next.
    void SetUp() override {
        EngineTest::SetUp();
        RaceCrashReport_System::Reset();
        // With history on, Return_History gives the sequence of values a key went through. The
        // loading, state and progress checks compare whole sequences, while Return_Key gives just
        // the present value.
        RaceCrashReport_System::KeepHistory(true);
        fakes::Reset();
        StubMode::failInitialize = StubMode::holdStep = false;
        RaceInputFeedbackData::gameRaceHud = false;
        RaceInputFeedbackData::timeScale = 1;
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Boot"));
        carTemplate = RaceCarFixture::BuildRaceCarTemplate();
        // Registers the generated city under the gameplay scene's path, so loading that scene in a
        // race fills it from the shared JSON and no scene file is needed on disk.
        engine::SceneManager::AddBuildScene("Scenes/gameplay_city", [](engine::Scene& scene) {
            return engine::SceneFile::Populate(scene, CityScene());
        });
        // These are bit masks, not layer numbers: layer 6 gives 64, and layers 7 and 14 together
        // give 128 + 16384 = 16512.
        gameplayConfig.groundLayerMask = 1 << 6;
        gameplayConfig.obstacleLayers = (1 << 7) | (1 << 14);
        // The global config pointers refer to members of this fixture, so they must be let go
        // before the fixture is destroyed. TearDown does that in its last two lines.
        RaceGameplay_Config::instance = &gameplayConfig;
        raceConfig.carPrefab = carTemplate.get();
        Race_Config::instance = &raceConfig;
    }
    // Takes down a race that the test left running, then runs a frame so that removal put off to
    // the frame loop can finish while the engine still exists. The configs are released last,
    // after the race and the base teardown are done with them.
    void TearDown() override {
        if (RaceManager::instance) RaceManager::instance->Deactivate(false);
        engine::Engine::RunFrame();
        RaceCrashReport_System::Reset();
        // These switches are static and would carry over into the next test. Just the HUD, camera,
        // world visuals and camera mode are restored here, so a test that turns on other modules
        // has to turn them off itself.
        RaceInputFeedbackData::gameRaceHud = RaceInputFeedbackData::gameRaceCamera = false;
        RaceInputFeedbackData::gameRaceVisualsWorld = false;
        RaceInputFeedbackData::inputCameraMode = true;
        EngineTest::TearDown();
        Race_Config::instance.reset();
        RaceGameplay_Config::instance.reset();
    }
    RaceGameplay_Config gameplayConfig;

    // Owns the car template; raceConfig.carPrefab borrows the raw pointer. Members are destroyed
    // in reverse order, so raceConfig goes before the template it points to.
    std::unique_ptr<engine::GameObject> carTemplate;
    Race_Config raceConfig;

    // The default race that many expected values below rest on: track 1 forwards, then track 0
    // reversed, with eight cars of which car 2 alone is the player's and in the player's team.
    // Changing the tracks, the directions or the player's index means changing those expectations
    // too.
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
            // The names turn up in the loading steps, as in spawnCars.instantiate.car0, and in the
            // game object names, as in "car2 (Player)".
            d.carData.back().carName = "car" + std::to_string(i);
        }
        return d;
    }

    // Runs engine frames until the load has finished, up to 2000 of them, and returns the load's
    // own result. False is a valid answer that the failure tests expect, so each caller checks it.
    // The final false leaves out the frame-rate benchmark, which has its own test.
    bool Play(RaceInitializeData d) {
        auto task = RaceManager::PlayRaceAsync(std::move(d), false, false);
        EXPECT_TRUE(engine::Engine::RunUntilComplete(task, 2000));
        return task.Result();
    }
};

// Checks a full load with the optional modules off, by its end state, the fakes' log and the
// crash-report history.
TEST_F(RaceManagerTest, RaceLoadsInitialisesAndActivatesInOrder) {
    ASSERT_TRUE(Play(Setup()));
    RaceManager* race = RaceManager::instance;
    ASSERT_NE(race, nullptr);
    EXPECT_TRUE(race->initialized && race->activated);
    EXPECT_FALSE(race->loading);
    EXPECT_EQ(race->Return_UserCar(), 2);
    EXPECT_EQ(race->currentTrack, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // Every module is off: the persistent scenes of the camera, HUD and world are removed, nothing else runs.
    EXPECT_EQ((std::vector<std::string>{"camera.Destroy", "hud.Destroy", "world.Destroy", "mode.init"}), Calls());
    // Per-slot values are joined with dots, in slot order: tracks {1, 0} become "1.0" and the
    // inverse flags {0, 1} become "False.True".
    EXPECT_EQ(RaceCrashReport_System::Return_Key("raceTrack"),
              "Mode:Stub - World:city - Tracks:1.0 - Inverse:False.True - Mirror:False - Climate:sunny");
    EXPECT_EQ(RaceCrashReport_System::Return_Key("raceCars"), "8");
    EXPECT_EQ((std::vector<std::string>{"loading", "initialCameraAnimation"}),
              RaceCrashReport_System::Return_History("raceState"));
    // Each spawning phase goes through all its cars before the next phase starts, so every car
    // exists before the first one is initialised. Car 2 has no inputController step because the
    // player drives it, which leaves seven such entries for eight cars. The section steps are
    // reported even for modules that are switched off.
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

// Covers two points of failure: the mode's class cannot be found, or it is created and then throws
// while initialising. Both must end with a false result, a logged error and a running clock.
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
        // rfind with start position 0 can match at the very beginning alone, so this is a
        // starts-with test on the last log line.
        EXPECT_EQ(log.lines().back().text.rfind("RACE INITIALIZE ERROR\n", 0), 0u);
        ASSERT_FALSE(RaceCrashReport_System::Return_LogLines().empty());
        EXPECT_NE(RaceCrashReport_System::Return_LogLines().back().find(c.crashLine), std::string::npos);
        // A time scale left at zero would freeze whatever the player sees after the failed load.
        // Any positive value is accepted here.
        EXPECT_GT(engine::Time::timeScale(), 0);
        // The failed race manager stays behind as the instance, neither loading nor activated. The
        // second case therefore also shows that a new load can start while a failed one is still
        // present.
        ASSERT_NE(RaceManager::instance, nullptr);
        EXPECT_FALSE(RaceManager::instance->activated);
        EXPECT_FALSE(RaceManager::instance->loading);
    }
}

// The expected values fit stage weights of 10, 50, 20 and four times 5, with each product cut to a
// whole number before adding. In the second row 0.999 of 50 gives 49, so the total is 10 + 49 =
// 59. In the last row the stages add up to 49, whereas adding first and cutting once would give
// 51. In the third row the final stage gives 4 of its 5 points, hence 99.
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

// The HUD is switched on before the load so that its steps appear in the log next to the game
// mode's.
TEST_F(RaceManagerTest, PauseAndResumeAreServedAtTheStartOfTheNextFrame) {
    RaceInputFeedbackData::gameRaceHud = true;
    ASSERT_TRUE(Play(Setup()));
    RaceManager* race = RaceManager::instance;
    std::vector<bool> pauses;
    race->onPauseAction.Add([&](bool p) { pauses.push_back(p); });

    // The call just files a request: isPaused stays false until the frame loop takes it up.
    // Clearing the log afterwards leaves the entries of that one frame for the checks below.
    race->Invoke_SummonPauseGame();
    EXPECT_FALSE(race->isPaused);
    Calls().clear();
    engine::Engine::RunFrame();
    EXPECT_TRUE(race->isPaused);
    // The pause works through the engine's time scale, so anything driven by scaled time stands
    // still as well.
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // The HUD hears the pause; of the frame's steps only its pause step runs.
    EXPECT_EQ(fakes::LogOf("hud.OnPause"), std::vector<std::string>{"hud.OnPause"});
    EXPECT_EQ(std::vector<std::string>{"hud.Pause_Step"}, FrameSteps());

    race->Invoke_SummonResumeGame();
    Calls().clear();
    engine::Engine::RunFrame();
    EXPECT_FALSE(race->isPaused);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // In the frame that serves the resume the HUD's pause step still comes first, and then the
    // normal order returns: HUD early step, game mode, HUD step.
    EXPECT_EQ((std::vector<std::string>{"hud.Pause_Step", "hud.EarlyStep", "mode.step", "hud.Step"}), FrameSteps());

    // Two requests made before the same frame are both served, pause first, so listeners hear true
    // and then false and the race ends up running. The second one does not simply cancel the
    // first.
    race->Invoke_SummonPauseGame();
    race->Invoke_SummonResumeGame();
    engine::Engine::RunFrame();
    EXPECT_FALSE(race->isPaused);
    EXPECT_EQ((std::vector<bool>{true, false, true, false}), pauses);
}

TEST_F(RaceManagerTest, GameModeCanHoldTheStepBack) {
    ASSERT_TRUE(Play(Setup()));
    // Set after the load, so that loading is not held back and just the next frame is affected.
    // With the HUD off, mode.step is what a frame would otherwise log, and an empty log shows that
    // it was held.
    StubMode::holdStep = true;
    Calls().clear();
    engine::Engine::RunFrame();
    EXPECT_TRUE(Calls().empty());
}

// The receivers here just count and do not tear the race down, so one race can take all the
// requests in turn.
TEST_F(RaceManagerTest, RequestsRaiseTheirEventsAndTheRaceEndsOnce) {
    ASSERT_TRUE(Play(Setup()));
    RaceManager* race = RaceManager::instance;
    int restart = 0, quit = 0, settings = 0, complete = 0;
    auto r = [&] { ++restart; };
    auto q = [&] { ++quit; };
    auto s = [&] { ++settings; };
    auto c = [&](RaceResultData*) { ++complete; };
    // The delegates are kept in variables because Remove is given the same objects that Add
    // received. The events are static and outlive this test, so a delegate left behind would later
    // write to counters that no longer exist.
    engine::Delegate<void()> hr(r), hq(q), hs(s);
    engine::Delegate<void(RaceResultData*)> hc(c);
    RaceManager::onRaceRestartAction.Add(hr);
    RaceManager::onRaceAbandonQuitAction.Add(hq);
    RaceManager::onRaceSettingsAction.Add(hs);
    RaceManager::onRaceCompleteQuitAction.Add(hc);

    race->Invoke_RestartGame();
    race->Invoke_QuitGame();
    race->Invoke_SettingsGame();
    // Ends the race and raises the complete event. From here on the race refuses requests: the
    // second end tap leaves complete at 1, and the late quit leaves quit at the 1 it got from the
    // earlier call.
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
    // The event follows each rise, so 5, 10 and 20 are raised while the repeated 10 and the lower
    // 9 are dropped. The crash-report key is coarser: 5 is not a multiple of ten, so the key takes
    // 10 and 20.
    for (int p : {5, 10, 10, 9, 20}) RaceManager::instance->OnRaceProgress(p);
    RaceManager::onRaceProgressAction.Remove(h);
    EXPECT_EQ((std::vector<int>{5, 10, 20}), raised);
    EXPECT_EQ((std::vector<std::string>{"10", "20"}), RaceCrashReport_System::Return_History("raceProgress"));
}

// OnChangeAI flips inputAutoAi. Switching it off brings a speed of 2 back to 1, while switching it
// on leaves the speed as it was, which is why the speed is set to 2 again before the second call.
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
    // Both values are static and TearDown does not touch them, so they are put back here for the
    // tests that follow.
    RaceInputFeedbackData::inputAutoAi = false;
    RaceInputFeedbackData::timeScale = 1;
}

TEST_F(RaceManagerTest, TeardownResetsKeysAndLeavesNoRaceBehind) {
    ASSERT_TRUE(Play(Setup()));
    // Gives raceProgress a value first, so that the empty key at the end shows that teardown
    // cleared it and not that it was never written.
    RaceManager::instance->OnRaceProgress(30);
    int deactivated = 0;
    engine::Delegate<void()> h([&] { ++deactivated; });
    RaceManager::onRaceDeactivateAction.Add(h);
    // The argument true asks for the deactivate event, which is counted here. Tests that pass
    // false take the race down without it.
    RaceManager::instance->Deactivate(true);
    RaceManager::onRaceDeactivateAction.Remove(h);
    engine::Engine::RunFrame();
    EXPECT_EQ(RaceManager::instance, nullptr);
    EXPECT_EQ(deactivated, 1);
    EXPECT_EQ(Calls().back(), "mode.deactivate");
    // raceState is the exception among the keys: it keeps "deactivated" to tell how the race
    // ended, while the keys in the loop below go back to empty.
    EXPECT_EQ(RaceCrashReport_System::Return_Key("raceState"), "deactivated");
    for (const char* key : {"raceLoading", "raceCars", "raceStars", "raceBoss", "raceProgress", "raceTrack"})
        EXPECT_EQ(RaceCrashReport_System::Return_Key(key), "") << key;
}

TEST_F(RaceManagerTest, ARestartBuildsANewRaceManager) {
    ASSERT_TRUE(Play(Setup()));
    RaceManager* first = RaceManager::instance;
    // No frame is run between this teardown and the next load, as when a player restarts straight
    // away, so the new load must cope with whatever the old race still has waiting for removal.
    first->Deactivate(true);
    ASSERT_TRUE(Play(Setup()));
    EXPECT_NE(RaceManager::instance, nullptr);
    EXPECT_TRUE(RaceManager::instance->activated);
    // Cars are children of the race manager, so one root in the "Race" scene means that the old
    // manager and its cars are gone and that no second manager was left next to the new one.
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Race")->rootCount(), 1);
}

// Checks that the cars line up in the first track's grid, that the shared lists agree on their
// order, and that teardown empties those lists.
TEST_F(RaceManagerTest, CarsTakeTheirGridSlotsAndLeaveWithTheRace) {
    ASSERT_TRUE(Play(Setup()));
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    ASSERT_EQ(refs->allGameplayCars.size(), 8u);
    ASSERT_EQ(SpawnCars::allCars.size(), 8u);
    EXPECT_EQ(refs->playerGameplayCar, refs->allGameplayCars[2]);
    engine::Transform* grid = refs->Return_TrackInfo(0)->spawnPointContainer->transform();
    const int slots = grid->childCount();
    // The row for eight cars skips slot 5, so its last car is meant for slot 8 and the grid needs
    // nine slots to take the row as it stands.
    const std::vector<int> row = SpawnCars::Return_SpawnRow(8);
    EXPECT_EQ(row, (std::vector<int>{0, 1, 2, 3, 4, 6, 7, 8}));
    for (int i = 0; i < 8; ++i) {
        RaceGameplayCar_Controller* car = refs->allGameplayCars[i];
        EXPECT_EQ(car->gameObject()->name(), "car" + std::to_string(i) + (i == 2 ? " (Player)" : " (Enemy)"));
        EXPECT_EQ(car->transform()->parent(), RaceManager::instance->transform());
        // A grid shorter than the row puts the car on the slot the row leaves free.
        const int slot = row[i] < slots ? row[i] : SpawnCars::Return_FreeSlot(row, slots);
        // A negative slot would mean that no place was found, and GetChild must not be asked for
        // it. The distance check after it allows 3 units, because a car need not stand exactly on
        // its slot's origin.
        ASSERT_GE(slot, 0);
        EXPECT_LT(glm::distance(car->transform()->position(), grid->GetChild(slot)->position()), 3.0f) << i;
    }
    EXPECT_EQ(RaceGameplay_RuntimeData::instance->racingCars, refs->allGameplayCars);

    RaceManager::instance->Deactivate(true);
    engine::Engine::RunFrame();
    EXPECT_TRUE(SpawnCars::allCars.empty());
    // refs is read after the race has gone, so the scene references outlive the race manager.
    // Teardown therefore has to clear the car pointers in them, or they would point at destroyed
    // cars.
    EXPECT_TRUE(refs->allGameplayCars.empty());
    EXPECT_EQ(refs->playerGameplayCar, nullptr);
}

// Needs no fixture, as it calls a static function that takes just a count. Zero and ten lie
// directly outside the supported range and give an empty row.
TEST(SpawnCars, RowsExistForOneToNineCars) {
    EXPECT_TRUE(SpawnCars::Return_SpawnRow(0).empty());
    EXPECT_TRUE(SpawnCars::Return_SpawnRow(10).empty());
    for (int n = 1; n <= 9; ++n) {
        const auto row = SpawnCars::Return_SpawnRow(n);
        // Must stop the test on failure, since front() on an empty row is undefined.
        ASSERT_EQ(static_cast<int>(row.size()), n);
        EXPECT_EQ(row.front(), 0);
        EXPECT_TRUE(std::is_sorted(row.begin(), row.end()));
    }
}

namespace {
// Every file under `dir` with its bytes, by its path inside `dir`.
std::map<std::string, std::string> FolderContents(const std::string& dir) {
    // Two results compare equal when the same files exist with the same bytes, so one comparison
    // finds added, removed and changed files alike. Folders themselves are skipped, and a new
    // empty folder does not count as a saved file.
    std::map<std::string, std::string> out;
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        if (!entry.is_regular_file()) continue;
        // Binary mode keeps line endings from being translated, so the bytes compared are the
        // bytes on disk.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        out[std::filesystem::relative(entry.path(), dir).string()] = bytes.str();
    }
    return out;
}

// What the game shell does when it leaves a race: resume, normal speed, teardown with its event.
void ShellQuitRace() {
    // With no race present there is nothing to quit, so the shell's receivers can call this
    // without checking first.
    if (!RaceManager::instance) return;
    RaceManager::instance->ResumeGame();
    engine::Time::SetTimeScale(1);
    RaceManager::instance->Deactivate(true);
}
}  // namespace

// Compares the whole data folder before and after a race is left, so any write counts, whatever
// its file name. The restart case comes last on purpose of the order: its new race is still
// running when the loop ends and is then completed to show that a finished race does save.
TEST_F(RaceManagerTest, AnAbandonedOrRestartedRaceSavesNothing) {
    // What was saved before this race: an earlier race's result and a settings file.
    RaceResultData earlier;
    earlier.timeStamp = 1;
    earlier.raceWorld = "coast";
    RaceResultData::InvokeAddRaceData(&earlier);
    std::ofstream(dataDir + "/settings.dat", std::ios::binary) << "saved settings";
    const auto before = FolderContents(dataDir);
    // Confirms that both writes reached the folder: one file for the earlier result and one for
    // the settings. Otherwise the later comparisons could pass on an empty folder.
    ASSERT_EQ(before.size(), 2u);

    // The game shell's receivers: a completed race is quit and its result saved, an abandoned one is quit,
    // a restart quits and loads the same set-up again without the benchmark.
    const RaceInitializeData setup = Setup();
    // Holds the load started inside the restart event. The receiver cannot wait for it, because
    // the frames are run by the test, so the task is kept here and finished after the request
    // returns.
    std::optional<engine::Task<bool>> restart;
    // The result is saved after the race has been torn down, so the pointer handed to the event
    // must stay valid past Deactivate.
    engine::Delegate<void(RaceResultData*)> onComplete([](RaceResultData* result) {
        ShellQuitRace();
        RaceResultData::InvokeAddRaceData(result);
    });
    engine::Delegate<void()> onAbandon([] { ShellQuitRace(); });
    engine::Delegate<void()> onRestart([&] {
        ShellQuitRace();
        restart.emplace(RaceManager::PlayRaceAsync(setup, false, false));
    });
    RaceManager::onRaceCompleteQuitAction.Add(onComplete);
    RaceManager::onRaceAbandonQuitAction.Add(onAbandon);
    RaceManager::onRaceRestartAction.Add(onRestart);

    struct Case {
        const char* name;
        void (*request)(RaceManager&);
        bool restarts;
    };
    const Case cases[] = {
        {"quit from the pause menu", [](RaceManager& r) { r.Invoke_QuitGame(); }, false},
        {"restart from the pause menu", [](RaceManager& r) { r.Invoke_RestartGame(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Play(setup));
        RaceManager* first = RaceManager::instance;
        // Lets the race run for two seconds of game time at 1/60 s per frame, so that there is
        // some progress which could wrongly be saved.
        engine::Engine::RunFrames(120);
        first->Invoke_SummonPauseGame();
        engine::Engine::RunFrame();
        // Both requests come from the pause menu, so the race must really be paused before they
        // are made.
        ASSERT_TRUE(first->isPaused);
        // The receiver tears the race down within this call, so first must not be used after it.
        c.request(*first);
        if (c.restarts) {
            ASSERT_TRUE(restart);
            ASSERT_TRUE(engine::Engine::RunUntilComplete(*restart, 2000));
            ASSERT_TRUE(restart->Result());
            ASSERT_NE(RaceManager::instance, nullptr);
            EXPECT_TRUE(RaceManager::instance->activated);
        } else {
            EXPECT_EQ(RaceManager::instance, nullptr);
            RaceManager::OnStartEnd();  // a late end tap finds no race to end
        }
        // Another second of frames gives a delayed write the chance to show up before the folder
        // is compared.
        engine::Engine::RunFrames(60);
        EXPECT_EQ(FolderContents(dataDir), before);
    }

    // The restarted race, once completed, saves its own result and nothing of the race it replaced.
    ASSERT_NE(RaceManager::instance, nullptr);
    // Ending the race runs onComplete at once: the instance is gone when the call returns, and the
    // result is already on disk without another frame.
    RaceManager::instance->Invoke_EndRaceTap();
    EXPECT_EQ(RaceManager::instance, nullptr);
    const auto after = FolderContents(dataDir);
    ASSERT_EQ(after.size(), before.size() + 1);
    for (auto& [name, bytes] : before) EXPECT_EQ(after.at(name), bytes) << name;
    // The size check above allows one additional file, so the single name that was not there
    // before is the new result.
    std::string saved;
    for (auto& [name, bytes] : after)
        if (!before.count(name)) saved = name;
    auto record = LocalData_System::Load_Local<RaceResultData>(saved, false);
    ASSERT_TRUE(record);
    // The earlier result was for "coast", so "city" together with eight cars shows that the record
    // belongs to the race that was completed.
    EXPECT_EQ(record->raceWorld, "city");
    EXPECT_EQ(record->carData.size(), 8u);

    // The receivers refer to locals of this test, so they have to leave the static events before
    // it returns.
    RaceManager::onRaceCompleteQuitAction.Remove(onComplete);
    RaceManager::onRaceAbandonQuitAction.Remove(onAbandon);
    RaceManager::onRaceRestartAction.Remove(onRestart);
}

// Drives the states by raising the game mode's own events instead of simulating a whole race, then
// compares the full history. This also shows that the race manager has connected itself to the
// mode.
TEST_F(RaceManagerTest, RaceStateKeyFollowsTheRaceFromLoadingToTeardown) {
    ASSERT_TRUE(Play(Setup()));
    RaceManager* race = RaceManager::instance;
    RaceGameplay_Manager* mode = race->raceGameplayManager.get();
    // Starts as true, so the false expected below proves both that the event arrived and that it
    // announced a normal race and not a tutorial.
    bool tutorialStart = true;
    engine::Delegate<void(bool)> onStart([&](bool tutorial) { tutorialStart = tutorial; });
    RaceManager::onRaceStartAction.Add(onStart);
    mode->onRaceStartAction();
    RaceManager::onRaceStartAction.Remove(onStart);
    EXPECT_FALSE(tutorialStart);
    race->OnRaceProgress(40);
    // The finish itself sets the progress to 100, although the last value reported was 40. The
    // empty last entry in the history below comes from teardown clearing the key.
    mode->onPlayerReachedEndAction();
    EXPECT_EQ(RaceCrashReport_System::Return_Key("raceProgress"), "100");
    race->OnCompleteCinematicEndAnim();
    race->Deactivate(true);
    EXPECT_EQ((std::vector<std::string>{"loading", "initialCameraAnimation", "playing", "playerReachedEnd",
                                        "results", "deactivating", "deactivated"}),
              RaceCrashReport_System::Return_History("raceState"));
    EXPECT_EQ((std::vector<std::string>{"40", "100", ""}),
              RaceCrashReport_System::Return_History("raceProgress"));
}

TEST_F(RaceManagerTest, RaceEndHandsOnTheShownResultAndThenRefusesEveryRequest) {
    struct Case {
        const char* name;
        bool hud;
        bool endsWhenAllCarsFinish;  // without a HUD there is no end screen to tap
    };
    // Without a HUD the race ends by itself once all cars are in. With one it waits, and
    // OnStartEnd plays the part of the tap on the result screen.
    for (const Case& c : {Case{"no HUD", false, true}, Case{"with a HUD", true, false}}) {
        SCOPED_TRACE(c.name);
        RaceInputFeedbackData::gameRaceHud = c.hud;
        ASSERT_TRUE(Play(Setup()));
        RaceManager* race = RaceManager::instance;
        RaceGameplay_RuntimeData* runtime = RaceGameplay_RuntimeData::instance;
        // A borrowed pointer to the result that the runtime data owns. It is compared with the
        // event's argument later, so handing on a copy would fail the check.
        RaceResultData* shown = runtime->raceResultData.get();
        ASSERT_NE(shown, nullptr);

        // The race-end opening tells the result screen the player's order, the cars, the time, the nitros.
        runtime->raceTime = 74.5f;
        ASSERT_EQ(shown->carData.size(), 8u);
        shown->carData[2].player = true;  // as the player's finish records it
        shown->carData[2].raceOrder = 3;
        CarSkill_Active_Nitro::nitrosUsed = 2;
        std::vector<std::string> opened;
        engine::Delegate<void(int, int, float, int)> onOpen([&](int order, int cars, float time, int nitros) {
            // Packs the four arguments into one text so that a single comparison covers them all:
            // order 3, eight cars, 74.5 s and two nitros read "3/8/74.500000/2", as std::to_string
            // writes six decimals.
            opened.push_back(std::to_string(order) + "/" + std::to_string(cars) + "/" + std::to_string(time) +
                             "/" + std::to_string(nitros));
        });
        RaceManager::onOpenRaceEndAction.Add(onOpen);
        race->raceGameplayManager->onOpenRaceEndAction();
        RaceManager::onOpenRaceEndAction.Remove(onOpen);
        // A static counter, reset here so that the next case and later tests start from zero.
        CarSkill_Active_Nitro::nitrosUsed = 0;
        EXPECT_EQ((std::vector<std::string>{"3/8/" + std::to_string(74.5f) + "/2"}), opened);

        std::vector<RaceResultData*> completed;
        int others = 0;
        engine::Delegate<void(RaceResultData*)> onComplete(
            [&](RaceResultData* r) { completed.push_back(r); });
        engine::Delegate<void()> onOther([&] { ++others; });
        RaceManager::onRaceCompleteQuitAction.Add(onComplete);
        // One counter serves all three events, as the test needs to know just that none of them
        // fires once the race is ending.
        for (auto* e : {&RaceManager::onRaceRestartAction, &RaceManager::onRaceSettingsAction,
                        &RaceManager::onRaceAbandonQuitAction})
            e->Add(onOther);
        race->raceGameplayManager->onAllCarsReachedEndAction();
        EXPECT_EQ(completed.size(), c.endsWhenAllCarsFinish ? 1u : 0u);
        if (!c.endsWhenAllCarsFinish) RaceManager::OnStartEnd();  // the result screen's continue tap
        ASSERT_EQ(completed.size(), 1u);
        EXPECT_EQ(completed[0], shown);

        // The race is ending: no request reaches it any more.
        race->Invoke_SummonPauseGame();
        race->Invoke_SummonResumeGame();
        race->Invoke_RestartGame();
        race->Invoke_SettingsGame();
        race->Invoke_QuitGame();
        race->Invoke_EndRaceTap();
        // Pause requests are taken up at the start of a frame, so a frame must pass before
        // isPaused can show that the request was refused.
        engine::Engine::RunFrame();
        EXPECT_FALSE(race->isPaused);
        EXPECT_EQ(completed.size(), 1u);
        EXPECT_EQ(others, 0);
        RaceManager::onRaceCompleteQuitAction.Remove(onComplete);
        for (auto* e : {&RaceManager::onRaceRestartAction, &RaceManager::onRaceSettingsAction,
                        &RaceManager::onRaceAbandonQuitAction})
            e->Remove(onOther);
        // Removes this race before the next case loads its own with the other HUD setting.
        race->Deactivate(false);
        engine::Engine::RunFrame();
    }
}

TEST_F(RaceManagerTest, ComingBackToTheAppPausesARaceButResumesATutorial) {
    struct Case {
        const char* name;
        bool ftue, finished, focused;
        bool pausedBefore, pausedAfter;
    };
    const Case cases[] = {
        {"back during the race", false, false, true, false, true},
        {"back after the player's finish", false, true, true, false, false},
        {"back into a tutorial race", true, false, true, true, false},
        {"going to the background", false, false, false, false, false},
    };
    // One race serves all four cases. Each case sets the tutorial flag, the finish flag and the
    // pause state itself, so nothing carries over from the case before.
    ASSERT_TRUE(Play(Setup()));
    RaceManager* race = RaceManager::instance;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        race->isFtue = c.ftue;
        RaceGameplay_RuntimeData::instance->playerReachedEnd = c.finished;
        if (c.pausedBefore)
            race->PauseGame();
        else
            race->ResumeGame();
        // Gaining focus pauses a normal race that is still being driven, resumes a tutorial race,
        // and leaves the race alone once the player has finished. Losing focus changes nothing
        // here.
        race->OnApplicationFocus(c.focused);
        EXPECT_EQ(race->isPaused, c.pausedAfter);
        EXPECT_EQ(engine::Time::timeScale(), c.pausedAfter ? 0 : 1);
    }
    RaceGameplay_RuntimeData::instance->playerReachedEnd = false;
    race->ResumeGame();
}

TEST_F(RaceManagerTest, AutomaticDrivingSwapsThePlayersDriverAndCarriesOverToTheNextRace) {
    // Looks up the slot on each call, because the controller object is replaced by a swap and the
    // whole race manager is replaced halfway through the test.
    auto playerSlot = [] {
        RaceManager* race = RaceManager::instance;
        return race->raceInputsManager->inputControllers[race->Return_UserCar()].get();
    };
    // The cast also gives null for an empty slot, which would pass for a computer driver. The
    // ASSERT_NE after the load rules that out first.
    auto computerDrives = [&] { return dynamic_cast<InputController_Player*>(playerSlot()) == nullptr; };
    RaceInputFeedbackData::inputAutoAi = false;
    ASSERT_TRUE(Play(Setup()));
    ASSERT_NE(playerSlot(), nullptr);
    EXPECT_FALSE(computerDrives());
    std::vector<bool> announced;
    RaceManager::instance->onChangePlayerAiAction.Add([&](bool on) { announced.push_back(on); });
    // One call swaps the controller in the player's slot, marks the result as having used
    // automatic driving and announces the new state. The player's index stays the same.
    RaceManager::instance->OnChangeAI();
    EXPECT_TRUE(computerDrives());
    EXPECT_TRUE(RaceGameplay_RuntimeData::instance->raceResultData->usedAuto);
    EXPECT_EQ(announced, std::vector<bool>{true});
    // inputAutoAi is static and is still true after this teardown, so the next race starts with
    // the computer at the wheel and its result is marked from the start.
    RaceManager::instance->Deactivate(true);

    ASSERT_TRUE(Play(Setup()));
    EXPECT_TRUE(computerDrives());
    EXPECT_TRUE(RaceGameplay_RuntimeData::instance->raceResultData->usedAuto);
    // Switches back to the player, which also returns the static flag to false for the tests that
    // follow.
    RaceManager::instance->OnChangeAI();
    EXPECT_FALSE(computerDrives());
    EXPECT_FALSE(RaceInputFeedbackData::inputAutoAi);
}

TEST_F(RaceManagerTest, ReselectingHandsControlToTheNthTeamCarOrElseToCarZero) {
    ASSERT_TRUE(Play(Setup()));  // the player's team is car 2 alone
    RaceManager* race = RaceManager::instance;
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    auto& slots = race->raceInputsManager->inputControllers;
    // progress rises with each call below because a repeated or lower value raises no event. With
    // a constant value, a correctly wired car would look unconnected from its second turn on.
    int reported = 0, progress = 0;
    engine::Delegate<void(int)> onProgress([&](int) { ++reported; });
    RaceManager::onRaceProgressAction.Add(onProgress);
    struct Case {
        int n, target;
    };
    // The argument counts within the player's team, which holds car 2 alone: 0 gives car 2, while
    // 1 and 5 find no member and fall back to car 0. The repeated 0 selects the car already in
    // control, where wiring it a second time would report progress twice.
    for (const Case& c : {Case{1, 0}, Case{0, 2}, Case{0, 2}, Case{5, 0}}) {
        SCOPED_TRACE(c.n);
        race->OnReselectCar(c.n);
        EXPECT_EQ(race->Return_UserCar(), c.target);
        // The controlled-car wiring is on the new car exactly once and on no other.
        for (size_t i = 0; i < refs->allGameplayCars.size(); ++i) {
            // The difference is taken for each car, so a doubled connection shows as 2 and a
            // connection left on the former car shows as 1 where 0 is expected.
            const int before = reported;
            refs->allGameplayCars[i]->onRaceProgresAction(++progress);
            EXPECT_EQ(reported - before, static_cast<int>(i) == c.target ? 1 : 0) << i;
        }
        EXPECT_EQ(refs->playerGameplayCar, refs->allGameplayCars[c.target]);
        for (size_t i = 0; i < refs->allGameplayCars.size(); ++i) {
            EXPECT_EQ(refs->allGameplayCars[i]->Return_IsPlayer(), static_cast<int>(i) == c.target) << i;
            // The driver has to move along with the role: the player's controller sits in the
            // chosen car's slot and nowhere else, so the car given up must get another controller.
            EXPECT_EQ(dynamic_cast<InputController_Player*>(slots[i].get()) != nullptr,
                      static_cast<int>(i) == c.target)
                << i;
        }
    }
    RaceManager::onRaceProgressAction.Remove(onProgress);
}

TEST_F(RaceManagerTest, TunnelsCarryThePlayerOnAndComputerCarsWhenTheyReachThem) {
    ASSERT_TRUE(Play(Setup()));  // tracks 1 then 0
    RaceManager* race = RaceManager::instance;
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    RaceGameplayCar_Controller* player = refs->playerGameplayCar;
    // The exit waypoint belongs to slot 0 and the entry waypoint to slot 1. The flag picks the
    // player's pair; the computer cars' pair is fetched with false further down.
    auto [from, fromIndex] = race->raceGameplayManager->Return_TeleportFromWaypointInfo(0, true);
    auto [to, toIndex] = race->raceGameplayManager->Return_TeleportToWaypointInfo(1, true);
    ASSERT_TRUE(from && to);
    std::vector<engine::Vector3> before;
    for (auto* car : refs->allGameplayCars) before.push_back(car->transform()->position());
    // The car keeps its distance from the waypoint when it is moved, so its distance from the exit
    // before the jump is what the distance from the entry is checked against afterwards.
    const float playerOffset = glm::distance(before[2], from->position());

    auto* zone = engine::GameObject::Create("Tunnel zone")->AddComponent<RCC_DetectionZone>();
    int teleported = 0;
    engine::Delegate<void()> onTeleport([&] { ++teleported; });
    RaceManager::onPlayerTeleport.Add(onTeleport);
    race->OnPlayerTeleport(player, zone);
    EXPECT_EQ(player->Return_CurrentLap(), 1);  // the move waits one frame
    engine::Engine::RunFrame();
    RaceManager::onPlayerTeleport.Remove(onTeleport);
    EXPECT_EQ(teleported, 1);
    // The jump moves the player from lap 1 to lap 2 and from track 1 to track 0, following the
    // set-up's order {1, 0}.
    EXPECT_EQ(player->Return_CurrentLap(), 2);
    EXPECT_EQ(race->currentTrack, 0);
    // The player's jump leaves the zone open for computer cars, so that those still behind are
    // moved when they reach it.
    EXPECT_TRUE(zone->teleportIA);
    EXPECT_NEAR(glm::distance(player->transform()->position(), to->position()), playerOffset, 0.5f);
    // No car model is on screen headless, so no computer car was carried along.
    for (size_t i = 0; i < before.size(); ++i) {
        if (i == 2) continue;
        EXPECT_EQ(refs->allGameplayCars[i]->Return_CurrentLap(), 1) << i;
    }

    RaceGameplayCar_Controller* late = refs->allGameplayCars[5];
    auto [aiFrom, aiFromIndex] = race->raceGameplayManager->Return_TeleportFromWaypointInfo(0, false);
    auto [aiTo, aiToIndex] = race->raceGameplayManager->Return_TeleportToWaypointInfo(1, false);
    ASSERT_TRUE(aiFrom && aiTo);
    // Measured right before the jump, because the frame that was run above may have moved the car
    // since the first positions were taken.
    const float lateOffset = glm::distance(late->transform()->position(), aiFrom->position());
    // Raising the car's event moves it within the call. Unlike the player's jump, no frame has to
    // pass before the checks.
    late->onStartTeleportAI(late, false);  // the car reached the zone that the player left for it
    EXPECT_EQ(late->Return_CurrentLap(), 2);
    EXPECT_NEAR(glm::distance(late->transform()->position(), aiTo->position()), lateOffset, 0.5f);
}

TEST_F(RaceManagerTest, TutorialAndViewRequestsReachTheirEventsAndManagers) {
    RaceInputFeedbackData::gameRaceHud = RaceInputFeedbackData::gameRaceCamera = true;
    ASSERT_TRUE(Play(Setup()));
    // Makes a receiver that logs a fixed name. It captures just the pointer, which is fine for the
    // string literals passed here.
    auto record = [](const char* what) { return [what] { Calls().push_back(what); }; };
    engine::Delegate<void()> crash(record("crashElement")), fps(record("checkFps")),
        cinematic(record("cinematicEnd"));
    engine::Delegate<void(int, bool)> inputMode([](int mode, bool automatic) {
        Calls().push_back("inputMode." + std::to_string(mode) + "." + std::to_string(automatic));
    });
    RaceManager::onRaceTutorialCrashElementAction.Add(crash);
    RaceManager::onCheckTutorialFPS.Add(fps);
    RaceManager::onCompleteCinematicEndAnim.Add(cinematic);
    RaceManager::onInputModeAction.Add(inputMode);

    struct Case {
        const char* name;
        void (*request)(RaceManager&);
        std::vector<std::string> calls;
    };
    // The order matters for the camera rows: one race takes them all, and the second press is
    // expected to undo the first, going from mode 0 back to mode 1. The input-mode row also fixes
    // that the event goes out before the camera and HUD are told.
    const Case cases[] = {
        {"tutorial crash confirmation", [](RaceManager& r) { r.OnElementCrashConfirm(); }, {"crashElement"}},
        {"tutorial frame-rate check", [](RaceManager& r) { r.OnCheckTutorialFPS(); }, {"checkFps"}},
        {"race-end animation complete",
         [](RaceManager& r) { r.OnCompleteCinematicEndAnim(); },
         {"cinematicEnd"}},
        {"tutorial input-mode choice",
         [](RaceManager& r) { r.OnInputMode(1, true); },
         {"inputMode.1.1", "camera.OnAccelerometerAngle", "hud.OnChangePlayerAI", "hud.OnAutomaticMode"}},
        {"camera button", [](RaceManager& r) { r.OnChangeCamera(); }, {"camera.UpdateCameraMode.0"}},
        {"camera button again", [](RaceManager& r) { r.OnChangeCamera(); }, {"camera.UpdateCameraMode.1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calls().clear();
        c.request(*RaceManager::instance);
        EXPECT_EQ(Calls(), c.calls);
    }
    // Two presses have flipped the setting twice, so it is back at true, the value TearDown also
    // restores.
    EXPECT_TRUE(RaceInputFeedbackData::inputCameraMode);
    EXPECT_EQ(RaceCrashReport_System::Return_Key("raceState"), "results");
    // Sets the flag that later decides how computer cars' markers are handled on the minimap when
    // they teleport.
    RaceManager::instance->OnSwapMinimap(12, 1);
    EXPECT_TRUE(RaceManager::instance->minimapSwaped);

    RaceManager::onRaceTutorialCrashElementAction.Remove(crash);
    RaceManager::onCheckTutorialFPS.Remove(fps);
    RaceManager::onCompleteCinematicEndAnim.Remove(cinematic);
    RaceManager::onInputModeAction.Remove(inputMode);
}

// Runs full loads with and without the conditions for a benchmark, and compares the quality events
// with the look point that the camera was sent to.
TEST_F(RaceManagerTest, FrameRateBenchmarkRunsOnlyWhenAskedAndNamesThePreset) {
    using Q = RamBenchmark::BenchmarkQuality;
    Benchmark_Config config;
    config.benchmarks.resize(1);
    // Refers into the vector, so the vector must not be resized again while tier is in use. The
    // loop changes doBenchmark through it.
    RamBenchmark& tier = config.benchmarks[0];
    tier.defaultQuality = Q::Medium;
    tier.result_A = Q::Ultra;
    tier.result_B = Q::High;
    Benchmark_Config::instance = &config;
    std::vector<std::string> events;
    engine::Delegate<void(int)> onStart([&](int q) { events.push_back("start." + std::to_string(q)); });
    engine::Delegate<void(int)> onFinish([&](int q) { events.push_back("finish." + std::to_string(q)); });
    RaceManager::onBenchmarkStart.Add(onStart);
    RaceManager::onBenchmarkFinish.Add(onFinish);

    struct Case {
        const char* name;
        // apply is the last argument of PlayRaceAsync and allows a benchmark at all; measure is
        // the tier's own switch. With apply but no measure the events still come, and both name
        // the default: start.2 and finish.2. A measured run goes from Medium, 2, to result A,
        // Ultra, 5.
        bool apply, measure, camera, worldVisuals, reverseFirst;
        bool loads;
        std::vector<std::string> events;
        std::vector<std::string> calls;
    };
    // Headless frames are 1/60 s apart, so a measured benchmark reads 60 frames per second: result A.
    const Case cases[] = {
        {"first race, measured",
         true,
         true,
         true,
         true,
         false,
         true,
         {"start.2", "finish.5"},
         {"camera.DefineCameraPosition.visual_city_1.look0"}},
        {"first race on a reversed track",
         true,
         true,
         true,
         true,
         true,
         true,
         {"start.2", "finish.5"},
         {"camera.DefineCameraPosition.visual_city_1.look2"}},
        {"a tier that is not measured keeps its default",
         true,
         false,
         true,
         true,
         false,
         true,
         {"start.2", "finish.2"},
         {"camera.DefineCameraPosition.visual_city_1.look0"}},
        {"a restarted race never benchmarks", false, true, true, true, false, true, {}, {}},
        {"no scene camera, nothing to measure", true, true, false, true, false, true, {}, {}},
        {"no world visuals to look at: the load fails", true, true, true, false, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tier.doBenchmark = c.measure;
        fakes::Setup().cameraRig = c.camera;
        // Each case builds its own camera rig, or none.
        if (IRaceCamera_References::instance) engine::DestroyImmediate(IRaceCamera_References::instance->gameObject());
        RaceInputFeedbackData::gameRaceCamera = true;
        RaceInputFeedbackData::gameRaceVisualsWorld = c.worldVisuals;
        RaceInitializeData setup = Setup();
        // Reversing the first track changes where the camera looks: look2, the last of the three
        // look points, takes the place of look0.
        setup.inverse = {static_cast<uint8_t>(c.reverseFirst), 0};
        events.clear();
        Calls().clear();
        auto task = RaceManager::PlayRaceAsync(setup, false, c.apply);
        ASSERT_TRUE(engine::Engine::RunUntilComplete(task, 2000));
        EXPECT_EQ(task.Result(), c.loads);
        EXPECT_EQ(events, c.events);
        // The benchmark's own look: what the camera was told after it last entered look-point mode.
        std::vector<std::string> looks;
        for (auto& call : Calls()) {
            // The warm-up scan also sends DefineCameraPosition calls. Emptying the list on each
            // entry into look-point mode leaves the calls made after the last entry, which are the
            // benchmark's own.
            if (call == "camera.SetCamera_ToLookZones.1") looks.clear();
            if (call.rfind("camera.DefineCameraPosition.", 0) == 0) looks.push_back(call);
        }
        EXPECT_EQ(looks, c.calls);
        // One case expects the load to fail, so the instance is checked before it is taken down.
        if (RaceManager::instance) RaceManager::instance->Deactivate(false);
        engine::Engine::RunFrame();
    }
    RaceManager::onBenchmarkStart.Remove(onStart);
    RaceManager::onBenchmarkFinish.Remove(onFinish);
    // The config is a local of this test, so the global pointer must be released before the
    // function returns.
    Benchmark_Config::instance.reset();
}

TEST_F(RaceManagerTest, TheNextRaceKeepsTheBundlesItSharesAndDropsTheLastWorldsBeforeLoading) {
    AssetBundles_System::streamingAssetsPath =
        std::string(std::getenv("GAME_BINARY_DIR")) + "/content_out/Android";
    std::vector<std::string> loaded;
    // The bundle event follows unloads too; a bundle that is registered when it fires has just been loaded.
    engine::Delegate<void(const std::string&)> onLoaded([&](const std::string& name) {
        if (AssetBundles_System::Return_IsAssetBundleLoaded(name)) loaded.push_back(name);
    });
    AssetBundles_System::action.Add(onLoaded);
    struct Case {
        const char* world;
        std::vector<std::string> dropped, loaded;
    };
    // The rows depend on their order, as each starts with the bundles the row before left loaded.
    // City loads its bundle, city again keeps it, and coast drops gameplay_city before loading
    // gameplay_coast.
    const Case cases[] = {
        {"city", {}, {"gameplay_city"}},
        {"city", {}, {}},  // the same world again: nothing dropped, nothing loaded
        {"coast", {"gameplay_city"}, {"gameplay_coast"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.world);
        // Starts a new history for each race, so the steps searched below belong to this load
        // alone.
        RaceCrashReport_System::Reset();
        RaceCrashReport_System::KeepHistory(true);
        loaded.clear();
        RaceInitializeData setup = Setup();
        setup.world = c.world;
        ASSERT_TRUE(Play(setup));
        const auto steps = RaceCrashReport_System::Return_History("raceLoading");
        const auto bundleLoad = std::find(steps.begin(), steps.end(), "loadingAssetBundles");
        std::vector<std::string> dropped;
        // Just the steps before loadingAssetBundles are searched, so an unload that came after
        // loading had begun would be missing from dropped and fail the check. The prefix
        // "unloadingAssetBundles." has 22 characters, and the rest of the step is the bundle's
        // name.
        for (auto it = steps.begin(); it != bundleLoad; ++it)
            if (it->rfind("unloadingAssetBundles.", 0) == 0) dropped.push_back(it->substr(22));
        EXPECT_NE(bundleLoad, steps.end());
        EXPECT_EQ(dropped, c.dropped);
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_TRUE(AssetBundles_System::Return_IsAssetBundleLoaded(std::string("gameplay_") + c.world));
        for (const std::string& name : c.dropped)
            EXPECT_FALSE(AssetBundles_System::Return_IsAssetBundleLoaded(name));
        RaceManager::instance->Deactivate(true);
        engine::Engine::RunFrame();
    }
    AssetBundles_System::action.Remove(onLoaded);
    // Bundles and their path are static state. Everything is unloaded and reset here so that later
    // tests load their scenes without bundles again.
    auto unload = AssetBundles_System::Unload_AssetBundles_All();
    engine::Engine::RunUntilComplete(unload, 100);
    AssetBundles_System::Reset();
}

namespace {
// One track scene's warm-up state, read from what the fake world built for it.
struct SceneState {
    // All four are expected to be true for each scene while the scan looks around, and all four
    // false once the warm-up has put things back.
    bool tracksActive = false, linesOn = false, confettiPlaying = false, lodOff = false;
};

SceneState StateOf(const IRaceVisuals_SceneReferences& refs) {
    SceneState s;
    // A track counts as on when its object is active and both of its lines, the main one and the
    // loop one, are enabled. A missing track counts as off.
    auto trackOn = [](IVisualsTrack_Controller* t) {
        return t && t->gameObject()->activeSelf() && t->trackLine->mainLineRenderer->enabled() &&
               t->loopTrackLine->mainLineRenderer->enabled();
    };
    // Joins both directions of the track, so the flag is true just when the forward and the
    // reversed version are shown together.
    s.tracksActive = refs.track->gameObject()->activeSelf() && refs.trackInverse->gameObject()->activeSelf();
    s.linesOn = trackOn(refs.track.get()) && trackOn(refs.trackInverse.get());
    s.confettiPlaying = refs.track->confetti->isPlaying() && refs.trackInverse->confetti->isPlaying();
    s.lodOff = !refs.lodGroups[0]->enabled();
    return s;
}

// Judges the whole group by its first mesh renderer, so the group must hold at least one.
bool PropsOn(IRaceAction_Renderer* group) {
    return group->meshRenderers[0]->enabled();
}
}  // namespace

TEST_F(RaceManagerTest, WarmUpShowsEverySceneBothWaysAtEachLookPointAndPutsItAllBack) {
    struct Case {
        const char* name;
        bool debugScan;
        int holdMs;
        bool firstReversed;
    };
    // The first two cases differ in how long each look is held: 30 ms normally and 2000 ms with
    // debugCameraScan. The third reverses the first slot, which changes the prop groups that must
    // be restored.
    for (const Case& c : {Case{"default hold", false, 30, false}, Case{"held for checking by eye", true, 2000, false},
                          Case{"first slot run in reverse", false, 30, true}}) {
        SCOPED_TRACE(c.name);
        fakes::Reset();
        gameplayConfig.debugCameraScan = c.debugScan;
        RaceInputFeedbackData::gameRaceCamera = RaceInputFeedbackData::gameRaceVisualsWorld = true;
        RaceInputFeedbackData::gameRaceCameraEffects = true;
        std::vector<float> lookTimes;
        std::vector<std::string> unseen;
        // Runs inside the load, each time the camera is sent to a look point, because the state to
        // check exists just then and is undone before Play returns. Problems are collected as text
        // and judged after the load.
        fakes::Camera::onLook = [&](engine::Transform* zone, float time) {
            IRaceVisualsWorld_Manager* world = RaceManager::instance->raceVisualsWorldManager.get();
            // Only the scan's look points: the benchmark is not run here.
            lookTimes.push_back(time);
            // Goes through all loaded scenes at each look, not just the one being looked at, since
            // the scan keeps them all shown for its whole length.
            for (auto& [number, refs] : world->currentSceneReferences) {
                SceneState s = StateOf(*refs);
                if (!(s.tracksActive && s.linesOn && s.confettiPlaying && s.lodOff))
                    unseen.push_back(zone->gameObject()->name() + " sees scene " + std::to_string(number) + " hidden");
            }
        };
        RaceInitializeData setup = Setup();
        if (c.firstReversed) setup.inverse = {1, 0};
        ASSERT_TRUE(Play(setup));
        // The message is evaluated just when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(unseen.empty()) << unseen.front();
        // Both loaded scenes (tracks 1 and 0, in loading order), three look points each, each held.
        std::vector<std::string> looks = fakes::LogOf("camera.DefineCameraPosition.");
        EXPECT_EQ(looks, (std::vector<std::string>{
                             "camera.DefineCameraPosition.visual_city_1.look0",
                             "camera.DefineCameraPosition.visual_city_1.look1",
                             "camera.DefineCameraPosition.visual_city_1.look2",
                             "camera.DefineCameraPosition.visual_city_0.look0",
                             "camera.DefineCameraPosition.visual_city_0.look1",
                             "camera.DefineCameraPosition.visual_city_0.look2"}));
        for (size_t i = 1; i < lookTimes.size(); ++i) {
            // Times are in seconds and are turned into milliseconds. A look lasts whole frames of
            // about 16.7 ms, so a 30 ms hold takes at least two of them, about 33 ms. The 80 ms of
            // slack leaves room for a few more frames, including the change from one scene to the
            // next.
            const float gap = (lookTimes[i] - lookTimes[i - 1]) * 1000;
            EXPECT_GE(gap, c.holdMs) << "look " << i;
            EXPECT_LT(gap, c.holdMs + 80) << "look " << i;
        }
        // Every virtual camera made live once, the initial one last and left live.
        EXPECT_EQ(fakes::LogOf("vcam."),
                  (std::vector<std::string>{"vcam.destroy.Enable", "vcam.destroy.Disable",
                                            "vcam.impact.Enable", "vcam.impact.Disable", "vcam.teleport.Enable",
                                            "vcam.teleport.Disable", "vcam.race.Enable", "vcam.race.Disable",
                                            "vcam.initial.Enable", "vcam.initial.Enable"}));
        // (the second: the race's activation keeps the initial camera live)
        EXPECT_EQ(fakes::LogOf("lens."), (std::vector<std::string>{"lens.TestOn", "lens.TestOff.000"}));
        EXPECT_EQ(fakes::LogOf("rig."), std::vector<std::string>{"rig.ActivateBrain"});

        // Put back: both scenes hidden, the first slot's props as authored, the second slot's props off.
        IRaceVisualsWorld_Manager* world = RaceManager::instance->raceVisualsWorldManager.get();
        // StateOf is the same reading that was used during the scan, so what was required to be on
        // there is required to be off here.
        for (auto& [number, refs] : world->currentSceneReferences) {
            SCOPED_TRACE(number);
            SceneState s = StateOf(*refs);
            EXPECT_FALSE(s.tracksActive || s.linesOn || s.confettiPlaying || s.lodOff);
        }
        // Scenes are looked up by track number, and the set-up runs track 1 first and track 0
        // second.
        ITriggerCulling_System* first = world->Return_SceneReferences(1)->triggerCulling_System.get();
        ITriggerCulling_System* second = world->Return_SceneReferences(0)->triggerCulling_System.get();
        // The first slot's groups of its own direction are back as authored, those of the other direction
        // were never shown; the second slot's groups were shown and are off again.
        auto own = [](ITriggerCulling_System* t, bool reverse) {
            return reverse ? t->inverseAlwaysVisible.get() : t->alwaysVisible.get();
        };
        auto ownProps = [](ITriggerCulling_System* t, bool reverse) {
            return reverse ? t->inverseRaceAction_Renderers[0].get() : t->raceAction_Renderers[0].get();
        };
        EXPECT_TRUE(PropsOn(own(first, c.firstReversed)));
        EXPECT_FALSE(PropsOn(ownProps(first, c.firstReversed)));
        EXPECT_FALSE(PropsOn(own(first, !c.firstReversed)));
        // The second slot runs opposite to the first in all three cases: inverse is {0, 1} by
        // default and {1, 0} when firstReversed is set. So !firstReversed names the second slot's
        // own direction here, while two lines up it names the direction the first slot does not
        // use.
        EXPECT_FALSE(PropsOn(own(second, !c.firstReversed)));
        EXPECT_FALSE(PropsOn(ownProps(second, !c.firstReversed)));
        const std::vector<std::string> order = fakes::Log();
        // Gives the position of an entry's first appearance, or the length of the log if it is
        // missing. A missing ApplyFirstTrack would therefore fail the second comparison below.
        auto at = [&](const std::string& e) { return std::find(order.begin(), order.end(), e) - order.begin(); };
        EXPECT_LT(at("camera.DefineCameraPosition.visual_city_0.look2"), at("world.ApplyFirstTrack"));
        // The first track is set up while the lens test is still on, so the put-back happens
        // before the lens effects return to normal.
        EXPECT_LT(at("world.ApplyFirstTrack"), at("lens.TestOff.000"));
        RaceManager::instance->Deactivate(false);
        engine::Engine::RunFrame();
    }
    // TearDown does not restore this switch, so the test does.
    RaceInputFeedbackData::gameRaceCameraEffects = false;
}

TEST_F(RaceManagerTest, ARaceTornDownDuringTheWarmUpStopsThereAndLoadsNoFurther) {
    RaceInputFeedbackData::gameRaceCamera = RaceInputFeedbackData::gameRaceVisualsWorld = true;
    // With the long hold the second look is two seconds away, so the teardown below falls reliably
    // between the first look and the second.
    gameplayConfig.debugCameraScan = true;
    auto task = RaceManager::PlayRaceAsync(Setup(), false, false);
    // Steps the load by hand up to its first look. The limit of 2000 frames keeps a load that
    // never gets there from looping for ever, and the assertion after it then fails.
    for (int i = 0; i < 2000 && fakes::LogOf("camera.DefineCameraPosition.").empty(); ++i) engine::Engine::RunFrame();
    ASSERT_EQ(fakes::LogOf("camera.DefineCameraPosition.").size(), 1u);
    RaceManager::instance->Deactivate(false);
    // The load is still waiting when its race is removed. It must notice that on waking and finish
    // with false, neither hanging nor touching the destroyed manager.
    ASSERT_TRUE(engine::Engine::RunUntilComplete(task, 2000));
    EXPECT_FALSE(task.Result());
    EXPECT_EQ(RaceManager::instance, nullptr);
    // Nothing of the race is touched after it went: no camera cycle, no put-back, no activation.
    EXPECT_TRUE(fakes::LogOf("vcam.destroy").empty());
    EXPECT_TRUE(fakes::LogOf("world.ApplyFirstTrack").empty());
    EXPECT_EQ(engine::Time::timeScale(), 1);
}

namespace {
// The HUD scene's minimap and the world audio's scene holder, as the presentation leaves them loaded.
struct PresentationScene {
    fakes::Minimap* minimap;
    fakes::MinimapReferences* map;
    PresentationScene() {
        engine::GameObject* hud = engine::GameObject::Create("Race.HUD");
        minimap = hud->AddComponent<fakes::Minimap>();
        map = hud->AddComponent<fakes::MinimapReferences>();
        // One entry for each of the two track slots in Setup().
        for (int slot = 0; slot < 2; ++slot) map->slots.push_back(hud->AddComponent<fakes::MinimapTrackInfo>());
        IMinimapManager::instance = minimap;
        IRaceHudMinimap_SceneReferences::instance = map;
        IRaceAudioWorld_SceneReferences::instance = hud->AddComponent<fakes::AudioWorldReferences>();
    }
};

// Switches all the presentation modules together. Tests that turn them on call this with false at
// the end, since TearDown restores just some of the switches.
void EveryModule(bool on) {
    using F = RaceInputFeedbackData;
    F::gameRaceCamera = F::gameRaceCameraEffects = F::gameRaceHud = F::gameRaceVisualsWorld = on;
    F::gameRaceVisualsCar = F::gameRaceVisualsCarModel = F::gameRaceVisualsCarEffects = on;
    F::gameRaceAudioCar = F::gameRaceAudioWorld = F::gameRaceAudioHud = on;
}
}  // namespace

TEST_F(RaceManagerTest, TheUsersCarAndTheMinimapAreHandedToThePresentation) {
    PresentationScene scene;
    EveryModule(true);
    ASSERT_TRUE(Play(Setup()));
    RaceManager* race = RaceManager::instance;
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    // The name includes the player mark, so the camera is expected to be given "car2 (Player)".
    const std::string player = refs->allGameplayCars[2]->gameObject()->name();
    // The camera follows the player's car; the HUD and the minimap mark car 2 as the player's.
    EXPECT_EQ(fakes::LogOf("camera.Set_UserCar."), std::vector<std::string>{"camera.Set_UserCar." + player + ".noProxy"});
    EXPECT_EQ(fakes::LogOf("hud.Set_UserIndex."), std::vector<std::string>{"hud.Set_UserIndex.2."});
    EXPECT_EQ(fakes::LogOf("minimap.Set_PlayerIndex."), std::vector<std::string>{"minimap.Set_PlayerIndex.2"});
    // The minimap starts with every car, its team and start order, and each slot's map and waypoints.
    EXPECT_EQ(fakes::LogOf("minimapRefs."), std::vector<std::string>{"minimapRefs.EnableTrack"});
    // Reads what the fake minimap was handed at the start. The vectors for cars, teams and order
    // are indexed by car, so index 2 is the player's in each, while waypoints and minimaps are
    // indexed by track slot.
    const MinimapData& data = scene.minimap->data;
    ASSERT_EQ(data.cars.size(), 8u);
    EXPECT_EQ(data.cars[2], refs->allGameplayCars[2]->transform());
    EXPECT_EQ(data.carTeams, (std::vector<bool>{false, false, true, false, false, false, false, false}));
    EXPECT_EQ(data.carOrder[0], refs->allGameplayCars[0]->Return_OrderScore());
    EXPECT_EQ(data.spawnDistanteMarker, engine::Vector2(10, 10));
    ASSERT_EQ(data.waypoints.size(), 2u);
    EXPECT_FALSE(data.waypoints[0].empty());
    EXPECT_FALSE(data.waypoints[1].empty());
    EXPECT_EQ(data.minimaps.size(), 2u);

    // A tunnel's minimap swap reaches the minimap; afterwards computer cars are placed, not turned.
    fakes::Log().clear();
    race->OnSwapMinimap(12, 1);
    EXPECT_TRUE(race->minimapSwaped);
    EXPECT_EQ(fakes::LogOf("minimap."), std::vector<std::string>{"minimap.SwapMinimapTrack.12.1"});
    EveryModule(false);
}

// Follows one tunnel jump through the presentation in two parts: what happens at once when the
// zone is touched, and what happens a frame later when the car moves.
TEST_F(RaceManagerTest, ThePlayersTeleportMovesTheCameraWorldSoundAndMinimapOntoTheNextTrack) {
    PresentationScene scene;
    EveryModule(true);
    ASSERT_TRUE(Play(Setup()));  // tracks 1 then 0
    RaceManager* race = RaceManager::instance;
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    RaceGameplayCar_Controller* player = refs->playerGameplayCar;
    auto [from, fromIndex] = race->raceGameplayManager->Return_TeleportFromWaypointInfo(0, true);
    auto [to, toIndex] = race->raceGameplayManager->Return_TeleportToWaypointInfo(1, true);
    auto* zone = engine::GameObject::Create("Tunnel zone")->AddComponent<RCC_DetectionZone>();
    fakes::Log().clear();
    race->OnPlayerTeleport(player, zone);
    // Before the jump: the camera gets ready, and the last slot shows its guide line.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"camera.PrepareToTeleport", "world.Enable_VisualLine.1"}));
    // Separates the preparation from the jump, so the calls checked next come from the following
    // frame alone.
    fakes::Log().clear();
    engine::Engine::RunFrame();
    const std::string name = player->gameObject()->name();
    // The list is in the expected order: sound, car effects, world, then minimap. The marker's
    // rotation offset is the exit waypoint's index minus the entry waypoint's.
    const std::vector<std::string> jump = {"audioWorldRefs.Set_CurrentTrack.1", "carFx.Initialize",
                                           "world.EnableTrack.1", "world.Hide_DeadLight",
                                           "minimap.AddRotationOffset." + name + "." + std::to_string(fromIndex - toIndex)};
    // The frame also logs its ordinary steps, so just the entries named in jump are kept. Their
    // order and number must still match, and a repeated entry would fail.
    std::vector<std::string> heard;
    for (auto& c : Calls())
        if (std::find(jump.begin(), jump.end(), c) != jump.end()) heard.push_back(c);
    EXPECT_EQ(heard, jump);
    EXPECT_EQ(player->Return_CurrentLap(), 2);

    // A computer car that reaches the zone later: its marker turns, or, once the map swapped, is placed.
    struct Case {
        bool swapped;
        std::string marker;
    };
    for (const Case& c : {Case{false, "minimap.AddRotationOffset."}, Case{true, "minimap.OnTeleportAI."}}) {
        // A different car is used for each case, 5 and then 6, because a car that has already
        // jumped is no longer waiting on the first track.
        RaceGameplayCar_Controller* late = refs->allGameplayCars[c.swapped ? 6 : 5];
        race->minimapSwaped = c.swapped;
        fakes::Log().clear();
        late->onStartTeleportAI(late, false);
        ASSERT_EQ(fakes::LogOf("minimap.").size(), 1u);
        // Compares the start of the entry, up to the car's name. What follows the name is left out
        // of this check.
        EXPECT_EQ(fakes::LogOf("minimap.")[0].rfind(c.marker + late->gameObject()->name(), 0), 0u);
    }
    EveryModule(false);
}

// Both actions are interrupted by a teardown, and what remains of them must then stop by itself
// without using the destroyed race.
TEST_F(RaceManagerTest, ARaceTornDownDuringATeleportOrAChangeOfCarIsLeftAlone) {
    struct Case {
        const char* name;
        void (*during)(RaceManager&);
    };
    const Case cases[] = {
        {"teleport",
         [](RaceManager& r) {
             auto* zone = engine::GameObject::Create("Tunnel zone")->AddComponent<RCC_DetectionZone>();
             // The jump waits for the next frame, and the race is removed before that frame comes,
             // so the waiting part wakes up with no race left.
             r.OnPlayerTeleport(RaceGameplay_SceneReferences::instance->playerGameplayCar, zone);
             r.Deactivate(false);
         }},
        {"change of car",
         [](RaceManager& r) {
             // Something listening to the new car's announcements ends the race in the middle of the change.
             RaceGameplayCar_Controller* next = RaceGameplay_SceneReferences::instance->allGameplayCars[0];
             // Car 0 is the one to listen to because OnReselectCar(5) finds no such team member
             // and falls back to it. Its health announcement comes during the change, so the race
             // is torn down from inside OnReselectCar and not after it.
             next->carSectionHealth.onHealthChangeAction.Add([&r](int, int) { r.Deactivate(false); });
             r.OnReselectCar(5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EveryModule(true);
        ASSERT_TRUE(Play(Setup()));
        int teleports = 0;
        engine::Delegate<void()> onTeleport([&] { ++teleports; });
        RaceManager::onPlayerTeleport.Add(onTeleport);
        // The load has already logged entries of its own, so the log is emptied to make the last
        // checks speak for the interrupted action alone.
        fakes::Log().clear();
        c.during(*RaceManager::instance);
        // Gives work left waiting for a later frame the chance to run, so that the missing events
        // and log entries below mean that it was really dropped.
        engine::Engine::RunFrames(3);
        RaceManager::onPlayerTeleport.Remove(onTeleport);
        EXPECT_EQ(RaceManager::instance, nullptr);
        EXPECT_EQ(teleports, 0);
        EXPECT_TRUE(fakes::LogOf("world.EnableTrack").empty());
        EXPECT_TRUE(fakes::LogOf("hud.OnPlayerCarReselect").empty());
    }
    EveryModule(false);
}
