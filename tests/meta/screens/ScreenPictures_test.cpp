// The main menu over the garage and the result screen with its reward, drawn by OpenGL on Mesa's software
// renderer with SDL's off-screen driver and read back pixel by pixel, in a 16:9 and a 4:3 window.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/bundles/Sprite.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/displays/garage/Garage_Manager.h"
#include "meta/screens/MenuBase_Main.h"
#include "meta/screens/MenuBase_RaceResult.h"
#include "meta/screens/MenuBase_RaceResult_RewardLerp.h"
#include "meta/screens/ScreenLayouts.h"
#include "meta/screens/ScreenPalette.h"
#include "tests/meta/screens/ScreenPictureFixture.h"

using namespace engine;
using namespace screens_testing;
namespace palette = screens::palette;

namespace {

// Adds nothing to the fixture; a class of its own gives these tests their own suite name and their
// own instantiation.
class MainMenuPicture : public ScreenPicture {};

// Takes two pictures of the same menu that differ in the car asked for, so the pixels that change
// between them are the car's. The fixed blocks are then checked by colour in the second picture.
TEST_P(MainMenuPicture, TheTierCarStandsInTheGarageBetweenTheMenusBlocks) {
    UseCarContent();
    WorldPicture("coast - 0");
    MenuBase_Main* menu = Add(screens::BuildMainMenu(canvasObject));
    ASSERT_TRUE(Engine::RunUntilComplete(CarDisplay_Manager::LoadBundle("garage"), 600));
    int garageLoaded = 0;
    // Hooked up before LoadAsync starts, so the load's own report is counted; a second report
    // would fail the test too.
    menu->onGarageLoadedAction.Add([&] { ++garageLoaded; });
    ASSERT_TRUE(Engine::RunUntilComplete(menu->LoadAsync(), 600));
    EXPECT_EQ(garageLoaded, 1);
    ASSERT_TRUE(Garage_Manager::instance);
    manager->ShowMenu("MainMenu");
    menu->UpdateCarData();
    menu->UpdateRaceData();
    menu->garage.ShowCar("");
    // The display loads over several frames. Without this wait the first picture could catch a car
    // on its way in or out and spoil the comparison; the limit keeps a stuck load from hanging the
    // test.
    ASSERT_TRUE(Engine::RunUntil([&] { return !Garage_Manager::instance->carDisplay->Return_Loading(); }, 600));
    Engine::RunFrames(3);
    auto empty = Shoot();
    menu->garage.ShowCar();  // the tier car
    ASSERT_TRUE(Engine::RunUntil([&] { return !Garage_Manager::instance->carDisplay->Return_Loading(); }, 600));
    Engine::RunFrames(3);
    auto shown = Shoot();

    // The middle of the screen is the garage's: the car appears there, and only there.
    const int car = Changed(*empty, *shown, 0.38f, 0.15f, 0.66f, 0.8f);
    EXPECT_GT(car, Area(0.38f, 0.15f, 0.66f, 0.8f) / 8) << "the car fills part of the middle";
    // Not one pixel may change here: if the button let the garage through, the new car could show
    // in it.
    EXPECT_EQ(Changed(*empty, *shown, 0.72f, 0.04f, 0.98f, 0.18f), 0) << "the race button covers the garage";
    // The menu's blocks over it.
    EXPECT_TRUE(Is(*shown, 0.73f, 0.05f, palette::kRace)) << "the race button";
    // More than half of the rectangle must have the picture's colour. At 320 by 180 it is 70 by 32
    // pixels, 2240 in all, so over 1120 have to match.
    EXPECT_GT(Count(*shown, 0.72f, 0.4f, 0.94f, 0.58f, [](const Color& c) { return Diff(c, kWorldPicture) < 0.1f; }),
              Area(0.72f, 0.4f, 0.94f, 0.58f) / 2)
        << "the next track's picture";
    // The rectangle takes in the whole column of buttons with the gaps between them, hence the low
    // bound of a twelfth: at 320 by 180 it is 108 by 122 pixels, 13176 in all, so more than 1098
    // must match.
    const int upgrade = Count(*shown, 0.02f, 0.12f, 0.36f, 0.8f,
                              [](const Color& c) { return Diff(c, palette::kUpgrade) < 0.12f; });
    EXPECT_GT(upgrade, Area(0.02f, 0.12f, 0.36f, 0.8f) / 12) << "four upgrade buttons";
    const int coins = Count(*shown, 0.6f, 0.88f, 0.76f, 0.98f, [](const Color& c) { return Diff(c, palette::kCoins) < 0.12f; });
    EXPECT_GT(coins, 0) << "the coin counter";
}

INSTANTIATE_TEST_SUITE_P(Shapes, MainMenuPicture, kShapes, ShapeName);

class ResultPicture : public ScreenPicture {};

// Follows one result screen through three pictures: the reward of 735, the tripled 2205, and the
// same amount after it is granted. The later pictures are compared with the first, so the order of
// the steps matters.
TEST_P(ResultPicture, ThePositionAndTheRewardWithItsOfferThenTheGrantedLook) {
    MenuBase_RaceResult* result = Add(screens::BuildRaceResult(canvasObject));
    manager->ShowMenu("RaceResult");
    result->ApplyPos(1);
    result->ApplyReward(735);
    result->X3Normal();
    // The pictures must show the screen at rest; an earlier one could catch blocks still moving or
    // fading in.
    Engine::RunFrames(90);  // everything has come in
    auto shot = Shoot();
    // The winner's gradient, from gold to orange: warm letters, red over green over blue.
    EXPECT_GT(Count(*shot, 0.35f, 0.52f, 0.65f, 0.78f,
                    [](const Color& c) { return c.r > 0.75f && c.g > 0.4f && c.r > c.g + 0.08f && c.b < 0.35f; }),
              15)
        << "the winner's position in gold";
    // The three channels together stay under 0.25, so a dark grey of 0.08 each (0.24) still counts
    // as a letter's pixel, while 0.09 each (0.27) does not.
    auto black = [](const Color& c) { return c.r + c.g + c.b < 0.25f; };
    // Kept as the measure for the granted look below, which has to count the same rectangle with
    // the same test.
    const int digits = Count(*shot, 0.25f, 0.3f, 0.75f, 0.48f, black);
    EXPECT_GT(digits, 10) << "the coins in black";
    EXPECT_GT(Count(*shot, 0.25f, 0.3f, 0.75f, 0.48f, [](const Color& c) { return Diff(c, palette::kReward) < 0.1f; }),
              Area(0.25f, 0.3f, 0.75f, 0.48f) / 10)
        << "the reward's box";
    // Looks at the right-hand part of the reward's rectangle alone and wants all three channels
    // bright, which neither the black digits nor a saturated colour can meet.
    EXPECT_GT(Count(*shot, 0.55f, 0.3f, 0.75f, 0.48f, [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }), 5)
        << "the multiplier x3 beside it";
    EXPECT_TRUE(Is(*shot, 0.25f, 0.1f, palette::kMultiply)) << "the multiplier button";
    EXPECT_TRUE(Is(*shot, 0.75f, 0.1f, palette::kContinue)) << "the continue button";

    // Three times 735. The screen stays open, so this shows that a new amount redraws the text
    // already there.
    result->ApplyReward(2205);
    auto tripled = Shoot();
    EXPECT_GT(Changed(*shot, *tripled, 0.25f, 0.3f, 0.75f, 0.48f), 10) << "another amount draws other digits";
    result->rewardLerp->Effect();
    auto granted = Shoot();
    // `digits` was counted on three figures and 2205 has four, so black letters would give more
    // pixels, not fewer than half. The next check makes sure the letters turned green and did not
    // just vanish.
    EXPECT_LT(Count(*granted, 0.25f, 0.3f, 0.75f, 0.48f, black), digits / 2) << "the granted reward turns green";
    EXPECT_GT(Count(*granted, 0.25f, 0.3f, 0.75f, 0.48f, [](const Color& c) { return c.g > 0.9f && c.r < 0.2f; }), 10);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResultPicture, kShapes, ShapeName);

}  // namespace
