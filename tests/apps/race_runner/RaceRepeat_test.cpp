// Races one after another in one process: a race runs exactly as it runs in a fresh process, whatever ran
// before it, and its teardown leaves nothing of it behind: no scene, physics body, navigation mesh, car,
// manager, pool entity in use or event handler, and no heap that grows from race to race.
#include <gtest/gtest.h>

#include <cstdio>

#include "apps/race_runner/MemoryCheck.h"
#include "apps/race_runner/ProcessMemory.h"
#include "apps/race_runner/RaceRunner.h"
#include "apps/race_runner/RaceRunnerContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/inputs/RaceInputs_Manager.h"
#include "race/race/GameplayColProp_Controller.h"
#include "race/race/MirrorController.h"
#include "race/race/ParticlesController.h"
#include "race/race/RaceManager.h"
#include "race/race/SpawnCars.h"
#include "tests/apps/race_runner/RunnerSetups.h"
#include "tests/support/TestSupport.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace {
// Every car's place and motion to the last bit, taken when the player quits.
class CarStates {
public:
    // The event holds this object's address, so it must stay in place until the destructor takes
    // the handler off again. A handler left on would also show up in LeftBehind as a race-end
    // handler.
    CarStates() { RaceManager::onRaceAbandonQuitAction.Add(this, &CarStates::Take); }
    ~CarStates() { RaceManager::onRaceAbandonQuitAction.Remove(this, &CarStates::Take); }
    std::string text;

private:
    // Reads the cars while the quit is being announced, through the race's scene references.
    // Without those the text stays empty, which callers must not mistake for a recorded state.
    void Take() {
        text.clear();
        auto* refs = RaceGameplay_SceneReferences::instance;
        if (!refs) return;
        for (auto* car : refs->allGameplayCars) {
            const engine::Vector3 p = car->transform()->position(), v = car->rigid->velocity();
            const engine::Quaternion q = car->transform()->rotation();
            char line[256];
            // %a writes a float exactly, in hexadecimal: 0.1f becomes 0x1.99999ap-4. Comparing the
            // texts therefore shows a drift in the last bit, which a rounded decimal print would
            // hide.
            std::snprintf(line, sizeof line, "%s %a %a %a | %a %a %a %a | %a %a %a | lap %d wp %d\n",
                          car->gameObject()->name().c_str(), p.x, p.y, p.z, q.w, q.x, q.y, q.z, v.x, v.y, v.z,
                          car->Return_CurrentLap(), car->Return_TargetWaypoint());
            text += line;
        }
    }
};

// What a race torn down and unloaded left in the process; empty when nothing.
std::vector<std::string> LeftBehind() {
    // Names each leftover instead of returning a flag, so comparing the list with an empty one
    // prints what stayed. It has to run after RaceRunner::Run has returned, since a running race
    // holds most of these things.
    std::vector<std::string> left;
    auto check = [&](const char* what, bool leftOver) {
        if (leftOver) left.push_back(what);
    };
    check("a loaded scene", engine::SceneManager::sceneCount() > 0);
    check("an object kept across scenes", engine::SceneManager::DontDestroyOnLoadScene()->rootCount() > 0);
    check("the physics world", engine::PhysicsWorld::exists() || engine::PhysicsWorld::bodyCount() > 0);
    check("a navigation mesh", engine::NavMesh::addedCount() > 0);
    check("a spawned car", !SpawnCars::allCars.empty());
    check("the race manager", RaceManager::instance != nullptr);
    check("the scene references", RaceGameplay_SceneReferences::instance != nullptr);
    check("the race's runtime data", RaceGameplay_RuntimeData::instance != nullptr);
    check("the inputs manager", RaceInputs_Manager::instance != nullptr);
    // HasHandlers does not tell whose handler it is, so a CarStates still alive during this call
    // would be reported as something the race left.
    check("a race-end handler", RaceManager::onRaceCompleteQuitAction.HasHandlers() ||
                                    RaceManager::onRaceAbandonQuitAction.HasHandlers() ||
                                    RaceGameplay_Manager::onPlayerReachedEndAction_Global.HasHandlers());
    check("a mirror handler", MirrorController::onMirrorChange.HasHandlers());
    check("a particle handler", ParticlesController::onCarParticleSystemChange.HasHandlers() ||
                                    ParticlesController::onWorldParticleSystemChange.HasHandlers() ||
                                    ParticlesController::onCameraParticleSystemChange.HasHandlers() ||
                                    ParticlesController::onQualityLevelAction.HasHandlers());
    check("a track prop handler", GameplayColProp_Controller::onInitializeRaceAction.HasHandlers());
    // The pools themselves may outlive a race; what counts is an entity still active. A null pool
    // is read as an empty list. The name is added once per active entity, so three of them give
    // three equal entries.
    for (const auto& pool : GameObjectPool_System::gameObjectPoolReferences)
        for (const auto& entity : pool ? pool->references : decltype(pool->references){})
            check("a pool entity in use", entity && entity->Return_Active());
    return left;
}

class RaceRepeat : public testing_support::EngineTest {
protected:
    static constexpr double kShortRace = 12;

    // A race quit after a few seconds, as the cars stood then.
    std::string ShortRace(const RaceInitializeData& setup) {
        // Must exist before the run, because the text is taken by an event raised inside it, and
        // must be read before this method returns.
        CarStates states;
        RaceRunOutcome out = RaceRunner::Run(setup, false, kShortRace);
        EXPECT_TRUE(out.loaded && out.quit);
        return states.text;
    }
};
}  // namespace

TEST_F(RaceRepeat, AFinishedRaceRunsTheSameTheSecondTimeInOneProcess) {
    RaceRunnerContent content(std::string(GAME_CONTENT_OUT) + "/Android");
    const RaceInitializeData setup = runner_test::Setup("city", 7);
    RaceRunOutcome first = RaceRunner::Run(setup);
    // Checked between the two races as well as after them, so a leftover is pinned on the first
    // race rather than seen only as a different second result.
    EXPECT_EQ(LeftBehind(), std::vector<std::string>{});
    RaceRunOutcome second = RaceRunner::Run(setup);
    EXPECT_EQ(LeftBehind(), std::vector<std::string>{});
    ASSERT_TRUE(first.finished && second.finished);
    // The order holds the finish lines with their times; the fingerprint below compares the whole
    // result record, without the moment it was saved.
    EXPECT_EQ(first.order, second.order);
    EXPECT_EQ(runner_test::Fingerprint(first.result), runner_test::Fingerprint(second.result));
}

TEST_F(RaceRepeat, ARaceIsNotChangedByTheRacesBeforeIt) {
    const RaceInitializeData b = runner_test::Setup("coast", 3, {1, 0}, {false, true});
    struct Case {
        const char* label;
        RaceInitializeData before;
        bool restartEngine;
    };
    // The cases share one process and build on each other. Before the last comparison six races
    // have run: the reference, b twice for the first case, desert and b for the second, then
    // snowy.
    const Case cases[] = {
        {"after itself", b, false},
        {"after another world", runner_test::Setup("desert", 5), false},
        {"after another world and an engine restart", runner_test::Setup("snowy", 2), true}};
    std::string fresh;
    {
        // The reference race comes before any other race of this test, and its content is released
        // at the end of this block, so each case opens the bundles folder anew.
        RaceRunnerContent content(std::string(GAME_CONTENT_OUT) + "/Android");
        fresh = ShortRace(b);
    }
    // An empty reference would equal an equally empty later run, and the loop would pass without
    // having compared a single car.
    ASSERT_FALSE(fresh.empty());
    for (const Case& c : cases) {
        RaceRunnerContent content(std::string(GAME_CONTENT_OUT) + "/Android");
        ShortRace(c.before);
        // Restarts the engine between the two races by calling the fixture's own methods. SetUp
        // has to follow TearDown, because the test framework calls TearDown once more at the end
        // of the test.
        if (c.restartEngine) {
            TearDown();
            SetUp();
        }
        EXPECT_EQ(ShortRace(b), fresh) << c.label;
    }
}

TEST_F(RaceRepeat, QuitRacesInARowLeaveNothingBehindAndKeepTheHeapFlat) {
    RaceRunnerContent content(std::string(GAME_CONTENT_OUT) + "/Android");
    const RaceInitializeData setup = runner_test::Setup("tropical", 4);
    MemoryCheck memory;
    // The warm-up races are not compared. Of the three after them, the first gives the heap to
    // measure against and the last is the one judged, so at least two are needed here.
    for (int race = 1; race <= MemoryCheck::kWarmUpRaces + 3; ++race) {
        RaceRunOutcome out = RaceRunner::Run(setup, false, 1);
        ASSERT_TRUE(out.quit) << race;
        EXPECT_EQ(LeftBehind(), std::vector<std::string>{}) << "after race " << race;
        // Every race uses the same world, since MemoryCheck compares a race with an earlier one on
        // its own world only.
        memory.Add(setup.world, ProcessMemory::HeapInUse());
    }
    EXPECT_EQ(memory.Fault(), "");
    // Fault is also empty when there was nothing to compare. The summary then says "no two races",
    // so this line makes sure that the flat heap was really measured.
    EXPECT_EQ(memory.Summary().find("no two races"), std::string::npos) << memory.Summary();
}
