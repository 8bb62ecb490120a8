// The rules of a race on eight cars of the city's first track: countdown, clock, finishes with order, points
// and times, the forced finish of the last cars, a race that ends exactly once, the close-finish and crash
// slow motions, and the modes' star rules.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "race/gameplay/RaceGameplay_Manager_Race.h"
#include "race/gameplay/RaceGameplay_Manager_Replay.h"
#include "race/gameplay/RaceGameplay_Manager_TimeAttack.h"
#include "race/gameplay/RaceGameplay_Manager_Tutorial.h"
#include "tests/race/support/RaceFixture.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

namespace {

// Runs the race manager on eight cars without driving them home: events and car flags are set by
// hand, and the recorded results and the time scale are read back. A test calls Start, adds its
// listeners, ends the countdown with SkipCountdown and then calls Finish for cars in the order
// they should arrive. A test that runs several races has to call ClearRace between them. The plain
// tests check the static scoring, star, mode and bundle rules without a race, and the last fixture
// checks how gameplay scenes are loaded.
class RaceRules : public RaceFixture {
protected:
    // The counter is hooked on after StartRace so that it listens to the manager of the race just
    // started. It isn't reset here and adds up over several races in one test.
    void Start(const std::string& mode = "Race") {
        RaceSetup setup;
        setup.mode = mode;
        StartRace(setup);
        manager->onAllCarsReachedEndAction.Add([this] { ++ends; });
    }
    // Pausing during the countdown ends it at once.
    void SkipCountdown() {
        // No OnPause(false) follows: the countdown is over for good, and the tests run the race on
        // from here.
        manager->OnPause(true);
        engine::Engine::RunFrame();
    }
    // A car crossing the line: its own flags, then the finish-line event the gameplay manager listens to.
    void Finish(int car) {
        // Both flags are set before the event, so a listener that looks at the car finds it
        // already finished.
        Cars()[car]->Set_ReachEnd(true);
        Cars()[car]->Set_RaceEnded(true);
        Cars()[car]->onReachFinishLineAction.Invoke(Cars()[car]);
    }
    // Returns a reference into the live results and not a copy. The index is the same as in
    // Cars(), with 0 for the player.
    RaceResultCarData& Record(int car) { return Runtime().raceResultData->carData[car]; }
    int ends = 0;
};

TEST(RacePositions, EqualDistancesShareTheWorsePlace) {
    struct Case {
        const char* name;
        std::vector<float> scores;
        std::vector<int> positions;  // cars − cars ahead of
    };
    const Case cases[] = {
        {"all apart", {30, 10, 20}, {1, 3, 2}},
        {"two tied for the lead of eight", {50, 50, 40, 30, 20, 10, 5, 0}, {2, 2, 3, 4, 5, 6, 7, 8}},
        {"all level", {7, 7, 7, 7}, {4, 4, 4, 4}},
        {"tie in the middle", {9, 4, 4, 1}, {1, 3, 3, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counts for each car how many others it leads, so a position is the number of cars minus
        // that count. Two cars tied for the lead of eight each lead six, and 8 − 6 puts both in
        // second place.
        const auto ahead = RaceGameplay_Manager::Return_CarsAhead(c.scores);
        // Asserted because the loop below indexes both lists with one counter.
        ASSERT_EQ(ahead.size(), c.positions.size());
        for (size_t i = 0; i < ahead.size(); ++i)
            EXPECT_EQ(static_cast<int>(c.scores.size()) - ahead[i], c.positions[i]) << i;
    }
    // Counted into one list kept from frame to frame, growing and shrinking with the field, the answers
    // are the same.
    std::vector<uint8_t> kept;
    // The cases have 3, 8, 4 and 4 cars, so counts left over from the case before would show up as
    // a wrong size or wrong values.
    for (const auto& c : cases) {
        RaceGameplay_Manager::CountCarsAhead(c.scores, kept);
        EXPECT_EQ(kept, RaceGameplay_Manager::Return_CarsAhead(c.scores)) << c.name;
    }
    // Points run opposite to the order: with eight cars the first gets 8 and the last gets 1.
    EXPECT_EQ(RaceGameplay_Manager::Return_FinishPoints(8, 1), 8);
    EXPECT_EQ(RaceGameplay_Manager::Return_FinishPoints(8, 8), 1);
}

TEST(RaceStars, EachModeGivesItsStarsForATableOfResults) {
    struct Points {
        int difference, stars;
    };
    // The three limits belong to three, two and one stars, and a difference equal to a limit still
    // earns its stars: 10 gives three, 9 falls to two, 0 gives one and -1 none.
    for (const Points& p : {Points{10, 3}, {9, 2}, {0, 1}, {-1, 0}, {25, 3}})
        EXPECT_EQ(RaceGameplay_Manager_Race::Return_StarsForDifference(p.difference, {10, 5, 0}), p.stars)
            << p.difference;
    struct Time {
        float seconds;
        int stars;
    };
    // A time equal to the limit still counts: 34 seconds earns three stars and 34.01 two, while 50
    // is the slowest time here that earns one.
    for (const Time& t : {Time{34.0f, 3}, {34.01f, 2}, {42.0f, 2}, {50.0f, 1}, {50.01f, 0}})
        EXPECT_EQ(RaceGameplay_Manager_TimeAttack::Return_StarsForTime(t.seconds), t.stars) << t.seconds;
}

TEST(RaceModes, FoundByName) {
    for (const char* mode : {"Race", "Loop", "RaceTower", "Replay", "TimeAttack", "Tutorial"})
        EXPECT_NE(RaceGameplay_Manager::Create(mode), nullptr) << mode;
    // An unknown mode name gives null and not a default manager, so a caller has to check the
    // result.
    EXPECT_EQ(RaceGameplay_Manager::Create("Boss"), nullptr);
    // The tower manager derives from the normal race manager. Only the outcome of the cast is
    // compared, since the manager is destroyed at the end of the statement.
    EXPECT_NE(dynamic_cast<RaceGameplay_Manager_Race*>(RaceGameplay_Manager::Create("RaceTower").get()),
              nullptr);
}

TEST(RaceBundles, GameplayBundleIsLoadedAndOtherWorldsAreLetGo) {
    EXPECT_EQ(RaceGameplay_Manager::Return_AssetBundles("city"),
              (std::vector<std::pair<std::string, bool>>{{"gameplay_city", true}}));
    // Of these four, only the gameplay bundles of other worlds may be named for unloading. The
    // city's own is recognised despite its capital letters, and the visual bundle is left out.
    for (const char* name : {"gameplay_coast", "Gameplay_City", "visual_coast", "gameplay_desert"}) {
        auto ref = std::make_unique<AssetBundles_Reference>();
        ref->assetBundleName = name;
        AssetBundles_System::references.push_back(std::move(ref));
    }
    EXPECT_EQ(RaceGameplay_Manager::Return_AssetBundles_Unload("city"),
              (std::vector<std::string>{"gameplay_coast", "gameplay_desert"}));
    // The list is static and would carry these made-up references into later tests.
    AssetBundles_System::references.clear();
}

TEST_F(RaceRules, CountdownRollsTheCarsInThenTheClockRuns) {
    Start();
    int starts = 0, raceStarts = 0;
    float lastLeft = -1;
    manager->onInitialCountdownStartAction.Add([&] { ++starts; });
    manager->onRaceStartAction.Add([&] { ++raceStarts; });
    manager->stepRaceCountdownTimerAction.Add([&](float total, float left) {
        EXPECT_FLOAT_EQ(total, gameplayConfig->initialCountdownTime);
        lastLeft = left;
    });
    engine::Engine::RunFrames(3);
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Runtime().inCountDown);
    EXPECT_LT(engine::Time::timeScale(), 0.5f) << "slow-motion rolling start";
    EXPECT_GT(Player()->Return_CurrentSpeed(), 40) << "the start boost";
    // This comes to 321 frames. After 3 + 315 = 318 of them the race must not have started, and
    // after 321 it must have. The frames are counted in real time, so the slow motion doesn't
    // stretch the countdown.
    const int frames = 5.35f * 60;
    engine::Engine::RunFrames(frames - 6);
    EXPECT_EQ(raceStarts, 0);
    engine::Engine::RunFrames(3);
    EXPECT_EQ(raceStarts, 1);
    EXPECT_EQ(starts, 1);
    // The last call reports exactly 0 left, with no negative remainder from the final frame.
    EXPECT_FLOAT_EQ(lastLeft, 0);
    EXPECT_TRUE(Runtime().raceStarted);
    EXPECT_FALSE(Runtime().inCountDown);
    const float t = Runtime().raceTime;
    engine::Engine::RunFrames(60);
    // Sixty frames at normal speed must add one second to the race clock.
    EXPECT_NEAR(Runtime().raceTime - t, 1.0f, 0.02f);
}

TEST_F(RaceRules, PausingDuringTheCountdownEndsItForGood) {
    Start();
    std::vector<float> scales;
    manager->onSetTimeScaleAction.Add([&](float s) { scales.push_back(s); });
    float lastLeft = -1;
    manager->stepRaceCountdownTimerAction.Add([&](float, float left) { lastLeft = left; });
    engine::Engine::RunFrames(30);
    // The checks that follow run before another frame, so the pause call itself has to end the
    // countdown, start the race and restore the time scale.
    manager->OnPause(true);
    EXPECT_FLOAT_EQ(lastLeft, 0);
    EXPECT_TRUE(Runtime().raceStarted);
    EXPECT_FALSE(Runtime().inCountDown);
    EXPECT_FLOAT_EQ(scales.back(), 1);
    // A countdown that went on after the pause would set the time scale again and make this list
    // longer.
    const size_t after = scales.size();
    manager->OnPause(false);
    engine::Engine::RunFrames(10);
    EXPECT_EQ(scales.size(), after) << "the countdown does not resume";
}

TEST_F(RaceRules, PlayerFirstForcesTheOthersHomeTwoSecondsLater) {
    Start();
    SkipCountdown();
    engine::Engine::RunFrames(30);
    int opened = 0, playerEnds = 0, carEnds = 0;
    manager->onPlayerReachedEndAction.Add([&] { ++playerEnds; });
    manager->onOpenRaceEndAction.Add([&] {
        // Checks the order of the two events: listeners hear of the player's finish before the
        // race end opens.
        EXPECT_EQ(playerEnds, 1) << "opened in the same call as the player's finish";
        ++opened;
    });
    manager->onCarReachedEndAction.Add([&](RaceResultData*) { ++carEnds; });
    Finish(0);
    Finish(0);  // reported twice, counted once
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(carEnds, 1);
    const float playerTime = Record(0).raceTime;
    EXPECT_EQ(Record(0).raceOrder, 1);
    EXPECT_EQ(Record(0).score, 8);

    // Just short of two seconds nobody else has finished; 0.2 seconds later all seven others are
    // home.
    RunSeconds(1.9f);
    EXPECT_EQ(carEnds, 1);
    RunSeconds(0.2f);
    EXPECT_EQ(carEnds, 8);
    EXPECT_EQ(ends, 1);
    float previous = playerTime;
    for (int i = 1; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Record(i).raceOrder, i + 1);
        EXPECT_EQ(Record(i).score, 8 - i);
        EXPECT_TRUE(Record(i).forcedEnd);
        // The forced times are spaced out, not read from the clock: the cars are all brought in at
        // about the same moment, yet each time lies half a second to a second after the one
        // before. The seventh is therefore at least 3.5 seconds behind the player. The small slack
        // is for float rounding.
        EXPECT_GE(Record(i).raceTime - previous, 0.5f - 1e-4f);
        EXPECT_LE(Record(i).raceTime - previous, 1.0f + 1e-4f);
        previous = Record(i).raceTime;
    }
    EXPECT_TRUE(Runtime().raceEnded);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // Taken after the end, so that any further movement of the clock shows in the next ten frames.
    const float clock = Runtime().raceTime;
    engine::Engine::RunFrames(10);
    EXPECT_FLOAT_EQ(Runtime().raceTime, clock) << "the clock stops with the race";
}

TEST_F(RaceRules, ARaceEndsExactlyOnceWhenADestroyedCarIsForcedHome) {
    Start();
    SkipCountdown();
    int endsB = 0;
    manager->onAllCarsReachedEndActionB.Add([&](RaceResultData* r) {
        // A failed assertion leaves only this listener. The call is then not counted, and the
        // check on endsB fails as well.
        ASSERT_NE(r, nullptr);
        ++endsB;
    });
    // The last car is destroyed; every other car crosses the line; the race is over.
    Cars()[7]->carSectionHealth.Set_Health(0);
    manager->OnCarDeath(Cars()[7], Cars()[6]);
    // With the wreck counted as done, the seventh finish ends the race within the call, before any
    // frame is run.
    for (int i = 0; i < 7; ++i) Finish(i);
    EXPECT_EQ(ends, 1);
    // Two seconds after the player's finish the wreck, still on the racing list, is forced home too.
    RunSeconds(2.2f);
    EXPECT_TRUE(Cars()[7]->Return_ForcedEnd());
    // Forcing the wreck home completes the list of cars a second time, but the end must not be
    // announced again.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(endsB, 1);
}

TEST_F(RaceRules, CloseFinishStartsWhenThePlayerIsWithinAThirdOfASecond) {
    struct Case {
        int framesApart;
        bool starts;
    };
    // Twenty frames are 0.333 seconds and 22 are 0.367, one case on each side of the limit.
    for (const Case& c : {Case{20, true}, Case{22, false}}) {
        SCOPED_TRACE(c.framesApart);
        Start();
        SkipCountdown();
        int closeStarts = 0, opened = 0;
        manager->onCloseFinishStartAction.Add([&] { ++closeStarts; });
        manager->onOpenRaceEndAction.Add([&] { ++opened; });
        // Records when a computer car was in the finish zone; the player's call below comes the
        // chosen number of frames later and is measured against it.
        manager->Set_FinishZoneCamera_AI(false);
        engine::Engine::RunFrames(c.framesApart);
        manager->Set_FinishZoneCamera_Player(true);
        manager->Set_FinishZoneCamera_AI(true);
        EXPECT_EQ(closeStarts, c.starts ? 1 : 0);
        if (c.starts) {
            engine::Engine::RunFrame();
            EXPECT_LT(engine::Time::timeScale(), 0.5f);
            Finish(0);
            // In an ordinary finish this event comes in the same call as the player's finish. Here
            // it is held back until the slow motion is over.
            EXPECT_EQ(opened, 0) << "the race end waits for the slow motion";
            RunSeconds(1.5f);
            EXPECT_EQ(opened, 1);
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        }
        ClearRace();
        // Start doesn't reset the counter, so the next case would otherwise begin with this race's
        // count.
        ends = 0;
    }
}

TEST_F(RaceRules, ComputerCarsStopMatteringToTheCloseFinishOnceThreeHaveFinished) {
    Start();
    SkipCountdown();
    for (int i = 1; i <= 3; ++i) Finish(i);
    manager->Set_FinishZoneCamera_AI(false);
    // A value of 0 means no time was recorded: after three computer cars have finished, the call
    // is ignored.
    EXPECT_EQ(Runtime().lastAiFinishCameraZoneTime, 0);
}

TEST_F(RaceRules, CrashSlowMotionOnlyWhenThePlayerIsInvolved) {
    Start();
    SkipCountdown();
    int slowEnds = 0;
    manager->onGameplaySlowdownEndAction.Add([&] { ++slowEnds; });
    manager->OnCarCrashAction(Cars()[3]->transform(), Cars()[4]->transform(), 4, 5);
    EXPECT_FALSE(Runtime().gameplaySlowdownActive);
    // The player is the second of the two cars here, and being either one is enough to start the
    // slow motion.
    manager->OnCarCrashAction(Cars()[3]->transform(), Player()->transform(), 4, 1);
    engine::Engine::RunFrame();
    EXPECT_LT(engine::Time::timeScale(), 0.3f);
    // One second covers the whole slow motion, after which the time scale must be back at 1.
    RunSeconds(1);
    EXPECT_EQ(slowEnds, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(RaceRules, RaceStarsComeFromTheTeamPointsDifference) {
    Start();
    SkipCountdown();
    std::vector<int> told;
    manager->onStarsPointsDifference.Add([&](int a, int b, int c) { told = {a, b, c}; });
    // The player's team holds the even grid places; they take orders 1, 2, 3 and 5.
    const int orderOf[8] = {1, 4, 2, 6, 3, 7, 5, 8};
    // Orders are handed out as finishes are reported, so the outer loop goes through the orders
    // and looks up the car for each.
    for (int order = 1; order <= 8; ++order)
        for (int i = 0; i < 8; ++i)
            if (orderOf[i] == order) Finish(i);
    ASSERT_EQ(ends, 1);
    // (8 + 7 + 6 + 4) − (5 + 3 + 2 + 1) = 14: three stars against (10, 5, 0).
    EXPECT_EQ(Runtime().raceResultData->stars, 3);
    // Listeners are told the star limits from lowest to highest, the reverse of the (10, 5, 0)
    // used for the calculation.
    EXPECT_EQ(told, (std::vector<int>{0, 5, 10}));
}

TEST_F(RaceRules, TimeAttackAndReplayStarsFromThePlayersTime) {
    struct Case {
        const char* mode;
        float time, shadow;
        int stars;
    };
    // A replay has to be strictly faster than the shadow: a tie at 40 seconds gives no stars and
    // 39.9 gives three. Time attack ignores the shadow and uses its fixed limits.
    const Case cases[] = {{"TimeAttack", 34, 0, 3},
                          {"TimeAttack", 50.01f, 0, 0},
                          {"Replay", 40, 40, 0},
                          {"Replay", 39.9f, 40, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::to_string(c.time));
        Start(c.mode);
        // The shadow time is static and outlives a race, so each case sets its own, including the
        // time attack cases.
        RaceGameplay_Manager_Replay::Set_ShadowRaceTime(c.shadow);
        Player()->Set_RaceCompleteTime(c.time);
        EXPECT_EQ(manager->Return_PlayerStarsWon(), c.stars);
        ClearRace();
    }
}

TEST_F(RaceRules, TowerHandsThePlayerToALivingTeamMate) {
    Start("RaceTower");
    SkipCountdown();
    int reselected = -1;
    manager->onReselectCarAction.Add([&](int i) { reselected = i; });
    Player()->carSectionHealth.Set_Health(0);
    manager->OnCarDeath(Player(), Cars()[1]);
    // Teams alternate along the grid. Car 1 is alive but belongs to the other team, so the choice
    // falls on car 2.
    EXPECT_EQ(reselected, 2) << "the first living car of the player's team";
    EXPECT_TRUE(Record(0).carDead);
    // A destroyed car is recorded with order 0 and no points, which keeps it apart from any real
    // finishing place.
    EXPECT_EQ(Record(0).raceOrder, 0);
    EXPECT_EQ(Record(0).score, 0);
}

TEST_F(RaceRules, ResultStatisticsSampleTheRaceAndNeverWriteNotANumber) {
    Start();
    // A car that finishes before its first quarter-second sample has nothing to average.
    Finish(5);
    // An average over no samples would divide zero by zero, so the record must fall back to a
    // plain number.
    for (float v : {Record(5).mediumSpeed, Record(5).mediumDistanceLead, Record(5).mediumDistancePlayer})
        EXPECT_FALSE(std::isnan(v));
    EXPECT_EQ(Record(5).mediumSpeed, 0);

    SkipCountdown();
    Cars()[3]->carSectionDraft.isDrafting = true;
    Cars()[3]->carSectionDraft.draftingTime = 1.5f;
    Cars()[4]->carSectionDraft.isDrafting = true;
    Cars()[4]->carSectionDraft.draftingTime = 0.75f;
    RunSeconds(1);
    // Ending the spell is what books it: car 3's 1.5 seconds enter both the total and the best,
    // which are equal because there was just one spell.
    Cars()[3]->carSectionDraft.isDrafting = false;
    RunSeconds(1);
    Finish(0);
    Finish(4);  // finishes inside its slipstream spell
    EXPECT_GT(Record(0).mediumSpeed, 5);
    EXPECT_EQ(Record(0).mediumDistancePlayer, 0) << "the player's distance to itself";
    // The best speed can't lie below the average of the same race.
    EXPECT_GE(Record(0).bestSpeed, Record(0).mediumSpeed);
    EXPECT_FLOAT_EQ(Record(3).totalDraftTime, 1.5f);
    EXPECT_FLOAT_EQ(Record(3).bestDraftTime, 1.5f);
    EXPECT_EQ(Record(4).totalDraftTime, 0) << "a spell still running at the finish is not counted";
    EXPECT_GT(Record(0).health, 99);
}

TEST_F(RaceRules, TutorialHoldsTheRaceWhileTeachingTheInputsOnlyOnATiltingDevice) {
    for (bool accelerometer : {false, true}) {
        SCOPED_TRACE(accelerometer);
        // The input source is put in place before Start, so the tutorial finds the device as it
        // should be from its first step.
        auto source = std::make_unique<engine::ScriptedInputSource>();
        source->SetAccelerometer(accelerometer);
        engine::Input::SetSource(std::move(source));
        Start("Tutorial");
        // Casting to a reference throws if the mode name produced another kind of manager, so the
        // test stops here and doesn't go on with a wrong object.
        auto& tutorial = dynamic_cast<RaceGameplay_Manager_Tutorial&>(*manager);
        std::vector<int> phases;
        // Keeps the callback handed over with the phase, so that the test can decide when the
        // lesson ends.
        engine::Delegate<void()> endPhase;
        tutorial.onStartTutorialPhase.Add([&](uint8_t phase, engine::Delegate<void()> end) {
            phases.push_back(phase);
            endPhase = end;
        });
        SkipCountdown();
        engine::Engine::RunFrames(2);
        EXPECT_EQ(tutorial.Return_A(), accelerometer);
        if (accelerometer) {
            EXPECT_EQ(phases, std::vector<int>{0});
            EXPECT_EQ(engine::Time::timeScale(), 0) << "time stands still while the inputs are taught";
            // Ending the phase sets time going again within the call; no frame is run before the
            // checks.
            endPhase();
            EXPECT_FALSE(tutorial.Return_A());
            EXPECT_EQ(engine::Time::timeScale(), 1);
        } else {
            EXPECT_TRUE(phases.empty());
        }
        // Far enough along the track, the elements and then the nitro follow, each once.
        Player()->Set_TargetWaypoint(70);
        // Stepped twice by hand: the two remaining phases must both have begun by then, and a
        // phase announced again would raise its count above 1.
        tutorial.Step();
        tutorial.Step();
        EXPECT_EQ(phases.back(), 2);
        EXPECT_EQ(std::count(phases.begin(), phases.end(), 1), 1);
        EXPECT_EQ(std::count(phases.begin(), phases.end(), 2), 1);
        ClearRace();
        // The source is global to the engine, so the scripted one is removed before the next round
        // and the tests that follow.
        engine::Input::SetSource(nullptr);
    }
}

}  // namespace

namespace {

class GameplaySceneLoad : public testing_support::EngineTest {};

TEST_F(GameplaySceneLoad, EveryRaceGetsAFreshGameplayScene) {
    int builds = 0;
    // Counts how often the scene is built; the comma expression adds one and then reports success.
    engine::SceneManager::AddBuildScene("Scenes/gameplay_city.scene",
                                        [&](engine::Scene&) { return ++builds, true; });
    engine::SceneManager::CreateScene("gameplay_coast");
    engine::SceneManager::CreateScene("visual_coast_0");
    RaceGameplay_Manager manager;
    // On the second pass the city scene is already there from the first, so a count of 2 shows it
    // was built anew and not reused.
    for (int race = 1; race <= 2; ++race) {
        auto task = manager.LoadAssetsAsync("city");
        ASSERT_TRUE(engine::Engine::RunUntilComplete(task, 600));
        ASSERT_FALSE(task.IsFaulted());
        EXPECT_EQ(builds, race);
        EXPECT_NE(engine::SceneManager::GetSceneByName("gameplay_city"), nullptr);
        // Loading one world removes another world's gameplay scene but leaves visual scenes alone.
        EXPECT_EQ(engine::SceneManager::GetSceneByName("gameplay_coast"), nullptr);
        EXPECT_NE(engine::SceneManager::GetSceneByName("visual_coast_0"), nullptr);
    }
    // A world whose scene is neither built in nor in a loaded bundle fails the load.
    auto missing = manager.LoadAssetsAsync("nowhere");
    // The task still has to complete: a failed load arrives as a faulted task, and not as one that
    // goes on waiting.
    ASSERT_TRUE(engine::Engine::RunUntilComplete(missing, 600));
    EXPECT_TRUE(missing.IsFaulted());
}

}  // namespace
