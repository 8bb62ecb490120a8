// Spawning through the real race loading on the city's first track: cars that do not fit the grid are left
// out with the grid's error line and the race goes on with the rest; the player is the first car the set-up
// flags, for the spawner and the race manager alike.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "apps/race_runner/RaceRunnerContent.h"
#include "content/worlds/WorldSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/inputs/InputController_AI.h"
#include "race/inputs/RaceInputs_Manager.h"
#include "race/race/RaceManager.h"
#include "race/race/SpawnCars.h"
#include "tests/race/gameplay/RaceCarFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// Every test plays a real load, so the fixture publishes fresh content first and clears both the
// race and the content afterwards. Tests only choose the car count and the flagged indices.
class SpawnCarsTest : public testing_support::EngineTest {
protected:
    // The race as the headless runner publishes it (car template, configurations, layers), on the city.
    void SetUp() override {
        EngineTest::SetUp();
        RaceInputFeedbackData::timeScale = 1;
        // These settings are static and outlive a test, so they are set here rather than taken as
        // found.
        RaceInputFeedbackData::inputAutoAi = true;
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Boot"));
        content = std::make_unique<RaceRunnerContent>(std::string(GAME_CONTENT_OUT) + "/Android");
        // GAME_SOURCE_DIR must be set in the environment, because the path to the world's source
        // is built from it.
        auto source = WorldGenerator::LoadSource(std::string(std::getenv("GAME_SOURCE_DIR")) +
                                                 "/content/worlds/city.json");
        // std::get throws when LoadSource returned its other alternative, so an unreadable city
        // stops the test here, before any race is loaded.
        content->UseGeneratedWorld(std::get<WorldSource>(source));
    }
    void TearDown() override {
        // A test that stopped at a failed assertion may leave its race active, and one that never
        // got a race has no instance. Both end up here.
        if (RaceManager::instance) RaceManager::instance->Deactivate(false);
        engine::Engine::RunFrame();
        RaceInputFeedbackData::inputAutoAi = false;
        EngineTest::TearDown();
        // The content goes last, so that it is still there while the engine tears down.
        content.reset();
    }
    // A race of `cars` cars on the city's first track, the given cars flagged as the player's.
    static RaceInitializeData Setup(int cars, std::vector<int> players) {
        RaceInitializeData d;
        d.gameMode = "Race";
        d.world = "city";
        // Tracks and inverse are parallel lists: one entry each, for track 0 driven forwards.
        d.tracks = {0};
        d.inverse = {0};
        d.climate = "sunny";
        for (int i = 0; i < cars; ++i) {
            // An empty list flags nobody, and an index outside 0 to cars - 1 has no effect.
            const bool player = std::find(players.begin(), players.end(), i) != players.end();
            d.carData.push_back(RaceCarFixture::CarData(player, player));
            // Names count from 0 while the spawner's messages count from 1, so "car9" is the car
            // reported as number 10.
            d.carData.back().carName = "car" + std::to_string(i);
        }
        return d;
    }
    static bool Play(RaceInitializeData d) {
        auto task = RaceManager::PlayRaceAsync(std::move(d), false, false);
        EXPECT_TRUE(engine::Engine::RunUntilComplete(task, 2000));
        // The order of the checks matters: the result is read only from a task that completed
        // without a fault. A load that times out, faults or reports failure gives false.
        return task.IsCompleted() && !task.IsFaulted() && task.Result();
    }

    std::unique_ptr<RaceRunnerContent> content;
};

}  // namespace

TEST(SpawnCarsFit, AGridTakesAsManyCarsAsItHasPointsAndNeverMoreThanTheLargestRow) {
    struct Case {
        int cars, slots, fit;
    };
    // The expected value is the smallest of cars, points and 9. For example, 12 cars on 14 points
    // still give 9, and 3 cars on no points give 0.
    for (const Case& c : {Case{8, 9, 8}, Case{10, 9, 9}, Case{9, 9, 9}, Case{8, 5, 5}, Case{12, 14, 9},
                          Case{3, 0, 0}, Case{0, 9, 0}})
        EXPECT_EQ(SpawnCars::Return_CarsThatFit(c.cars, c.slots), c.fit) << c.cars << " on " << c.slots;
}

TEST_F(SpawnCarsTest, CarsBeyondTheGridAreLeftOutWithTheGridsErrorAndTheRaceRuns) {
    struct Case {
        int cars;
        size_t spawned;
        const char* error;  // none when every car fits
    };
    const Case cases[] = {
        {10, 9, "Estas intentando spawnear el coche 10 cuando solo hay 9 spawn points."},
        {9, 9, nullptr},
        {4, 4, nullptr},
    };
    // The cases share one engine, so each race has to be ended before the next one is loaded.
    for (const Case& c : cases) {
        // A new capture per case keeps the grid error of the ten-car race from being found in the
        // nine-car one.
        testing_support::LogCapture log;
        ASSERT_TRUE(Play(Setup(c.cars, {0}))) << c.cars;
        RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
        ASSERT_NE(refs, nullptr);
        // A car that is left out must be missing from every list alike. With ten cars, the
        // references, spawner, racing list, input controllers, car count and results all have to
        // say nine.
        EXPECT_EQ(refs->allGameplayCars.size(), c.spawned) << c.cars;
        EXPECT_EQ(SpawnCars::allCars.size(), c.spawned) << c.cars;
        EXPECT_EQ(RaceGameplay_RuntimeData::instance->racingCars.size(), c.spawned);
        EXPECT_EQ(RaceManager::instance->raceInputsManager->inputControllers.size(), c.spawned);
        EXPECT_EQ(RaceManager::instance->Return_CarCount(), static_cast<int>(c.spawned));
        EXPECT_EQ(RaceGameplay_RuntimeData::instance->raceResultData->carData.size(), c.spawned);
        // Checked both ways: the line must appear when a car is left out and must be absent when
        // all of them fit.
        EXPECT_EQ(log.Contains("Estas intentando spawnear"), c.error != nullptr) << c.cars;
        if (c.error) {
            EXPECT_TRUE(log.Contains(c.error));
        }
        // Nobody stands where another car stands: each car took its own grid point.
        for (size_t i = 0; i < c.spawned; ++i)
            for (size_t j = i + 1; j < c.spawned; ++j)
                EXPECT_GT(glm::distance(refs->allGameplayCars[i]->transform()->position(),
                                        refs->allGameplayCars[j]->transform()->position()),
                          2.0f);
        // The race runs: its cars drive off the grid.
        const engine::Vector3 start = refs->allGameplayCars[1]->transform()->position();
        // 60 * 12 is 720 frames, twelve seconds at 60 frames a second. Car 1 is measured because
        // it exists in every case and is not the flagged player.
        engine::Engine::RunFrames(60 * 12);
        EXPECT_GT(glm::distance(refs->allGameplayCars[1]->transform()->position(), start), 5.0f) << c.cars;
        RaceManager::instance->Deactivate(false);
        engine::Engine::RunFrame();
    }
}

TEST_F(SpawnCarsTest, ThePlayerIsTheFirstFlaggedCarForTheSpawnerAndTheRaceManagerAlike) {
    struct Case {
        std::vector<int> flagged;
        int player;
        bool warned;
    };
    // With 1 and 5 flagged, the lower index wins, 5 becomes a computer car and a warning is
    // logged. With nobody flagged, the race manager reports car 0 and no warning.
    for (const Case& c : {Case{{3}, 3, false}, Case{{1, 5}, 1, true}, Case{{}, 0, false}}) {
        testing_support::LogCapture log;
        ASSERT_TRUE(Play(Setup(8, c.flagged)));
        RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
        RaceManager* race = RaceManager::instance;
        EXPECT_EQ(race->Return_UserCar(), c.player);
        // Index 0 is only a fallback when no car is flagged, so the spawner's player is compared
        // only when there is one.
        if (!c.flagged.empty()) {
            EXPECT_EQ(refs->playerGameplayCar, refs->allGameplayCars[c.player]);
            EXPECT_TRUE(refs->allGameplayCars[c.player]->Return_IsPlayer());
        }
        // Every other car, a second flagged one included, drives itself as a computer car.
        auto& slots = race->raceInputsManager->inputControllers;
        for (int i = 0; i < 8; ++i) {
            if (i == c.player) continue;
            // The curve-zone player controller also converts to InputController_AI, so the cast
            // alone does not tell a computer car from the player. The Return_IsPlayer check below
            // completes it.
            EXPECT_NE(dynamic_cast<InputController_AI*>(slots[i].get()), nullptr) << i;
            EXPECT_FALSE(refs->allGameplayCars[i]->Return_IsPlayer()) << i;
        }
        EXPECT_EQ(log.Contains("is flagged as the player's too"), c.warned);
        race->Deactivate(false);
        engine::Engine::RunFrame();
    }
}

TEST_F(SpawnCarsTest, APlayerCarThatDoesNotFitFailsTheLoadWithAClearError) {
    testing_support::LogCapture log;
    // Index 9 is the tenth car on a grid that takes nine. A computer car in that place is merely
    // left out, but losing the player makes the whole load fail.
    EXPECT_FALSE(Play(Setup(10, {9})));
    EXPECT_TRUE(log.Contains("the player's car (number 10) has no place on the grid"));
    EXPECT_TRUE(log.Contains("RACE INITIALIZE ERROR"));
}
