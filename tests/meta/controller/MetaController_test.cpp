// The meta controller's logic on recording screens and the local online back ends: the meta load and its
// access grant, the flow of screens, the interstitial cadence, the payout and bonus power, tier-ups, the
// first save's grants, nitro boosts, and the race-loaded step.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "meta/controller/Meta_Manager.h"
#include "meta/ftue/FTUE_Manager.h"
#include "tests/meta/controller/ControllerFixture.h"

namespace {

using controller_testing::ControllerTest;
using Stack = std::vector<std::string>;

// A fresh record starts at zero and receives 20 coins and 2 boosts a frame later. The first half
// sees this through the normal load, which runs enough frames for the grants to be there and
// saved. The second half makes the record by hand to catch the moment in between.
TEST_F(ControllerTest, TheLoadGrantsAccessAndAFreshRecordGetsItsGrantsOneFrameLater) {
    Meta_Manager::StartLoad();
    // In a test body plain Stack names the fixture's function, so the vector alias needs the
    // leading colons. The extra parentheses keep commas inside the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(Stack(), (::Stack{"Splash"}));
    ASSERT_TRUE(Load());
    EXPECT_FALSE(grantedDeveloper);
    EXPECT_EQ(screens.calls.front(), "load main");
    ASSERT_TRUE(MetaData::instance);
    EXPECT_EQ(MetaData::instance->coins, 20);
    EXPECT_EQ(MetaData::instance->boosts, 2);
    EXPECT_EQ(Saved().coins, 20);

    // The grants wait for the frame after the record is made.
    std::filesystem::remove(dataDir + "/" + MetaData::kFileName);
    // With the save file removed, this load has nothing to read and makes a new record, so the
    // grants fall due a second time.
    MetaData::Load();
    EXPECT_EQ(MetaData::instance->coins, 0);
    EXPECT_EQ(MetaData::instance->boosts, 0);
    engine::Engine::RunFrame();
    EXPECT_EQ(MetaData::instance->coins, 20);
    EXPECT_EQ(MetaData::instance->boosts, 2);
    const auto names = EventNames();
    // Coins and boosts are reported as separate events, and two records were granted: 2 × 2 = 4.
    EXPECT_EQ(std::count(names.begin(), names.end(), "earn_virtual_currency"), 4);
}

// The callback passed to LoadAsync must run once when access is given and not at all when it is
// refused. The version rows hold as long as the running build counts as at least 1.0 and below
// 99.0.
TEST_F(ControllerTest, AccessByTheServerRecord) {
    struct Case {
        const char* what;
        bool lock;
        const char* lockMode;
        const char* minForce;
        const char* recommended;
        bool granted;
    };
    const Case cases[] = {
        {"no lock, up to date", false, "", "1.0", "1.0", true},
        {"a hard lock", true, "hard", "", "", false},
        {"a forced update", false, "", "99.0", "99.0", false},
        {"a recommended update waits for its popup", false, "", "1.0", "99.0", false},
    };
    for (const Case& c : cases) {
        // The counter belongs to the fixture, and Load or an earlier row may have raised it, so
        // each row starts from zero.
        grants = 0;
        ServerData data;
        data.serverLock = c.lock;
        data.serverLockMode = c.lockMode;
        data.minForceVersion = c.minForce;
        data.recommendedVersion = c.recommended;
        controller->OnGetServerData(data);
        auto load = Meta_Manager::LoadAsync([this](bool) { ++grants; });
        // A refused load may stay pending, for instance while it waits for a popup that nobody
        // answers here, so the wait is capped at 600 frames and the count is checked afterwards.
        engine::Engine::RunUntilComplete(load, 600);
        EXPECT_EQ(grants, c.granted ? 1 : 0) << c.what;
    }
}

// The failure ends inside LoadAsync: the task completes without a fault, so a caller that awaits
// it sees no exception and can tell the failure only by the grant that never comes.
TEST_F(ControllerTest, AFailingLoadIsLoggedAndToldInsteadOfGranting) {
    screens.loadFailure = "the garage scene is missing";
    auto load = Meta_Manager::LoadAsync([this](bool) { ++grants; });
    engine::Engine::RunUntilComplete(load, 600);
    EXPECT_TRUE(load.IsCompleted());
    EXPECT_FALSE(load.IsFaulted());
    EXPECT_EQ(grants, 0);
    EXPECT_TRUE(log.Contains("The meta game's load failed: the garage scene is missing"));
    EXPECT_TRUE(log.Contains("metaLoadFailed_Body")) << "the message is asked for";
}

// One race from the splash screen back to the main menu. The recorded calls are cleared before
// each stage, so every comparison covers the calls of that stage alone, in their order.
TEST_F(ControllerTest, TheScreensFollowThePlayerThroughARace) {
    Meta_Manager::StartLoad();
    ASSERT_TRUE(Load());
    screens.calls.clear();
    controller->OnTapToStart();
    // The main menu takes the splash screen's place instead of lying on top of it, so going back
    // cannot reach the splash again.
    EXPECT_EQ(Stack(), (::Stack{"MainMenu"}));
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"tier car", "refresh main"}));

    screens.handlers.options();
    EXPECT_EQ(Stack(), (::Stack{"MainMenu", "Options"}));
    menus->GoBack();

    screens.calls.clear();
    // Taken before the race is started, because the measured load time includes the loading
    // screen's own wait.
    const float launchedAt = engine::Time::time();
    controller->OnStartRace();
    EXPECT_EQ(Stack(), (::Stack{"MainMenu", "RaceLoading"}));
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"loading coast 1 race 1"}));
    // 1.2 s is still short of the 1.3 s wait; the next 0.2 s bring it to 1.4 s and past the
    // launch.
    RunMs(1200);
    EXPECT_EQ(launches, 0) << "the loading screen shows for 1.3 s first";
    RunMs(200);
    EXPECT_EQ(launches, 1);
    EXPECT_FALSE(menus->Return_MenuByName("MainMenu")->mainGO->activeSelf()) << "hidden, still on the stack";
    EXPECT_EQ(canvas->renderMode, engine::ui::RenderMode::ScreenSpaceOverlay);

    // Stands for the race's own load. Together with the earlier waits it gives 1.2 + 0.2 + 0.5 =
    // 1.9 s, hence the lower bound of 1.8 s further down.
    RunMs(500);
    Meta_Manager::OnRaceLoaded();
    EXPECT_TRUE(Stack().empty());
    // From the launch to the loaded race: the 1.3 s of the loading screen and the race's own load.
    EXPECT_FLOAT_EQ(Meta_Manager::raceLoadTime, engine::Time::time() - launchedAt);
    EXPECT_GT(Meta_Manager::raceLoadTime, 1.8f);
    const auto load = LastParameter("level_start", "seconds_to_load");
    // Asserted first, since reading a double from a JSON value that is not a number would throw.
    ASSERT_TRUE(load.is_number());
    EXPECT_NEAR(load.get<double>(), Meta_Manager::raceLoadTime, 1e-4);
    EXPECT_EQ(LastParameter("level_start", "track_world"), "coast");

    Meta_Manager::OnRaceSettings();
    EXPECT_EQ(Stack(), (::Stack{"Options"}));
    EXPECT_EQ(screens.calls.back(), "options in race");
    menus->GoBack();

    screens.calls.clear();
    // Second of eight cars in tier 1 earns 354, the figure the reward screen must show.
    Meta_Manager::OnOpenRaceEnd(2, 8, 70, 1);
    EXPECT_EQ(Stack(), (::Stack{"RaceResult"}));
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"position 2", "reward 354", "offer"}));
    EXPECT_EQ(LastParameter("level_end", "player_pos"), 2);
    // The race may announce its end again after its finish camera: the result stays as it was.
    Meta_Manager::OnOpenRaceEnd(3, 8, 72, 1);
    EXPECT_EQ(Stack(), (::Stack{"RaceResult"}));
    EXPECT_EQ(Meta_Manager::pos, 2);

    screens.calls.clear();
    Meta_Manager::OnRaceQuit();
    EXPECT_EQ(Stack(), (::Stack{"MainMenu"}));
    EXPECT_EQ(screens.calls, (std::vector<std::string>{"lock camera", "tier car", "refresh main"}));
    // The canvas went to overlay mode when the race was launched; quitting has to put it back to
    // the camera mode of the menus.
    EXPECT_EQ(canvas->renderMode, engine::ui::RenderMode::ScreenSpaceCamera);
}

// Quitting without a race end in between must leave the record alone: the race number stays 1 and
// the coins are still the 20 of the first grants.
TEST_F(ControllerTest, AnAbandonedRaceComesBackWithoutRewardOrRaceCount) {
    ASSERT_TRUE(Load());
    controller->OnTapToStart();
    controller->OnStartRace();
    RunMs(1400);
    Meta_Manager::OnRaceLoaded();
    Meta_Manager::OnRaceQuit();
    EXPECT_EQ(Stack(), (::Stack{"MainMenu"}));
    EXPECT_EQ(Saved().race, 1);
    EXPECT_EQ(Saved().coins, 20);
}

// Each row plays races in a row on a new record. A watched reward video counts as an ad: with
// cadence 2 and the video in race 1, race 2 is skipped too and the interstitial comes in race 3.
// Without videos it comes in races 1 and 3. Cadence 1 shows one after every race without a video,
// and cadence 0 turns interstitials off.
TEST_F(ControllerTest, TheInterstitialCadence) {
    struct Case {
        int cadence;
        std::vector<bool> video;
        std::vector<bool> interstitial;
    };
    const Case cases[] = {
        {2, {false, false, false, false}, {true, false, true, false}},
        {2, {true, false, false, false}, {false, false, true, false}},
        {1, {false, false, false}, {true, true, true}},
        {1, {true, false}, {false, true}},
        {0, {false, false, false}, {false, false, false}},
        {0, {true, false}, {false, false}},
    };
    ASSERT_TRUE(Load());
    for (const Case& c : cases) {
        *MetaData::instance = MetaData();
        // The controller reads the cadence from this shared economy, so changing it here takes
        // effect without loading again.
        economy.racesToLaunchAd = c.cadence;
        for (size_t i = 0; i < c.video.size(); ++i)
            EXPECT_EQ(Race(4, c.video[i]), c.interstitial[i])
                << "cadence " << c.cadence << ", race " << i + 1 << (c.video[i] ? " with" : " without") << " the video";
        // The race number starts at 1 and rises once per finished race, so four races leave it at
        // 5, whether or not an ad was shown.
        EXPECT_EQ(MetaData::instance->race, static_cast<int>(c.video.size()) + 1);
    }
}

TEST_F(ControllerTest, AnInterstitialThatNeverClosesEndsTheRaceAfterItsTimeOut) {
    settings.interstitialTimeoutMs = 2000;
    engine::sdk::AdScriptShow opensOnly;
    // The scripted ad reports that it opened and nothing more, so the time-out alone can end the
    // wait.
    opensOnly.events = {{"opened", 0}};
    settings.ads.interstitialShows = {opensOnly};
    Apply();
    ASSERT_TRUE(Load());
    controller->OnStartRace();
    RunMs(1400);
    Meta_Manager::OnRaceLoaded();
    Meta_Manager::OnOpenRaceEnd(5, 8, 60, 0);
    controller->OnTapToContinue();
    // 1.5 s is inside the 2 s time-out; 0.7 s more make 2.2 s and pass it.
    RunMs(1500);
    EXPECT_EQ(ends, 0);
    RunMs(700);
    EXPECT_EQ(ends, 1);
    // The race number has already moved from 1 to 2 when the ad is noted. An ad that timed out
    // still counts as seen, so the cadence starts over from it.
    EXPECT_EQ(MetaData::instance->lastRaceSeenAd, 2);
}

// The video triples the reward: 3 × 308 = 924 for third place. A place among the first three takes
// 10 from the bonus power, stopping at zero, so 15 becomes 5 and 5 becomes 0. From fourth place
// down the power is kept.
TEST_F(ControllerTest, ThePayoutAndTheBonusPower) {
    struct Case {
        int position;
        bool video;
        int startPower;
        int coins;
        int power;
    };
    // Tier 1 of eight cars pays 400, 354, 308, 262, ... for places 1 to 4.
    const Case cases[] = {
        {1, false, 15, 400, 5},  {1, true, 15, 1200, 5}, {3, false, 15, 308, 5},
        {3, true, 5, 924, 0},    {4, false, 15, 262, 15}, {8, true, 15, 240, 15},
    };
    ASSERT_TRUE(Load());
    // With interstitials off, no ad stands between the tap to continue and the payout.
    economy.racesToLaunchAd = 0;
    for (const Case& c : cases) {
        *MetaData::instance = MetaData();
        MetaData::instance->bonusPower = c.startPower;
        Race(c.position, c.video);
        const MetaData saved = Saved();
        EXPECT_EQ(saved.coins, c.coins) << "place " << c.position << (c.video ? " with" : " without") << " the video";
        EXPECT_EQ(saved.bonusPower, c.power) << "place " << c.position;
        EXPECT_EQ(saved.race, 2);
        if (c.video) {
            EXPECT_EQ(screens.shownReward, c.coins) << "the multiplied reward is shown";
        }
        // The analytics event carries the amount paid after the multiplier, not the base reward.
        EXPECT_EQ(LastParameter("earn_virtual_currency", "value"), c.coins);
    }
}

// 420 is the first grants' 20 plus the winner's 400 once. A second payout would make it 820 and
// move the race number to 3.
TEST_F(ControllerTest, ADoubleTapOnContinuePaysOnce) {
    ASSERT_TRUE(Load());
    economy.racesToLaunchAd = 0;
    controller->OnStartRace();
    RunMs(1400);
    Meta_Manager::OnRaceLoaded();
    Meta_Manager::OnOpenRaceEnd(1, 8, 60, 0);
    controller->OnTapToContinue();
    controller->OnTapToContinue();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Saved().coins, 420);
    EXPECT_EQ(Saved().race, 2);
}

// Finishing tier 1 leads through the unlock screen, which is filled with the new tier's car.
// Finishing tier 2 still raises the tier but goes straight back to a refreshed main menu, and tier
// 3 stays at 3. The tier-up screen names the car just finished, not the next one.
TEST_F(ControllerTest, MaxingACarTiersUpAndMaxingTheLastTiersCarShowsTheMainMenuAgain) {
    struct Case {
        int tier;
        int tierAfter;
        const char* tierUp;
        std::vector<std::string> stackAfterConfirm;
        const char* filled;
    };
    const Case cases[] = {
        {1, 2, "tier-up gomi 1", {"CarUnlock"}, "unlock acunanx 2"},
        {2, 3, "tier-up acunanx 2", {"MainMenu"}, "refresh main"},
        {3, 3, "tier-up forustang 3", {"MainMenu"}, "refresh main"},
    };
    ASSERT_TRUE(Load());
    for (const Case& c : cases) {
        *MetaData::instance = MetaData();
        while (MetaData::instance->carTier < c.tier) MetaData::instance->CarTierUp();
        // The row before leaves its own screens on the stack, so it is emptied and begun again
        // from the main menu.
        menus->activeMenus.clear();
        menus->ShowMenu("MainMenu");
        screens.calls.clear();
        screens.handlers.carMaxed();
        EXPECT_EQ(MetaData::instance->carTier, c.tierAfter);
        // The event reports the tier that was completed, although the record has already moved on.
        EXPECT_EQ(LastParameter("tier_complete", "tier"), c.tier);
        EXPECT_FALSE(raycaster->enabled()) << "no taps during the pause";
        // The pause lasts between 0.9 and 1.1 s: the tier-up screen is absent here and present
        // after 0.2 s more.
        RunMs(900);
        EXPECT_EQ(Stack(), (::Stack{"MainMenu"}));
        RunMs(200);
        EXPECT_EQ(Stack(), (::Stack{"MainMenu", "TierUp"}));
        EXPECT_TRUE(raycaster->enabled());
        // Taking the last element of an empty vector is undefined, so the test stops here if
        // nothing was recorded.
        ASSERT_FALSE(screens.calls.empty());
        EXPECT_EQ(screens.calls.back(), c.tierUp);
        screens.handlers.tierUpConfirm();
        EXPECT_EQ(Stack(), c.stackAfterConfirm) << "tier " << c.tier;
        EXPECT_EQ(screens.calls.back(), c.filled) << "tier " << c.tier;
    }
    // The unlock's confirmation leads to the main menu.
    menus->activeMenus.clear();
    menus->ShowMenu("CarUnlock");
    screens.handlers.carUnlockLoaded();
    screens.handlers.carUnlockConfirm();
    EXPECT_EQ(Stack(), (::Stack{"MainMenu"}));
}

// The video adds one boost to the 2 granted at the start, giving 3, and one use brings the saved
// count back to 2. Both changes are in the save file, not just in memory.
TEST_F(ControllerTest, NitroBoostsFromTheVideoAndForEachUse) {
    ASSERT_TRUE(Load());
    std::vector<int> gained;
    engine::Delegate<void(int)> onGained([&](int n) { gained.push_back(n); });
    Meta_Manager::onGainedNitroAction.Add(onGained);
    Meta_Manager::OnNotEnoughBoosts();
    RunMs(800);
    EXPECT_EQ(gained, std::vector<int>{1});
    EXPECT_EQ(Saved().boosts, 3);
    EXPECT_EQ(LastParameter("earn_virtual_currency", "source_id"), "video_reward_boost");
    Meta_Manager::OnUsedNitroBoost();
    EXPECT_EQ(Saved().boosts, 2);
    EXPECT_EQ(LastParameter("spend_virtual_currency", "item_name"), "race_nitro");
    // The action is static and outlives the test, while the handler refers to a local vector, so
    // it has to be taken off before the vector goes.
    Meta_Manager::onGainedNitroAction.Remove(onGained);
}

// The clock also runs during the load, so the saved value is compared with the engine's time and
// not with 3 and 5. Adding the whole session again at the second return would count the first
// stretch twice.
TEST_F(ControllerTest, PlayTimeIsSavedAtEachReturnAndCountedOnce) {
    ASSERT_TRUE(Load());
    RunMs(3000);
    Meta_Manager::OnRaceQuit();
    const int first = Saved().timePlayed;
    EXPECT_EQ(first, static_cast<int>(std::trunc(engine::Time::time())));
    RunMs(2000);
    Meta_Manager::OnRaceQuit();
    EXPECT_EQ(Saved().timePlayed, static_cast<int>(std::trunc(engine::Time::time())));
    EXPECT_EQ(MetaData::instance->Return_TimePlayed(), Saved().timePlayed);
    // Destroying the controller saves the play time as well, without a race quit. No frame passes
    // here, so the clock still shows the same second.
    engine::DestroyImmediate(controller->gameObject());
    EXPECT_EQ(Saved().timePlayed, static_cast<int>(std::trunc(engine::Time::time())));
}

TEST_F(ControllerTest, TheTutorialStepsAtTheMainMenuAndTheRaceEnd) {
    auto* ftue = engine::GameObject::Create("FTUE")->AddComponent<FTUE_Manager>();
    for (int i = 0; i < 3; ++i) ftue->selectionsSteps.emplace_back();
    int multiplierSteps = 0;
    engine::Delegate<void()> onMultiplier([&] { ++multiplierSteps; });
    ftue->onMultiplierStep.Add(onMultiplier);
    // Attached before the load, because the load is what puts the tutorial on the record's step.
    controller->ftueManager = engine::Handle<FTUE_Manager>(ftue);
    ASSERT_TRUE(Load());
    EXPECT_EQ(ftue->CurrentStep(), 0) << "the record's step";

    // The race button was the first step; the race end shows the free multiplier.
    ftue->OnClickFTUE();
    controller->OnStartRace();
    RunMs(1400);
    Meta_Manager::OnRaceLoaded();
    Meta_Manager::OnOpenRaceEnd(1, 8, 60, 0);
    EXPECT_EQ(multiplierSteps, 1);

    // Left without taking the multiplier: back to the first step, saved.
    MetaData::instance->ftueStep = 1;
    MetaData::Save();
    Meta_Manager::OnRaceQuit();
    EXPECT_EQ(ftue->CurrentStep(), 0);
    EXPECT_EQ(Saved().ftueStep, 0);
}

}  // namespace
