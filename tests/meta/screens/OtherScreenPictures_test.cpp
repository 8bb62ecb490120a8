// The race loading, tier-up, car-unlock and options screens and the download popup on the software
// renderer, in a 16:9 and a 4:3 window: each draws its own blocks where its layout puts them.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "meta/download/AssetBundleDownloader.h"
#include "meta/screens/MenuBase_CarUnlock.h"
#include "meta/screens/MenuBase_Options.h"
#include "meta/screens/MenuBase_RaceLoading.h"
#include "meta/screens/MenuBase_TierUp.h"
#include "meta/screens/ScreenLayouts.h"
#include "meta/screens/ScreenPalette.h"
#include "tests/meta/screens/ScreenPictureFixture.h"

using namespace engine;
using namespace screens_testing;
namespace palette = screens::palette;

namespace {

// Renders four screens and the download popup, then counts the pixels of a known colour inside
// rectangles given as fractions of the window, from its lower-left corner: x0, y0, x1, y1. Most
// thresholds are a share of the rectangle's area, so they hold at every window size, while texts
// need only a few white pixels. Screens that animate are shot twice, at the start and after enough
// frames, and the two pictures are compared. The colour tests here are loose on purpose, as
// blended edges shift the values.
bool White(const Color& c) { return c.r > 0.85f && c.g > 0.85f && c.b > 0.85f; }
// Green has to lead the other channels, so white and grey fail however bright they are: {0.2, 0.7,
// 0.3} passes, {0.9, 0.9, 0.9} does not.
bool Green(const Color& c) { return c.g > c.r + 0.3f && c.g > c.b + 0.2f; }

// Adds nothing to the fixture but a suite name of its own, which the instantiation at the end of
// the file refers to.
class OtherScreenPicture : public ScreenPicture {};

TEST_P(OtherScreenPicture, RaceLoadingBringsTheTrackPictureToTheMiddleWithItsNames) {
    // Names the same world and track as the ApplyData call below. The two must agree for the
    // screen to find this picture, whose colour is then looked for.
    WorldPicture("desert - 2");
    Add(screens::BuildRaceLoading(canvasObject))->ApplyData("desert", 2, 7);
    manager->ShowMenu("RaceLoading");
    // Taken before the frames run, as the starting point of the movement; the later shot is one
    // second on, at 60 frames a second.
    auto first = Shoot();
    Engine::RunFrames(60);
    auto shot = Shoot();
    EXPECT_GT(Count(*shot, 0.3f, 0.35f, 0.7f, 0.75f, [](const Color& c) { return Diff(c, kWorldPicture) < 0.15f; }),
              Area(0.3f, 0.35f, 0.7f, 0.75f) / 2)
        << "the track's picture in the middle";
    // Compared over the whole window: a picture that stood in the middle from the start would pass
    // the check above but change too little here.
    EXPECT_GT(Changed(*first, *shot, 0, 0, 1, 1), Area(0, 0, 1, 1) / 10) << "it moved in";
    EXPECT_GT(Count(*shot, 0.85f, 0.82f, 0.9f, 0.97f, [](const Color& c) { return Diff(c, palette::kTier) < 0.12f; }), 4)
        << "the race number's box";
    EXPECT_GT(Count(*shot, 0.1f, 0.82f, 0.66f, 0.97f, White), 10) << "the world's and the track's names";
    EXPECT_GT(Count(*shot, 0.1f, 0.04f, 0.9f, 0.2f, White), 10) << "the tip";
}

TEST_P(OtherScreenPicture, TierUpShowsTheCardWithTheCarAndItsConfirmButton) {
    MenuBase_TierUp* tierUp = Add(screens::BuildTierUp(canvasObject));
    manager->ShowMenu("TierUp");
    tierUp->ApplyCar("acunanx", 2);
    // No frame is run between ApplyCar and this shot, so it catches the card before its fade.
    auto entering = Shoot();
    Engine::RunFrames(100);
    auto shot = Shoot();
    EXPECT_GT(Count(*shot, 0.25f, 0.3f, 0.75f, 0.85f, [](const Color& c) { return Diff(c, palette::kTier) < 0.12f; }),
              Area(0.25f, 0.3f, 0.75f, 0.85f) / 3)
        << "the card";
    // Exactly none, as even a faint card would show that the fade does not start from nothing.
    EXPECT_EQ(Count(*entering, 0.25f, 0.3f, 0.75f, 0.85f, [](const Color& c) { return Diff(c, palette::kTier) < 0.12f; }), 0)
        << "which fades in";
    EXPECT_GT(Count(*shot, 0.25f, 0.35f, 0.75f, 0.85f, White), 20) << "the title, the car and its tier";
    EXPECT_GT(Count(*shot, 0.38f, 0.06f, 0.62f, 0.22f, Green), Area(0.38f, 0.06f, 0.62f, 0.22f) / 2) << "confirm";
}

TEST_P(OtherScreenPicture, CarUnlockTextsComeInOverTheUnlockScene) {
    // Must be set before the screen is shown and the car applied, as the unlock scene is looked
    // for under this path.
    AssetBundles_System::streamingAssetsPath = dataDir + "/nothing";  // the texts then come at once
    MenuBase_CarUnlock* unlock = Add(screens::BuildCarUnlock(canvasObject));
    manager->ShowMenu("CarUnlock");
    unlock->ApplyCar("kazumi", 4);
    // The moment the texts begin is not fixed, so the test waits for the flag, for at most 600
    // frames. The shot that follows then falls at the start of the fade.
    ASSERT_TRUE(Engine::RunUntil([&] { return unlock->showTexts; }, 600));
    auto start = Shoot();
    Engine::RunFrames(60);
    auto shot = Shoot();
    EXPECT_GT(Count(*shot, 0.1f, 0.6f, 0.9f, 0.95f, White), 20) << "the car's name and tier";
    // The early shot may already hold some white pixels, so the two counts are compared instead of
    // asking for none.
    EXPECT_LT(Count(*start, 0.1f, 0.6f, 0.9f, 0.95f, White), Count(*shot, 0.1f, 0.6f, 0.9f, 0.95f, White))
        << "they fade in";
    EXPECT_GT(Count(*shot, 0.38f, 0.06f, 0.62f, 0.2f, Green), Area(0.38f, 0.06f, 0.62f, 0.2f) / 2) << "confirm";
}

TEST_P(OtherScreenPicture, OptionsShowTheOptionsPageAndThePrivacyButtonOutsideARace) {
    MenuBase_Options* options = Add(screens::BuildOptions(canvasObject));
    manager->ShowMenu("Options");
    // The same open screen is switched between its two modes, so the second shot also shows that
    // the privacy block is taken away again, not merely left out when the screen opens.
    options->RaceMode(false);
    auto menu = Shoot();
    auto optionsGrey = [](const Color& c) { return Diff(c, palette::kOptions) < 0.1f; };
    EXPECT_GT(Count(*menu, 0.3f, 0.06f, 0.7f, 0.2f, optionsGrey), Area(0.3f, 0.06f, 0.7f, 0.2f) / 3) << "privacy";
    // The shell's page: its panel colour, framed by the screen's backdrop.
    auto panel = [](const Color& c) { return Diff(c, {0.12f, 0.13f, 0.17f, 1}) < 0.05f; };
    EXPECT_GT(Count(*menu, 0.3f, 0.3f, 0.7f, 0.8f, panel), Area(0.3f, 0.3f, 0.7f, 0.8f) / 4) << "the options page";
    options->RaceMode(true);
    auto race = Shoot();
    EXPECT_EQ(Count(*race, 0.3f, 0.06f, 0.7f, 0.2f, optionsGrey), 0) << "no privacy block in a race";
}

TEST_P(OtherScreenPicture, TheDownloadPopupAsksThenShowsTheWorldAndItsProgress) {
    WorldPicture("city - 1");
    // Gives the popup sizes to ask about; without a listing it would have nothing to show as the
    // download's size.
    ListOnServer({"visual_city", "gameplay_city"}, 2000);
    auto open = AssetBundleDownloader::Open({"visual_city", "gameplay_city"}, [] {}, true, "download",
                                            "requireDownloadBody");
    // Opening takes several steps, so it is run to its end before the first shot, with a limit of
    // 300 frames.
    ASSERT_TRUE(Engine::RunUntilComplete(open, 300));
    auto ask = Shoot();
    EXPECT_GT(Count(*ask, 0.53f, 0.24f, 0.75f, 0.35f, Green), Area(0.53f, 0.24f, 0.75f, 0.35f) / 2) << "download";
    // Red has to lead green, so the button's white lettering is not counted and the face alone
    // must fill half of the rectangle.
    EXPECT_GT(Count(*ask, 0.25f, 0.24f, 0.47f, 0.35f, [](const Color& c) { return c.r > c.g + 0.2f; }),
              Area(0.25f, 0.24f, 0.47f, 0.35f) / 2)
        << "cancel";
    EXPECT_GT(Count(*ask, 0.2f, 0.35f, 0.8f, 0.8f, White), 30) << "the title, body and size";

    // Changed only once the question is on screen. With no server to answer, the bundles cannot
    // arrive and close the popup before the progress view is shot.
    AssetBundles_System::serverUrl = "http://127.0.0.1:9";  // the download cannot come
    auto* popup = SceneManager::GetActiveScene()->FindRoot(AssetBundleDownloader::POPUP_UID)->GetComponent<AssetBundleDownloader>();
    popup->Call_Download();
    auto progress = Shoot();
    EXPECT_GT(Count(*progress, 0.4f, 0.5f, 0.6f, 0.72f, [](const Color& c) { return Diff(c, kWorldPicture) < 0.15f; }),
              Area(0.4f, 0.5f, 0.6f, 0.72f) / 2)
        << "the world's picture";
    // The same rectangle and colour test as for the download button above, so a button left behind
    // the progress view would be found.
    EXPECT_EQ(Count(*progress, 0.53f, 0.24f, 0.75f, 0.35f, Green), 0) << "the question is gone";
}

// A TEST_P body runs only through an instantiation: each test above runs once for every shape in
// kShapes, with the shape in its name.
INSTANTIATE_TEST_SUITE_P(Shapes, OtherScreenPicture, kShapes, ShapeName);

}  // namespace
