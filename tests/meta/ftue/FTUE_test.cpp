// The tutorial steps: which button each step points at, which presses are saved, the free multiplier, a
// step without coins, the end of the tutorial, one advance per press however often a step is shown, and
// the arrow's rest position and bob kept through the interface's layout.

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/meta/ftue/FtueFixture.h"

namespace {

using ftue_testing::FtueTest;

TEST_F(FtueTest, AFreshSaveShowsTheFirstStepAndItsPressAdvancesWithoutSaving) {
    ftue->Initialize();
    ASSERT_EQ(ftue->CurrentStep(), 0);
    ftue->Show_FTUE_Step();
    EXPECT_TRUE(arrow->gameObject()->activeSelf());
    // The arrow is attached to the pivot of the step's button, so its own position is relative to
    // that button.
    EXPECT_EQ(ArrowParent(), Pivot(0));
    EXPECT_EQ(overlay->alpha, 1);
    // Showing a step hooks one handler to its button, and the press removes it again, which is why
    // the count is back at 0 below.
    EXPECT_EQ(buttons[0]->pointerClickEvent.Count(), 1u);
    Press(0);
    EXPECT_EQ(ftue->CurrentStep(), 1);
    EXPECT_EQ(SavedStep(), 0) << "passing the first step is not saved";
    EXPECT_FALSE(arrow->gameObject()->activeSelf());
    EXPECT_EQ(overlay->alpha, 0);
    EXPECT_EQ(buttons[0]->pointerClickEvent.Count(), 0u);
}

TEST_F(FtueTest, TheFreeMultiplierStepSavesTheNextStep) {
    // Starts at the second step directly, so the saved step goes from 0 to 2 with this one press.
    ftue->SetCurrentStep(1);
    ftue->Show_FTUE_Step();
    EXPECT_EQ(multiplierSteps, 1) << "the result screen's multiplier becomes free";
    EXPECT_EQ(ArrowParent(), Pivot(1));
    Press(1);
    EXPECT_EQ(ftue->CurrentStep(), 2);
    EXPECT_EQ(SavedStep(), 2);
}

TEST_F(FtueTest, TheUpgradeStepWithoutCoinsShowsTheFirstStepAndKeepsTheSavedOne) {
    // The step is written to the file first, because Initialize has to pick it up from the saved
    // progress.
    MetaData::instance->ftueStep = 2;
    MetaData::Save();
    ftue->Initialize();
    MetaData::instance->coins = 0;
    ftue->Show_FTUE_Step();
    // Without coins the upgrade can't be bought, so step 0 is shown in place of step 2; neither
    // that nor its press may overwrite the saved 2.
    EXPECT_EQ(ArrowParent(), Pivot(0));
    EXPECT_EQ(SavedStep(), 2);
    Press(0);
    EXPECT_EQ(SavedStep(), 2);

    MetaData::instance->coins = 50;
    // Set again because the fallback above went through step 0 and its press.
    ftue->SetCurrentStep(2);
    ftue->Show_FTUE_Step();
    EXPECT_EQ(ArrowParent(), Pivot(2));
    Press(2);
    // With three steps, 0 to 2, the saved 3 is one past the last and means finished.
    EXPECT_EQ(SavedStep(), 3);
    EXPECT_TRUE(ftue->Finished());
    ftue->Show_FTUE_Step();
    EXPECT_FALSE(arrow->gameObject()->activeSelf()) << "the tutorial is over";
}

TEST_F(FtueTest, AStepShownTwiceAdvancesOncePerPress) {
    for (int shown : {2, 3}) {
        ftue->SetCurrentStep(0);
        for (int i = 0; i < shown; ++i) ftue->Show_FTUE_Step();
        // However many showings came before, a single handler may be hooked: with two, one press
        // would advance two steps.
        EXPECT_EQ(buttons[0]->pointerClickEvent.Count(), 1u) << shown << " showings";
        Press(0);
        EXPECT_EQ(ftue->CurrentStep(), 1) << shown << " showings";
        Press(0);
        EXPECT_EQ(ftue->CurrentStep(), 1) << "a press after the step was taken does nothing";
    }
}

TEST_F(FtueTest, TheArrowBobsAroundItsRestPosition) {
    ftue->Show_FTUE_Step();
    // Starting values far outside the bob, so the first frame replaces both.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 60; ++i) {
        engine::Engine::RunFrame();
        const float y = arrow->transform()->localPosition().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        EXPECT_EQ(arrow->transform()->localPosition().x, 0);
    }
    // The bob runs 5 either side of rest. The frames sample it and may miss the very peak, hence
    // the tolerance of 0.2.
    EXPECT_NEAR(highest, 5, 0.2);
    EXPECT_NEAR(lowest, -5, 0.2);
}

// On the menus the arrow and the buttons are interface rectangles, which each layout pass places again: the
// arrow's rest position and its bob must survive it.
TEST_F(FtueTest, AnInterfaceArrowRestsAndBobsWhereItIsPutThroughEveryLayout) {
    using namespace engine;
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<ui::RectTransform>();
    canvasObject->AddComponent<ui::Canvas>();
    auto place = [](GameObject* go, GameObject* parent, Vector2 size) {
        go->transform()->SetParent(parent->transform(), false);
        auto* rt = go->AddComponent<ui::RectTransform>();
        rt->sizeDelta = size;
        rt->Apply();
        return rt;
    };
    GameObject* button = buttons[0]->gameObject();
    place(button, canvasObject, {300, 150});
    place(buttons[0]->pivot->gameObject(), button, {300, 150});
    place(arrow->gameObject(), canvasObject, {60, 90});
    // The rest position in the pivot's space; the bob is added to it, giving 140 + 5 = 145 and 140
    // - 5 = 135 at the ends.
    arrow->p = {0, 140, 0};
    ftue->Show_FTUE_Step();
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 60; ++i) {
        Engine::RunFrame();
        ui::Canvas::ForceUpdateCanvases();
        // Measured after the forced layout, so a rest position or bob that the layout overwrote
        // would show, and in the pivot's space, so the button's own place on the canvas doesn't
        // matter.
        const Vector3 at = buttons[0]->pivot->InverseTransformPoint(arrow->transform()->position());
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
        EXPECT_NEAR(at.x, 0, 1e-3);
    }
    EXPECT_NEAR(highest, 145, 0.2) << "above the button, clear of its label";
    EXPECT_NEAR(lowest, 135, 0.2);
}

}  // namespace
