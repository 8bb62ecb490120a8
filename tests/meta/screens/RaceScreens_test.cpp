// The race loading and race result screens as the boot scene lays them out: the loading screen's texts and
// tips, the result screen's position styles and texts, its reward and multiplier, the buttons locked for
// 1.25 s on the unscaled clock, the free multiplier of the tutorial and the continue step.

#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGradient.h"
#include "engine/ui/UiOutline.h"
#include "engine/ui/UiShadow.h"
#include "meta/screens/MenuBase_RaceLoading.h"
#include "meta/screens/MenuBase_RaceResult.h"
#include "meta/screens/MenuBase_RaceResult_RewardLerp.h"
#include "meta/screens/ScreenLayouts.h"
#include "tests/meta/screens/ScreensFixture.h"
#include "toolkit/ui_language/Text_Controller.h"

using namespace screens_testing;

namespace {

// Checks the race loading and race result screens by calling their methods and reading the widgets
// back, with no rendering. Time is driven by frame counts of 1/60 s, so each wait is picked to
// fall just before or just after a limit. The loading tests cover texts, random tips and the timed
// picture swap; the result tests cover position looks, the button lock and the two ways out, which
// are counted through callbacks. Both fixtures build the screen without showing it, so a test
// shows it when its clock should start.
class RaceLoading : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        screen = Add(screens::BuildRaceLoading(canvasObject));
    }
    MenuBase_RaceLoading* screen = nullptr;
};

TEST_F(RaceLoading, ShowsTheWorldTrackAndRaceInTheCurrentLanguage) {
    manager->ShowMenu("RaceLoading");
    // The track code is the world in lower case, an underscore and the track's number: "Coast"
    // with track 0 gives "coast_0". The world's text is looked up too, and need not resemble its
    // code, as "snowy" shows.
    struct Case {
        const char* world;
        int track, race;
        const char* worldText;
        const char* trackCode;
        const char* trackText;
    } cases[] = {{"desert", 2, 7, "Desert", "desert_2", "Mirage Flats"},
                 {"Coast", 0, 1, "Coast", "coast_0", "Harbour Run"},
                 {"snowy", 1, 12, "Snowfields", "snowy_1", "Pine Ridge"}};
    for (const Case& c : cases) {
        screen->ApplyData(c.world, c.track, c.race);
        EXPECT_EQ(screen->worldText->text->text(), c.worldText) << c.world;
        EXPECT_EQ(screen->trackText->textCode, c.trackCode);
        EXPECT_EQ(screen->trackText->text->text(), c.trackText);
        EXPECT_EQ(screen->raceText->text(), std::to_string(c.race));
    }
}

TEST_F(RaceLoading, TipsAreOneToTotalNeverZero) {
    std::set<std::string> seen;
    // The tip is random, so it is drawn often enough to meet all three: with equal chances, one
    // given tip stays unseen through 200 draws with a probability of (2/3)^200, about 6e-36.
    for (int i = 0; i < 200; ++i) {
        screen->ApplyTip();
        seen.insert(screen->tipText->textCode);
    }
    // Comparing whole sets catches both errors at the ends of the range: a code numbered 0 or 4
    // would be an extra member, and a tip never drawn a missing one.
    EXPECT_EQ(seen, (std::set<std::string>{"raceLoading_Tip_1", "raceLoading_Tip_2", "raceLoading_Tip_3"}));
    // A lookup that returns the code itself has found no text, and the player would read the bare
    // code.
    for (const std::string& code : seen)
        EXPECT_NE(Language_System::Return_StringFromXmlWithCode(code), code) << "every tip has its text";
}

TEST_F(RaceLoading, ThePictureSwapsAndTheEffectComesOnAsTheClockCrossesTheirTimes) {
    manager->ShowMenu("RaceLoading");
    EXPECT_EQ(screen->renderACanvasGroup->alpha, 1);
    EXPECT_FALSE(screen->vfx->activeSelf());
    // 0.5 s on the animation clock is 0.4 s of frames at 1.25 times.
    engine::Engine::RunFrames(23);
    EXPECT_EQ(screen->renderBCanvasGroup->alpha, 0) << "not before the swap time";
    engine::Engine::RunFrames(2);
    EXPECT_EQ(screen->renderACanvasGroup->alpha, 0);
    EXPECT_EQ(screen->renderBCanvasGroup->alpha, 1);
    // 55 frames in all, about 1.15 s on the animation clock, by which time the effect must be on.
    engine::Engine::RunFrames(30);
    EXPECT_TRUE(screen->vfx->activeSelf());
    // Leaves with the swap done and the effect on, so the second showing has something to reset.
    manager->GoBack();
    manager->ShowMenu("RaceLoading");
    // No frame runs after ShowMenu, so the timer must be exactly 0.
    EXPECT_EQ(screen->timer, 0) << "shown again, it starts over";
    EXPECT_EQ(screen->renderACanvasGroup->alpha, 1);
    EXPECT_FALSE(screen->vfx->activeSelf());
}

// The two counters stand for the game's reactions to the screen's exits: continues for leaving,
// multiplied for a granted multiplier.
class RaceResult : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        screen = Add(screens::BuildRaceResult(canvasObject));
        screen->onTapToContinueAction.Add([this] { ++continues; });
        screen->onMultiplyAction.Add([this] { ++multiplied; });
    }
    // The time scale is global and one test sets it to 0; left so, it would stop scaled time for
    // the tests that run after it.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        ScreensTest::TearDown();
    }
    // Showing the screen starts the button lock, so a caller that wants to press something must
    // first let more than 1.25 s pass; 80 frames, 1.333 s, are enough.
    void Show() {
        manager->ShowMenu("RaceResult");
        screen->ApplyPos(3);
        screen->ApplyReward(420);
        screen->X3Normal();
    }
    MenuBase_RaceResult* screen = nullptr;
    int continues = 0, multiplied = 0;
};

TEST_F(RaceResult, PositionStylesAndTexts) {
    manager->ShowMenu("RaceResult");
    struct Case {
        // Styles 0 to 2 belong to the first three places and style 3 to every later one. Positions
        // without a text of their own, here 9 and 0, show the bare number and log it; 0 takes the
        // style of the first place.
        int position, style;
        const char* text;
    } cases[] = {{1, 0, "1st"}, {2, 1, "2nd"}, {3, 2, "3rd"}, {4, 3, "4th"}, {6, 3, "6th"}, {8, 3, "8th"},
                 {9, 3, "9"}, {0, 0, "0"}};
    for (const Case& c : cases) {
        EXPECT_EQ(MenuBase_RaceResult::Return_Style(c.position), c.style) << c.position;
        // Made anew for each case, so a message logged for one position is not counted for the
        // next.
        testing_support::LogCapture log;
        screen->ApplyPos(c.position);
        EXPECT_EQ(screen->posText->text(), c.text) << c.position;
        EXPECT_EQ(log.Contains("No position text"), c.position < 1 || c.position > 8) << c.position;
        // Every effect is checked, not only the chosen one, since the previous case's effect has
        // to be switched off.
        for (size_t i = 0; i < screen->effects.size(); ++i)
            EXPECT_EQ(screen->effects[i]->activeSelf(), static_cast<int>(i) == c.style) << c.position << " " << i;
        EXPECT_EQ(screen->posTextGradient->colorTop, screen->posTextColorA[static_cast<size_t>(c.style)]);
        EXPECT_EQ(screen->posTextGradient->colorBottom, screen->posTextColorB[static_cast<size_t>(c.style)]);
    }
}

TEST_F(RaceResult, RewardAndTheMultiplierLabel) {
    Show();
    EXPECT_EQ(screen->rewardValueText->text(), "420");
    EXPECT_EQ(screen->rewardMultiplierText->text(), "x3");
    EXPECT_EQ(screen->rewardLerp->centerCanvasGroup->alpha, 1) << "the plain look shows the offer";
    EXPECT_EQ(screen->rewardLerp->rewardText->color, (engine::Color{0, 0, 0, 1}));
    EXPECT_FALSE(screen->rewardLerp->rewardOutline->enabled());
    EXPECT_FALSE(screen->rewardLerp->rewardShadow->enabled());
}

TEST_F(RaceResult, ButtonsStayLockedForOneAndAQuarterSecondsAlsoAtTimeScaleZero) {
    // At scale 0 the scaled clock stands still, so a lock timed on it would never open. Passing in
    // both rounds shows that the unscaled clock is used.
    for (float scale : {1.f, 0.f}) {
        engine::Time::SetTimeScale(scale);
        Show();
        screen->OnFTUEStep();  // so that a multiplier press would need no video
        // 74 frames of 1/60 s: 1.233 s.
        engine::Engine::RunFrames(74);
        EXPECT_EQ(screen->button->alpha, 0) << "scale " << scale;
        EXPECT_FALSE(screen->button->blocksRaycasts);
        // Both presses come at 1.233 s, inside the lock. The two frames after them reach 1.267 s,
        // past its end, so the zero count shows that early presses are dropped and not kept until
        // the buttons open.
        screen->Call_Multiply();
        screen->Call_Tap();
        engine::Engine::RunFrames(2);
        EXPECT_EQ(multiplied + continues, 0) << "scale " << scale;
        engine::Engine::RunFrames(1);  // 1.283 s
        EXPECT_EQ(screen->button->alpha, 1) << "scale " << scale;
        EXPECT_TRUE(screen->button->interactable);
        screen->Call_Multiply();
        EXPECT_EQ(multiplied, 1) << "scale " << scale;
        // Hiding the screen lets the next round show it afresh with the lock closed. Only
        // multiplied needs clearing, as continues has been checked to be 0.
        manager->GoBack();
        multiplied = 0;
    }
}

TEST_F(RaceResult, TheTutorialsMultiplierIsFreeAndTheBadgeComesBack) {
    Show();
    // Marks the next multiplier as the tutorial's and hides the badge; the press below uses the
    // mark up and brings the badge back.
    screen->OnFTUEStep();
    EXPECT_FALSE(screen->addImage->activeSelf());
    engine::Engine::RunFrames(80);
    screen->Call_Multiply();
    // Counted within the call itself: a free multiplier waits for neither a video nor a frame.
    EXPECT_EQ(multiplied, 1);
    EXPECT_FALSE(screen->onFTUEStep);
    EXPECT_TRUE(screen->addImage->activeSelf());
    EXPECT_EQ(screen->rewardLerp->centerCanvasGroup->alpha, 0) << "the highlighted look";
    EXPECT_EQ(screen->rewardLerp->rewardText->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_TRUE(screen->rewardLerp->rewardOutline->enabled()) << "outlined and shadowed";
    EXPECT_TRUE(screen->rewardLerp->rewardShadow->enabled());
    // The tutorial mark is already cleared, so this press could only count if the screen allowed a
    // second grant.
    screen->Call_Multiply();
    EXPECT_EQ(multiplied, 1) << "granted once";
}

TEST_F(RaceResult, ContinueShowsTheOverlayForAFrameThenLeavesOnceForADoubleTap) {
    Show();
    engine::Engine::RunFrames(80);
    // Both taps fall in the same frame, before the first has led anywhere, so the screen itself
    // must remember that it is already leaving.
    screen->Call_Tap();
    screen->Call_Tap();
    EXPECT_EQ(screen->loading->alpha, 1);
    EXPECT_TRUE(screen->loading->blocksRaycasts);
    EXPECT_EQ(continues, 0) << "the overlay stands for a frame first";
    engine::Engine::RunFrame();
    EXPECT_EQ(continues, 1);
    // A second continue started by the second tap would arrive a frame or so later, so a few
    // frames are run before counting again.
    engine::Engine::RunFrames(3);
    EXPECT_EQ(continues, 1) << "the second tap of a double tap does nothing";
    // The overlay blocks raycasts, so if it stayed up it would cover the buttons at the next
    // showing.
    manager->GoBack();
    EXPECT_EQ(screen->loading->alpha, 0) << "hidden with the screen";
}

}  // namespace
