// The game's button: press feedback on the shared step list, its events, disabling, and its clean-up.
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/ui_button/CustomButton_Blocker.h"
#include "toolkit/ui_button/CustomButton_DynamicController.h"

using namespace engine;
using namespace engine::ui;

namespace {
// With these numbers each axis moves 0.02 × 1.5 / √3 ≈ 0.01732 a step. The press travels 0.05 per
// axis, so it takes three steps: 0.9827, 0.9654, then the target 0.95.
const float kStep = 0.02f * 1.5f / std::sqrt(3.0f);  // per axis, along the diagonal towards the target

// The tests drive two separate clocks: the inherited Step moves the pointer, while Steps runs the
// button's animation. A press therefore shows no change of scale or colour until Steps is called.
class Buttons : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // kStep has this 0.02 written into it, so changing one without the other breaks the scale
        // expectations.
        Time::SetFixedDeltaTime(0.02f);
    }
    // A 100 × 100 button at the lower-left corner with a pivot child and, when asked, one tinted image.
    CustomButton_Controller* MakeButton(bool withImage, bool withPivot = true) {
        Image* bg = PlaceImage(canvasObject, "button", {0, 0}, {100, 100});
        bg->color = {1, 1, 1, 1};
        auto* b = bg->gameObject()->AddComponent<CustomButton_Controller>();
        b->SetEnabled(false);  // fields first, then creation, as a scene file does it
        // Without a pivot the handle stays empty, and a press then adds no scale step.
        if (withPivot) b->pivot = Handle<Transform>(Place(bg->gameObject(), "pivot", {0, 0}, {100, 100})->transform());
        if (withImage) {
            // The three lists run in parallel: entry 0 of each colour list belongs to images[0],
            // so they must be filled together.
            b->images.push_back(Handle<Graphic>(bg));
            b->highlightedColors.push_back({0.5f, 0.5f, 0.5f, 1});
            b->blockedColors.push_back({1, 0, 0, 1});
        }
        // Awake is called by hand once the fields are set, because it works from them; the
        // growing-button test calls it again after changing shrink for the same reason.
        b->Awake();
        b->SetEnabled(true);
        CustomButton_Controller::Step();  // the blocked-colour step of creation settles at once
        return b;
    }
    // The pivot scales evenly on its axes, so x stands for the whole scale. It needs a button made
    // with a pivot.
    static float ScaleX(CustomButton_Controller* b) { return b->pivot->localScale().x; }
    static void Steps(int n) {
        // The class name is needed here: a bare Step would be the fixture's pointer step, which
        // takes a position and a pressed state.
        for (int i = 0; i < n; ++i) CustomButton_Controller::Step();
    }
    // The list is static and shared by the buttons, so these counts hold only while a test has a
    // single button and nothing is left over from an earlier one.
    static size_t StepCount() { return CustomButton_Controller::onStepUpdate.Count(); }
};
}  // namespace

TEST_F(Buttons, PressShrinksThePivotAndReleaseBringsItBackThenTheStepLeaves) {
    CustomButton_Controller* b = MakeButton(false);
    EXPECT_EQ(StepCount(), 0u);
    Step({50, 50}, true);
    EXPECT_TRUE(b->Return_ButtonPressed());
    Steps(1);
    EXPECT_NEAR(ScaleX(b), 1 - kStep, 1e-5);
    Steps(10);
    EXPECT_NEAR(ScaleX(b), 0.95f, 1e-5);  // held at the pressed scale
    // The scale step stays on the list while the button is held, even though the scale has already
    // arrived.
    EXPECT_EQ(StepCount(), 1u);
    Step({50, 50}, false);
    Steps(1);
    // One step back from the pressed scale gives 0.95 + 0.0173 ≈ 0.9673.
    EXPECT_NEAR(ScaleX(b), 0.95f + kStep, 1e-5);
    Steps(10);
    EXPECT_FLOAT_EQ(ScaleX(b), 1);
    // Only arriving at rest after the release takes the step off the list.
    EXPECT_EQ(StepCount(), 0u);
}

TEST_F(Buttons, GrowingButtonAndClickEvents) {
    CustomButton_Controller* b = MakeButton(false);
    b->shrink = false;
    // The pressed scale is worked out in Awake, so without this second call the button would still
    // shrink to 0.95 instead of growing to 1.05.
    b->Awake();
    // The down and exit events have to be switched on by flags; the click event is used without
    // one.
    b->usePointerDownEvent = b->usePointerExitEvent = true;
    std::vector<std::string> seen;
    b->pointerDownEvent.Add([&] { seen.push_back("down"); });
    b->pointerExitEvent.Add([&] { seen.push_back("up"); });
    b->pointerClickEvent.Add([&] { seen.push_back("click"); });
    Step({50, 50}, true);
    Steps(5);
    EXPECT_NEAR(ScaleX(b), 1.05f, 1e-5);
    Step({50, 50}, false);
    // The exit event is raised by the release itself, with the pointer still over the button, and
    // it comes before the click.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(Buttons, SecondPressBeforeRestAddsASecondCopyThatMovesTwiceAsFar) {
    CustomButton_Controller* b = MakeButton(false);
    // No animation step runs after this tap, so its scale step has not yet reached rest and is
    // still on the list when the next press adds another.
    Tap({50, 50});
    Step({50, 50}, true);
    EXPECT_EQ(StepCount(), 2u);
    Steps(1);
    // Both copies run in the same pass and move the same pivot: 1 - 2 × 0.0173 ≈ 0.9654.
    EXPECT_NEAR(ScaleX(b), 1 - 2 * kStep, 1e-5);
    Step({50, 50}, false);
    Steps(20);
    EXPECT_FLOAT_EQ(ScaleX(b), 1);
    // Each copy has to remove itself on reaching rest; one left behind would keep the count at 1.
    EXPECT_EQ(StepCount(), 0u);
}

TEST_F(Buttons, DestroyedButtonTakesEveryCopyOfItsStepsWithIt) {
    // With an image and a pivot, each press adds two steps, one for scale and one for colour.
    CustomButton_Controller* b = MakeButton(true);
    Step({50, 50}, true);
    Step({50, 50}, false);
    Step({50, 50}, true);  // pressed twice: two copies of the scale and colour steps
    EXPECT_EQ(StepCount(), 4u);
    Destroy(b->gameObject());
    // The count is read after a full frame, by which time the destruction has been carried out.
    Engine::RunFrame();
    EXPECT_EQ(StepCount(), 0u);
    Steps(3);  // a later frame must not call into the destroyed button
}

TEST_F(Buttons, DisabledButtonIgnoresThePointerAndDisablingReleasesIt) {
    CustomButton_Controller* b = MakeButton(false);
    int clicks = 0;
    b->pointerClickEvent.Add([&] { ++clicks; });
    Step({50, 50}, true);
    b->Set_EnabledState(false);
    // Disabling clears the pressed state at once, without waiting for the pointer to come up.
    EXPECT_FALSE(b->Return_ButtonPressed());
    // This release ends a press that began while the button was enabled, and it still must not
    // count as a click.
    Step({50, 50}, false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(b->Return_EnabledState());
    b->Set_EnabledState(true);
    Tap({50, 50});
    // Only the tap after enabling counts, so the total is 1 and not 2 or 3.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, SwitchedOffWhilePressedKeepsItsScaleUntilTheNextPress) {
    CustomButton_Controller* b = MakeButton(false);
    Step({50, 50}, true);
    Steps(10);
    b->SetEnabled(false);
    // Switching the component off takes its step off the list at once, wherever the scale happens
    // to be.
    EXPECT_EQ(StepCount(), 0u);
    b->SetEnabled(true);
    Steps(5);
    // Switching it on again does not put the step back, so five more passes leave the pivot at
    // 0.95.
    EXPECT_NEAR(ScaleX(b), 0.95f, 1e-5);
    Step({50, 50}, false);  // the up went nowhere while it was off; the next press and release restore it
    Tap({50, 50});
    Steps(20);
    EXPECT_FLOAT_EQ(ScaleX(b), 1);
}

TEST_F(Buttons, ImagesTintTowardsPressedAndBlockedColours) {
    // Leaving out the pivot means that only colour steps can appear in the counts below.
    CustomButton_Controller* b = MakeButton(true, false);
    auto* image = b->images[0].get();
    Step({50, 50}, true);
    Steps(1);
    // That is about 0.0577 per channel and step. From 1 to 0.5 takes nine steps (0.5 / 0.0577 ≈
    // 8.7), so the twenty below are ample.
    float moved = 0.02f * 5 / std::sqrt(3.0f);  // r, g and b move together
    EXPECT_NEAR(image->color.r, 1 - moved, 1e-5);
    Steps(20);
    EXPECT_NEAR(image->color.g, 0.5f, 1e-5);
    Step({50, 50}, false);
    Steps(20);
    EXPECT_EQ(image->color, (Color{1, 1, 1, 1}));
    EXPECT_EQ(StepCount(), 0u);
    b->Set_EnabledState(false);
    // The way from white to red changes only green and blue, so the per-channel step worked out
    // above does not apply here.
    Steps(30);
    EXPECT_EQ(image->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(StepCount(), 0u);  // the blocked step leaves once the blocked colour is reached
}

TEST_F(Buttons, ButtonWithoutImagesAddsNoColourStep) {
    // Neither image nor pivot: the count of zero covers the scale step as well as the colour step,
    // after a press and after disabling.
    CustomButton_Controller* b = MakeButton(false, false);
    Step({50, 50}, true);
    b->Set_EnabledState(false);
    EXPECT_EQ(StepCount(), 0u);
}

TEST_F(Buttons, BlockerDisablesOutsideTheEditorAndShowsItsFeedback) {
    CustomButton_Controller* b = MakeButton(false);
    auto* feedback = GameObject::Create("feedback");
    // The feedback starts hidden, so if it is active later, the blocker must have shown it.
    feedback->SetActive(false);
    auto* blocker = b->gameObject()->AddComponent<CustomButton_Blocker>();
    blocker->feedBack = Handle<GameObject>(feedback);
    Engine::RunFrame();
    // Both expectations are written against isEditor, so the test holds in either environment:
    // blocked with feedback outside the editor, enabled without feedback inside it.
    EXPECT_EQ(b->Return_EnabledState(), Application::isEditor());
    EXPECT_EQ(feedback->activeSelf(), !Application::isEditor());
}

TEST_F(Buttons, DynamicLabelCyclesThroughOneMoreTextThanEvents) {
    auto* go = Place(canvasObject, "dyn", {0, 0}, {10, 10})->gameObject();
    auto* d = go->AddComponent<CustomButton_DynamicController>();
    auto* label = go->AddComponent<Text>();
    d->buttonText = Handle<Text>(label);
    d->pointerClickEvents.textsInfo = {"A", "B", "C"};
    // Two events go with three labels, so the cycle has three positions.
    d->pointerClickEvents.pointerEvents.resize(2);
    std::string shown;
    for (int i = 0; i < 4; ++i) {
        d->Call_ChangePointerClickFunctionality();
        shown += label->text();
    }
    // The label moves on before it is shown, starting from position 0: B, C, back to A, then B.
    EXPECT_EQ(shown, "BCAB");
    // The cycle stands at position 1, so the next call moves to position 2, which a list of one
    // text does not have. The label keeps "B" and a message is logged.
    d->pointerClickEvents.textsInfo = {"A"};
    testing_support::LogCapture log;
    d->Call_ChangePointerClickFunctionality();
    EXPECT_EQ(label->text(), "B");
    EXPECT_TRUE(log.Contains("no label"));
}
