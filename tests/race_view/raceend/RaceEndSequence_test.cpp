// The race-end screen's sequence on a fixed frame clock, driven through the HUD manager as the race drives
// it: the finish text, the results, the result texts, the continue button and its tap, in the plain, ladder,
// boss and tutorial races.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Time.h"
#include "toolkit/language/Language_System.h"
#include "race_view/raceend/ListView_RaceEndOrder.h"
#include "tests/race_view/raceend/RaceEndFixture.h"

namespace raceend_test {
namespace {

// The result is handed over after 0.5 s, while the finish text still runs, so the screen must hold
// it until the text's 2 s are over. Then the run goes on to the button, where two taps in a row
// must count as one.
TEST_F(RaceEndTest, ResultsWaitForTheFinishTextsTwoSecondsAndOneTapEndsTheRaceOnce) {
    Start(Race(8, 1));
    manager->OnStarsPointsDifference(4, 10, 16);
    manager->OnOpenRaceEnd();
    EXPECT_TRUE(end->startAnimation);
    RaceResultData result = Result({1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1});
    float t = 0;
    bool handed = false;
    float resultsFrom = -1;
    while (t < 4) {
        if (!handed && t >= 0.5f) {
            manager->OnAllCarsReachedEnd(&result);
            handed = true;
        }
        Step();
        t += 1.0f / 60;
        // The first frame with a visible fade marks the start of the results; later frames must
        // not overwrite it.
        if (resultsFrom < 0 && end->fadeCanvasGroup->alpha > 0) resultsFrom = t;
    }
    // The finish text's last frame reaches 2 s; the results begin on the frame after it.
    EXPECT_GT(resultsFrom, 2 - 1e-3f) << "the results wait for the finish text";
    // Leaves room for the one frame the results start late and for rounding in the summed steps.
    EXPECT_LT(resultsFrom, 2 + 2.5f / 60);
    EXPECT_EQ(orders, 1) << "the order list is shown once";
    RunUntil([&] { return ContinueShown(); });
    ASSERT_TRUE(ContinueShown());
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(end->score->isPlayerWin) << "8 points reach no star: half of 36 plus half of 4 is 20";
    // No frame runs between the two taps, so the first must lock the button at once and not on the
    // next update.
    end->Call_Tap();
    end->Call_Tap();
    EXPECT_EQ(endTaps, 1) << "a second tap ends nothing more";
    EXPECT_FALSE(end->buttonCanvasGroup->interactable) << "the button takes no second tap";
}

// The quotes carry the model's number and a running number in their keys. Either victory quote may
// be picked, so both are accepted, while the single defeat quote is certain.
TEST_F(RaceEndTest, ALossShowsTheLoseTextAndKeepsTheDefeatQuote) {
    // Two victory quotes and one defeat quote of the first model.
    Language_System::Set_Language("English", std::map<std::string, std::string>{{"End_VictoryQuote1_1", "a"},
                                                                                 {"End_VictoryQuote1_2", "b"},
                                                                                 {"End_DefeatQuote1_1", "c"}});
    // The language must be set before this, as the quotes are chosen during the start and are read
    // right after it.
    Start(Race(8, 1));
    const std::string victory = end->messageBodyVictoryText->text->text();
    EXPECT_TRUE(victory == "a" || victory == "b") << victory;
    EXPECT_EQ(end->messageBodyDefeatText->text->text(), "c");
    manager->OnStarsPointsDifference(4, 10, 16);
    manager->OnOpenRaceEnd();
    // The player's car comes eighth with 1 point, far below the first threshold of 20, so the race
    // is lost.
    RaceResultData result = Result({8, 1, 2, 3, 4, 5, 6, 7}, {1, 8, 7, 6, 5, 4, 3, 2});
    manager->OnAllCarsReachedEnd(&result);
    RunUntil([&] { return end->endAnimationB; });
    EXPECT_FALSE(end->score->isPlayerWin);
    EXPECT_FLOAT_EQ(end->loseTextCanvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(end->winTextCanvasGroup->alpha, 0);
    EXPECT_FALSE(end->messageBodyVictoryText->text->enabled()) << "the victory quote is hidden";
    EXPECT_TRUE(end->messageBodyDefeatText->text->enabled()) << "the defeat quote stays";
    EXPECT_FALSE(ContinueShown()) << "the winner animation runs its time first";
    const float wait = RunUntil([&] { return ContinueShown(); });
    // The button follows half the winner animation's time after the result texts, give or take a
    // frame and a half.
    EXPECT_NEAR(wait, end->winnerAnimTime / 2, 1.5f / 60);
    // The language table is static, so it is reset to keep these texts out of later tests.
    Language_System::Reset();
}

// In this mode the button's tap does not end the race. It starts the dissolve of the last places,
// and the screen ends the race by itself 2 s later, with no further tap needed.
TEST_F(RaceEndTest, ALadderRaceDissolvesTheLastPlacesOnTheFirstTapAndEndsOnce2sLater) {
    Language_System::Set_Language("English", std::map<std::string, std::string>{
                                                 {"End_LadderModeDescription", "Destroy @ rivals, @ of them"}});
    Start(Race(8, 3, "RaceTower"));
    // Each "@" in the text takes the same count, wrapped in its colour tag.
    EXPECT_EQ(end->messageBodyVictoryText->text->text(),
              "Destroy <color=#BBE50D>3</color> rivals, <color=#BBE50D>3</color> of them");
    manager->OnStarsPointsDifference(0, 2, 4);
    manager->OnOpenRaceEnd();
    RaceResultData result = Result({1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}, 3);
    manager->OnAllCarsReachedEnd(&result);
    RunUntil([&] { return ContinueShown(); });
    ASSERT_TRUE(ContinueShown());
    // The description shows the count of cars to destroy in its colour where its text has "@".
    EXPECT_EQ(end->towerDestroyCars, 3);
    end->Call_Tap();
    EXPECT_EQ(endTaps, 0) << "the first tap dissolves";
    const auto& rows = end->carsDataPanel->raceEndListView->rows;
    // Car i finished in place i + 1, so with three cars to destroy, places 6 to 8 are cars 5, 6
    // and 7.
    for (int car = 0; car < 8; ++car) EXPECT_EQ(rows[car]->destroy, car >= 5) << "car " << car << " in place " << car + 1;
    end->Call_Tap();
    EXPECT_EQ(endTaps, 0) << "a tap during the dissolve ends nothing";
    const float wait = RunUntil([&] { return endTaps > 0; });
    EXPECT_NEAR(wait, 2, 1.5f / 60);
    // Three more seconds would reveal a second end, for instance one caused by the tap during the
    // dissolve.
    RunUntil([] { return false; }, 3);
    EXPECT_EQ(endTaps, 1) << "the race ends once";
    EXPECT_FLOAT_EQ(rows[7]->bodyCanvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(rows[7]->dissolve->location, 0);
    Language_System::Reset();
}

// With a boss set, the button's tap raises an event with the boss's number and the outcome, and
// the race ends only with the tap on that message. The player's 8 points are below the threshold
// of 20, so the outcome sent is a loss.
TEST_F(RaceEndTest, ABossRaceHandsTheTapToTheBossMessage) {
    auto data = Race(8, 1);
    data.boss = 2;
    Start(data);
    std::vector<std::pair<int, bool>> messages;
    engine::Delegate<void(int, bool)> record([&](int boss, bool win) { messages.push_back({boss, win}); });
    end->onShowBossMessageVendorEvent.Add(record);
    manager->OnStarsPointsDifference(4, 10, 16);
    manager->OnOpenRaceEnd();
    RaceResultData result = Result({1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1});
    manager->OnAllCarsReachedEnd(&result);
    RunUntil([&] { return ContinueShown(); });
    end->Call_Tap();
    EXPECT_EQ(endTaps, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], (std::pair<int, bool>{2, false}));
    end->Call_BossTap();
    EXPECT_EQ(endTaps, 1) << "the boss message's button ends the race";
    // The delegate writes to a local vector, so it must leave the event before that vector goes
    // out of scope.
    end->onShowBossMessageVendorEvent.Remove(record);
}

// The tutorial takes another path after the order list: its overlay opens and the completion is
// reported there, while the score count, the result texts and the continue button never come.
TEST_F(RaceEndTest, ATutorialRaceStopsAtTheOrderList) {
    Start(Race(4, 1, "Tutorial"));
    manager->OnOpenRaceEnd();
    RaceResultData result = Result({1, 2, 3, 4}, {4, 3, 2, 1});
    manager->OnAllCarsReachedEnd(&result);
    RunUntil([&] { return orders > 0; });
    EXPECT_TRUE(end->tutorialActive);
    EXPECT_EQ(completes, 1) << "the tutorial's end comes with the order list";
    EXPECT_TRUE(end->tutorialCanvasGroup->interactable);
    // Five seconds give any later phase time to start, so the checks below prove that none does.
    RunUntil([] { return false; }, 5);
    EXPECT_FLOAT_EQ(end->tutorialCanvasGroup->alpha, 1) << "the overlay faded in";
    EXPECT_FALSE(end->endAnimationB) << "no count, no result texts";
    EXPECT_FALSE(ContinueShown());
    // The player's car earned 4 points, so a value still at 0 shows that the count never began.
    EXPECT_EQ(end->score->playerOneScoreTextValue, 0);
}

// No tap is made here: with the switch on, the screen has to end the race itself, counted from the
// moment the button shows.
TEST_F(RaceEndTest, TheAutomaticTapComes2sAfterTheButtonShows) {
    Start(Race(8, 1));
    Canvas_CinematicEnd::automaticAI = true;
    manager->OnOpenRaceEnd();
    RaceResultData result = Result({1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1});
    manager->OnAllCarsReachedEnd(&result);
    RunUntil([&] { return ContinueShown(); });
    const float wait = RunUntil([&] { return endTaps > 0; });
    EXPECT_NEAR(wait, 2, 1.5f / 60);
}

TEST_F(RaceEndTest, AStoppedScreenTakesNoFrameStepsAndTheNextRaceStartsFromTheFinishText) {
    Start(Race(8, 1));
    manager->OnOpenRaceEnd();
    Step();
    manager->Deactivate();
    // Read after the stop, so that only frames following it are judged; the step below must leave
    // it as it is.
    const float timer = end->timerA;
    Step();
    EXPECT_EQ(end->timerA, timer);
    manager.reset();
    Start(Race(8, 1));
    manager->OnOpenRaceEnd();
    Step();
    // One step into the new race the timer holds exactly one frame. Time carried over from the
    // first race's step would make it 2 / 60.
    EXPECT_NEAR(end->timerA, 1.0f / 60, 1e-5f);
}

}  // namespace
}  // namespace raceend_test
