// The race-end score bar and the order list on the real HUD template: thresholds from the star marks, the
// stars' places along the bar, the count lighting each star and greying a loss, the time each block takes,
// and the rows' order, stagger, score texts and stars.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "race_view/raceend/ListView_RaceEndOrder.h"
#include "tests/race_view/raceend/RaceEndFixture.h"

namespace raceend_test {
namespace {

// A threshold is half the points of all places, rounded up, plus half the mark, rounded down. The
// places of n cars are worth n + ... + 1 points, so 5 cars give 15 and a half of 8. Rounding down
// matters for negative marks: plain integer division would turn -3 / 2 into -1 and give 17 where
// 16 is expected.
TEST_F(RaceEndTest, ThresholdsAreHalfThePlacesPointsPlusHalfTheMarksRoundedDown) {
    Start(Race(8, 1));
    CinematicEnd_Score* score = end->score.get();
    struct Case {
        int cars, one, two, three;
        std::vector<int> thresholds;
    } cases[] = {
        {8, 4, 10, 16, {20, 23, 26}},  // 36 points: half is 18
        {8, -3, 0, 3, {16, 18, 19}},   // -3 / 2 rounds to -2, 3 / 2 to 1
        {3, 1, 2, 5, {3, 4, 5}},       // 6 points: half is 3
        {5, 0, 1, 2, {8, 8, 9}},       // 15 points: half rounded up is 8
    };
    for (const Case& c : cases) {
        // The total comes first because the marks are added to half of it; this also replaces the
        // total of the eight cars the race was started with.
        score->Calculate_TotalScore(c.cars);
        manager->OnStarsPointsDifference(c.one, c.two, c.three);
        EXPECT_EQ(score->scoreNeededToGetStar, c.thresholds) << c.cars << " cars, marks " << c.one;
    }
}

// The second star's share is star1 + (star3 - star1) * (t2 - t1) / (t3 - t1). For thresholds 20,
// 21, 24 between 0.2 and 0.8 that is 0.2 + 0.6 * 1 / 4 = 0.35.
TEST_F(RaceEndTest, TheSecondStarSitsAtItsThresholdsShareBetweenTheFirstAndTheThird) {
    Start(Race(8, 2));
    CinematicEnd_BarIndicator* bar = end->score->barIndicator.get();
    struct Case {
        std::vector<int> thresholds;
        float star1, star3, second;
    } cases[] = {
        {{20, 23, 26}, 0.5f, 1, 0.75f},
        {{20, 23, 26}, 0.5f, 0.9f, 0.7f},  // between the two stars, not out to the bar's end
        {{20, 21, 24}, 0.2f, 0.8f, 0.35f},
        {{20, 20, 20}, 0.5f, 1, 0.5f},      // equal marks: on the first star, no division by zero
    };
    const float w = bar->scoreBar->rect().width;
    for (const Case& c : cases) {
        // Both end positions must be set before Initialize, which places the stars from them.
        bar->star1Pos = c.star1;
        bar->star3Pos = c.star3;
        bar->Initialize(c.thresholds, true);
        EXPECT_FLOAT_EQ(bar->stars[1]->ProportionalScoreNeeded(), c.second) << c.thresholds[1];
        // Positions are measured from the bar's centre, so half the width comes off: a share of
        // 0.5 sits at 0 and 0.75 at a quarter of the width to the right.
        EXPECT_NEAR(bar->stars[1]->rectTransform->anchoredPosition.x, w * c.second - w / 2, 1e-3f);
        EXPECT_NEAR(bar->stars[0]->rectTransform->anchoredPosition.x, w * c.star1 - w / 2, 1e-3f);
    }
    bar->star1Pos = 0.5f;
    bar->star3Pos = 1;
}

// Reaching the first threshold is what makes a win: 19 points light nothing and lose, 22 light one
// star and win. The cases share one screen, so each also checks that Initialize clears what the
// previous count left, such as lit stars.
TEST_F(RaceEndTest, TheCountLightsEachStarAsItPassesAndGreysALoss) {
    Start(Race(8, 2));
    CinematicEnd_Score* score = end->score.get();
    struct Case {
        int points;
        std::vector<int> lightAt;  // the count at which each star lights, 0 for never
        bool win;
        // The index of the bar's block in which the count stops. 22 lies between the first two
        // thresholds, so block 1; 30 is past the last threshold and stays in block 2, as there is
        // no block after it.
        int endBlock;
    } cases[] = {
        {22, {20, 0, 0}, true, 1},
        {19, {0, 0, 0}, false, 0},
        {26, {20, 23, 26}, true, 2},
        {30, {20, 23, 26}, true, 2},
        {0, {0, 0, 0}, false, 0},
    };
    // Read before any count, because a loss changes the colour. The win with 26 follows the loss
    // with 19, so grey carried over would fail there.
    const engine::Color white = score->playerOneScoreText->color;
    for (const Case& c : cases) {
        score->scoreNeededToGetStar = {20, 23, 26};
        score->Initialize(c.points, true);
        std::vector<int> litAt(3, 0);
        bool ended = false;
        // The frame limit turns a count that never finishes into a failure at the check below
        // instead of a hang.
        for (int frame = 0; frame < 5000 && !ended; ++frame) {
            Frame();
            ended = score->FillScoreBar();
            // Keeps only the first count at which a star is seen lit. 0 stands for not lit yet,
            // which works because these thresholds are all above 0.
            for (int i = 0; i < 3; ++i)
                if (!litAt[i] && !score->barIndicator->stars[i]->starHidden) litAt[i] = score->playerOneScoreTextValue;
        }
        ASSERT_TRUE(ended) << c.points;
        EXPECT_EQ(litAt, c.lightAt) << c.points;
        EXPECT_EQ(score->isPlayerWin, c.win) << c.points;
        EXPECT_EQ(score->barIndicator->currentBlock, c.endBlock) << c.points;
        EXPECT_EQ(score->playerOneScoreText->text(), std::to_string(c.points)) << "the count ends on the score";
        const engine::Color shown = score->playerOneScoreText->color;
        EXPECT_FLOAT_EQ(shown.r, c.win ? white.r : 0.5f) << c.points << ": grey for a loss only";
    }
}

// A block's time is 1.25 times its share of the bar, split evenly over its points: 0.5 * 1.25 =
// 0.625 s, or 0.03125 s for each of 20 points and 0.0625 s for each of 10.
TEST_F(RaceEndTest, ABlockLastsAQuarterMoreThanItsShareOfTheBarInSeconds) {
    Start(Race(8, 2));
    CinematicEnd_Score* score = end->score.get();
    // Frames of 1/32 s: one point of the first block each frame.
    engine::Time::SetVirtualFrameTime(1.0f / 32);
    struct Case {
        std::vector<int> thresholds;
        float perPoint;
    } cases[] = {
        {{20, 23, 26}, 0.03125f},   // 0.5 of the bar over 20 points: 0.625 s
        {{10, 23, 26}, 0.0625f},    // 0.5 over 10 points
        {{0, 5, 10}, 0},            // a block of no points takes no time
    };
    for (const Case& c : cases) {
        score->scoreNeededToGetStar = c.thresholds;
        // Right after Initialize the count stands in the first block, so only the first threshold
        // decides the time per point here.
        score->Initialize(40, true);
        EXPECT_FLOAT_EQ(score->currentLerpTime, c.perPoint) << c.thresholds[0];
    }
    score->scoreNeededToGetStar = {20, 23, 26};
    score->Initialize(20, true);
    int frames = 0;
    // The time per point equals the frame time, and 1/32 is exact in binary, so summed frames
    // cannot drift and shift the frame count.
    while (!score->FillScoreBar() && frames < 1000) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 20) << "twenty points at 31.25 ms each: 0.625 s";
    // 20 points are exactly the first threshold, so the fill stops at the first star's place,
    // halfway along the bar.
    EXPECT_NEAR(score->barIndicator->scoreFillBar->fillAmount(), 0.5f, 1e-4f);
}

// Equal, falling and negative marks make blocks of zero or negative length. The count must step
// through them without looping forever and without dividing by zero.
TEST_F(RaceEndTest, CountsEndWhateverTheMarks) {
    Start(Race(8, 2));
    CinematicEnd_Score* score = end->score.get();
    const std::vector<std::vector<int>> marks = {{0, 0, 0}, {5, 5, 5}, {10, 5, 0}, {3, 3, 8}, {-4, 20, 20}};
    for (const auto& m : marks) {
        score->scoreNeededToGetStar = m;
        score->Initialize(12, true);
        int frames = 0;
        while (!score->FillScoreBar() && frames < 10000) {
            Frame();
            ++frames;
        }
        EXPECT_LT(frames, 10000) << m[0] << " " << m[1] << " " << m[2];
        // A zero-length block could yield 0 / 0, which would leave the fill as NaN, although the
        // count itself ended.
        EXPECT_FALSE(std::isnan(score->barIndicator->scoreFillBar->fillAmount()));
    }
}

// The second race makes no marks call, so its thresholds must be zeros and not the 20, 23, 26
// worked out for the first.
TEST_F(RaceEndTest, ARaceWithoutMarksDoesNotInheritTheLastRacesThresholds) {
    Start(Race(8, 1));
    manager->OnStarsPointsDifference(4, 10, 16);
    EXPECT_EQ(end->score->scoreNeededToGetStar, (std::vector<int>{20, 23, 26}));
    manager->Deactivate();
    manager.reset();
    Start(Race(8, 1));
    EXPECT_EQ(end->score->scoreNeededToGetStar, (std::vector<int>{0, 0, 0}));
}

// Rows stay at their car's index while the layout's children are sorted by place: places 3, 1, 2
// put car 1 first, then car 2, then car 0. Each place starts 0.075 s after the one before, so the
// third waits 0.15 s.
TEST_F(RaceEndTest, RowsGoInFinishingOrderOneAfterAnother) {
    Start(Race(3, 3));
    RaceResultData result = Result({3, 1, 2}, {7, 0, -3}, 3);
    ListView_RaceEndOrder* list = end->carsDataPanel->raceEndListView.get();
    // The result must be set before Show, which takes the order and the delays from it.
    list->Set_RaceResultData(&result);
    list->Show();
    const auto& rows = list->rows;
    ASSERT_EQ(list->customLayout->children.size(), 3u);
    EXPECT_EQ(list->customLayout->children[0].get(), rows[1]->rectTransform.get());
    EXPECT_EQ(list->customLayout->children[1].get(), rows[2]->rectTransform.get());
    EXPECT_EQ(list->customLayout->children[2].get(), rows[0]->rectTransform.get());
    EXPECT_FLOAT_EQ(rows[1]->delay, 0);
    EXPECT_FLOAT_EQ(rows[2]->delay, 0.075f);
    EXPECT_FLOAT_EQ(rows[0]->delay, 0.15f);
    EXPECT_GT(rows[1]->rectTransform->anchoredPosition.y, rows[2]->rectTransform->anchoredPosition.y)
        << "the first place is on top";
    EXPECT_GT(rows[2]->rectTransform->anchoredPosition.y, rows[0]->rectTransform->anchoredPosition.y);
    // Only a gain gets a sign added; zero stands bare and a loss has its own minus.
    EXPECT_EQ(rows[0]->scoreText->text(), "+7");
    EXPECT_EQ(rows[1]->scoreText->text(), "0");
    EXPECT_EQ(rows[2]->scoreText->text(), "-3");
    EXPECT_EQ(rows[0]->textLabel->text(), "3");
    // Row 2 waits its 0.075 s, then slides in over the curve's length.
    Step(0.05f);
    EXPECT_GT(rows[1]->canvasGroup->alpha, 0);
    EXPECT_FLOAT_EQ(rows[2]->canvasGroup->alpha, 0);
    RunUntil([] { return false; }, 1);
    // The list holds more rows than this race has cars, and the unused ones must stay invisible.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_FLOAT_EQ(rows[i]->canvasGroup->alpha, i < 3 ? 1 : 0) << i;
}

// Place 0 means no place and sorts last, not first: places 2, 0, 1, 3 give cars 2, 0, 3, 1. The
// order cannot rely on the places being a full run from 1 to the number of cars.
TEST_F(RaceEndTest, ARaceWithoutALastPlaceIsStillListedInOrder) {
    Start(Race(4, 1));
    // Car 1 was destroyed: it has no place, and nobody holds the fourth.
    RaceResultData result = Result({2, 0, 1, 3}, {3, 0, 4, 2});
    ListView_RaceEndOrder* list = end->carsDataPanel->raceEndListView.get();
    list->Set_RaceResultData(&result);
    list->Show();
    const auto& rows = list->rows;
    ASSERT_EQ(list->customLayout->children.size(), 4u);
    const engine::ui::RectTransform* expected[] = {rows[2]->rectTransform.get(), rows[0]->rectTransform.get(),
                                                   rows[3]->rectTransform.get(), rows[1]->rectTransform.get()};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list->customLayout->children[i].get(), expected[i]) << i;
}

// The last three images join or leave the layout as a group. One row takes all cases in turn: the
// repeated 7 would show images added twice, the 3 must take them out, and the 8 must bring them
// back.
TEST_F(RaceEndTest, StarImagesPastTheSixthJoinTheLayoutOnceForSevenStarsAndUp) {
    Start(Race(2, 1));
    RowView_RaceEndOrder* row = end->carsDataPanel->raceEndListView->rows[0].get();
    ASSERT_EQ(row->stars.size(), 9u);
    struct Case {
        int stars;
        size_t inLayout;
    } cases[] = {{7, 9}, {7, 9}, {3, 6}, {8, 9}};
    for (const Case& c : cases) {
        row->ApplyData(true, "car0", "red", c.stars, 1, "", "", true, false);
        EXPECT_EQ(row->starsLayout->children.size(), c.inLayout) << c.stars << " stars";
        for (int i = 0; i < 9; ++i) {
            // Unlit images are black, not hidden: with 7 stars, images 7 and 8 are enabled but
            // dark.
            EXPECT_EQ(row->stars[i]->color.r, i < c.stars ? 1 : 0) << c.stars << " stars, image " << i;
            if (i >= 6) {
                EXPECT_EQ(row->stars[i]->enabled(), c.stars >= 7) << c.stars << " stars, image " << i;
            }
        }
    }
}

// When both names are given the boss wins, and the bundle's name is a fixed prefix plus the
// portrait's name in lower case.
TEST_F(RaceEndTest, APortraitShowsTheBossOverTheModelAndOnlyPlainNames) {
    Start(Race(2, 1));
    RowView_RaceEndOrder* row = end->carsDataPanel->raceEndListView->rows[0].get();
    row->ApplyData(true, "car0", "red", 3, 1, "Model2", "Boss7", true, false);
    EXPECT_EQ(row->modelImage->AssetBundleName(), "ui_metagame_model_boss7");
    EXPECT_EQ(row->modelImage->SpriteName(), "Boss7");
    EXPECT_FLOAT_EQ(row->modelImage->transform()->localScale().x, 1.55f);
    EXPECT_FLOAT_EQ(row->modelCanvasGroup->alpha, 1);
    row->ApplyData(true, "car0", "red", 3, 1, "../../secret", "", true, false);
    // A refused name leaves the previous bundle on the image, so the zero alpha below is what
    // keeps the old boss from showing.
    EXPECT_EQ(row->modelImage->AssetBundleName(), "ui_metagame_model_boss7") << "a path is no bundle name";
    EXPECT_FLOAT_EQ(row->modelCanvasGroup->alpha, 0);
    row->ApplyData(true, "car0", "red", 3, 1, "", "", true, false);
    EXPECT_FLOAT_EQ(row->modelCanvasGroup->alpha, 0);
}

TEST_F(RaceEndTest, ASinglePlayerRaceHidesEveryScoreAndMovesTheNameSlots) {
    Start(Race(4, 1));
    for (int i = 0; i < 4; ++i) {
        RowView_RaceEndOrder* row = end->carsDataPanel->raceEndListView->rows[i].get();
        EXPECT_FLOAT_EQ(row->scoreCanvasGroup->alpha, 0) << i;
        // This is the slot's left edge, which does not depend on its pivot: a width of 200 with
        // pivot 0.5 needs an anchored x of 190 to start at 90.
        const auto* slot = row->carNameSlotRect.get();
        EXPECT_NEAR(slot->anchoredPosition.x - slot->sizeDelta.x * slot->pivot.x, 90, 1e-3f) << i;
    }
}

}  // namespace
}  // namespace raceend_test
