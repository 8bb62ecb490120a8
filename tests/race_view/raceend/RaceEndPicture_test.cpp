// The race-end screen drawn by OpenGL on Mesa's software renderer (SDL's off-screen video driver), read
// back pixel by pixel: the rows stand in finishing order in their sides' colours, and the star bar is
// filled to the share of the bar the player team's points reach.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "race_view/raceend/ListView_RaceEndOrder.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/race_view/raceend/RaceEndPictureFixture.h"

namespace raceend_test {
namespace {
class RaceEndPicture : public RaceEndPictureTest {
protected:
    RaceEndPicture() : RaceEndPictureTest({{"End_Finish", "FINISH"}, {"End_Defeat", "DEFEAT"}}) {}
};

// Which side a row's colour belongs to: the player's own row is blue, the player's team green, the rivals red.
char Side(const engine::Color& c) {
    if (c.b > c.r && c.b > c.g) return 'P';
    if (c.g > c.r && c.g > c.b) return 'T';
    if (c.r > c.g && c.r > c.b) return 'E';
    return '?';
}

TEST_F(RaceEndPicture, RowsStandInFinishingOrderAndTheBarIsFilledToTheScoresShare) {
    Start(Race(4, 2));
    // Four cars share 10 points; marks 8, 10, 12 put the stars at 9, 10 and 11 points.
    manager->OnStarsPointsDifference(8, 10, 12);
    manager->OnOpenRaceEnd();
    // Places: car 1 first, the player second, car 3 third, car 2 last; the player's side scored 3 + 4.
    RaceResultData result = Result({2, 1, 4, 3}, {3, 4, 1, 2}, 2);
    manager->OnAllCarsReachedEnd(&result);
    RunUntil([&] { return ContinueShown(); });
    ASSERT_TRUE(ContinueShown());
    RunUntil([] { return false; }, 0.5f);  // the last rows' slide-in ends
    engine::Texture2D shot(kW, kH);
    shot.ReadPixels({0, 0, kW, kH}, 0, 0);

    // Rows from the top of the screen down, each read just inside its left edge, away from its texts.
    const auto& rows = end->carsDataPanel->raceEndListView->rows;
    std::vector<std::pair<int, char>> seen;
    for (int i = 0; i < 4; ++i) {
        const Box b = BoxOf(rows[i].get());
        const int x = b.x0 + 9, y = (b.y0 + b.y1) / 2;
        seen.push_back({y, Side(shot.GetPixel(x, y))});
    }
    std::sort(seen.begin(), seen.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::string order;
    for (auto& s : seen) order += s.second;
    EXPECT_EQ(order, "TPEE") << "first car 1 (team), then the player, then the two rivals";
    for (size_t k = 0; k + 1 < seen.size(); ++k) EXPECT_GE(seen[k].first - seen[k + 1].first, 40) << "rows apart";

    // Seven points of the first star's nine, the first star at half the bar: 7 / 9 × 0.5 of it is gold.
    const Box bar = BoxOf(end->score->barIndicator->scoreBar.get());
    const int y = (bar.y0 + bar.y1) / 2 + 6;  // above the middle, clear of the stars' texts
    int gold = 0;
    for (int x = bar.x0; x < bar.x1; ++x) {
        const engine::Color c = shot.GetPixel(x, y);
        gold += c.r > 0.8f && c.g > 0.55f && c.b < 0.4f;
    }
    const float share = static_cast<float>(gold) / static_cast<float>(bar.x1 - bar.x0);
    EXPECT_NEAR(share, 7.0f / 9 * 0.5f, 0.03f);
    // The count shows the score, the continue button is drawn.
    EXPECT_EQ(end->score->playerOneScoreText->text(), "7");
    const Box button = BoxOf(end->continueButton.get());
    const engine::Color c = shot.GetPixel((button.x0 + button.x1) / 2, button.y0 + 5);
    EXPECT_GT(c.g, c.r) << "the green continue button";
}

TEST_F(RaceEndPicture, NothingOfTheScreenShowsDuringTheRace) {
    Start(Race(8, 1));
    Step();
    engine::Texture2D shot(kW, kH);
    shot.ReadPixels({0, 0, kW, kH}, 0, 0);
    const Box list = BoxOf(end->carsDataPanel.get());
    int changed = 0, n = 0;
    for (int yy = list.y0; yy < list.y1; yy += 4)
        for (int xx = list.x0; xx < list.x1; xx += 4) {
            const engine::Color c = shot.GetPixel(xx, yy);
            changed += std::abs(c.r - 0.5f) + std::abs(c.g - 0.5f) + std::abs(c.b - 0.5f) > 0.05f;
            ++n;
        }
    EXPECT_LT(changed, n / 20) << "the results panel waits unseen";
}

}  // namespace
}  // namespace raceend_test
