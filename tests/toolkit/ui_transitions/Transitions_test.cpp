// Panel transitions: the controller's staggered show, and each kind's phases and end states.
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/ui_transitions/FlashTweenController.h"
#include "toolkit/ui_transitions/Visual_Body.h"
#include "toolkit/ui_transitions/Visual_CenterFlash.h"
#include "toolkit/ui_transitions/Visual_DataFade.h"
#include "toolkit/ui_transitions/Visual_MovementFlash.h"
#include "toolkit/ui_transitions/Visual_OpenFlash.h"
#include "toolkit/ui_transitions/Visual_QuickFlash.h"

using namespace engine;
using namespace engine::ui;

namespace {
// The probes write here in the order they are shown. It is shared by all of them, so SetUp empties
// it before each test.
std::vector<std::string> shows;

// Stands in for a real transition: it animates nothing and notes its tag with the frame in which
// it was shown, such as "2@15".
class Probe : public FlashTween {
public:
    std::string tag;
    void Show() override { shows.push_back(tag + "@" + std::to_string(Time::frameCount())); }
};

class Transitions : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        shows.clear();
        panel = Place(canvasObject, "panel", {0, 0}, {200, 200})->gameObject();
    }
    // A controller that only steps the item; the test shows and hides it itself, as the HUD does.
    template <class T>
    T* Item() {
        // The driver sits on an object of its own and has onEnableShow off, so it moves the item's
        // time forward but does not start it.
        auto* item = panel->AddComponent<T>();
        auto* driver = GameObject::Create("driver", panel->transform())->AddComponent<FlashTweenController>();
        driver->onEnableShow = false;
        driver->visuals.emplace_back(item);
        return item;
    }
    Handle<CanvasGroup> Group(const std::string& name) {
        return Handle<CanvasGroup>(Place(panel, name, {0, 0}, {10, 10})->gameObject()->AddComponent<CanvasGroup>());
    }
    Handle<Image> Fill(const std::string& name) {
        auto* image = PlaceImage(panel, name, {0, 0}, {10, 10});
        // The transitions work through fillAmount, which affects only an image of the Filled type.
        image->type = Image::Type::Filled;
        return Handle<Image>(image);
    }
    // One frame whose game time is `seconds`: the headless frame is fixed, so the time scale stretches it.
    static void Frame(float seconds) {
        // For example, Frame(0.1f) sets the scale to 6, and 6 × 1/60 s gives 0.1 s of game time.
        Time::SetTimeScale(seconds / (1.0f / 60));
        Engine::RunFrame();
        // The scale goes back to 1, so frames run outside this helper keep their normal length.
        Time::SetTimeScale(1);
    }
    GameObject* panel = nullptr;
};
}  // namespace

TEST_F(Transitions, ControllerShowsItemsByTheirDelaysThenEndsTheShow) {
    // The panel stays inactive while it is being set up, so the show begins with the
    // SetActive(true) below and its first frame is known.
    panel->SetActive(false);
    auto* controller = panel->AddComponent<FlashTweenController>();
    for (const char* tag : {"1", "2", "3", "4"}) {
        auto* p = panel->AddComponent<Probe>();
        p->tag = tag;
    }
    controller->GetVisuals();
    // Three delays for four items: the fourth has no entry and is shown at once.
    controller->showDelays = {0, 0.1f, 0.3f};
    int first = Time::frameCount() + 1;
    panel->SetActive(true);
    for (int i = 0; i < 6; ++i) Frame(0.0625f);  // the delays fall well inside known frames
    auto at = [&](const char* tag, int frame) { return std::string(tag) + "@" + std::to_string(first + frame); };
    // Counting frames from 0, time reaches 0.125 s in frame 1, past the 0.1 delay, and 0.3125 s in
    // frame 4, past 0.3. Item 4 therefore comes before items 2 and 3.
    EXPECT_EQ(shows, (std::vector<std::string>{at("1", 0), at("4", 0), at("2", 1), at("3", 4)}));
    EXPECT_FALSE(controller->isShowing);
    EXPECT_FLOAT_EQ(controller->maxShowDelay, 0.3f);
}

TEST_F(Transitions, ControllerWithoutDelaysShowsEverythingInItsFirstStep) {
    auto* controller = panel->AddComponent<FlashTweenController>();
    auto* p = panel->AddComponent<Probe>();
    p->tag = "only";
    controller->visuals.emplace_back(p);
    controller->Show();
    Frame(1.0f / 60);
    // The single item is shown once, and the show ends in the same frame because no delay is left
    // to wait for.
    EXPECT_EQ(shows.size(), 1u);
    EXPECT_FALSE(controller->isShowing);
}

TEST_F(Transitions, BodyWipeRaisesMidBeforeCloseEvenAcrossALongFrame) {
    auto* body = Item<Visual_Body>();
    // Only the left image is set; the wipe has to work without the others.
    body->imageLeft = Fill("left");
    body->canvasGroup = {Group("content")};
    body->flashCanvasGroup = Group("flash");
    std::vector<std::string> seen;
    body->onBodyShowMid.Add([&] { seen.push_back("mid"); });
    body->onBodyShowClose.Add([&] { seen.push_back("close"); });
    body->Show();
    // Taps are blocked from the call to Show itself, before any frame has run.
    EXPECT_TRUE(body->flashCanvasGroup->blocksRaycasts);
    Frame(0.1f);
    EXPECT_NEAR(body->imageLeft->fillAmount(), 0.5f, 1e-4);
    Frame(0.32f);  // past the whole wipe in one frame
    // At 0.1 + 0.32 = 0.42 s the frame is past the whole wipe, yet only the middle is raised and
    // the image stays full. The close waits for the next frame, so listeners never miss the
    // middle.
    EXPECT_EQ(seen, std::vector<std::string>{"mid"});
    EXPECT_FLOAT_EQ(body->imageLeft->fillAmount(), 1);
    Frame(0.01f);
    EXPECT_EQ(seen, (std::vector<std::string>{"mid", "close"}));
    EXPECT_FLOAT_EQ(body->imageLeft->fillAmount(), 0);
    EXPECT_FLOAT_EQ(body->canvasGroup[0]->alpha, 1);
    EXPECT_FALSE(body->flashCanvasGroup->blocksRaycasts);
    EXPECT_FALSE(body->animating);
}

TEST_F(Transitions, OpenFlashJumpsToHalfWhenItsThirdPhaseBegins) {
    auto* open = Item<Visual_OpenFlash>();
    open->imageUp = Fill("up");
    open->imageLeft = Fill("left");
    open->flashCanvasGroup = Group("flash");
    open->canvasGroup = {Group("content")};
    open->Show();
    Frame(0.3f);
    // The images fill one after the other, 0.2 s each: at 0.3 s the first is full and the second
    // is half way.
    EXPECT_FLOAT_EQ(open->imageUp->fillAmount(), 1);
    EXPECT_NEAR(open->imageLeft->fillAmount(), 0.5f, 1e-4);
    Frame(0.095f);
    // At 0.395 s the third phase has not begun, so the content is still hidden and the flash fully
    // visible.
    EXPECT_FLOAT_EQ(open->canvasGroup[0]->alpha, 0);
    EXPECT_FLOAT_EQ(open->flashCanvasGroup->alpha, 1);
    Frame(0.01f);  // t just past 0.4
    // Ten milliseconds later both are near one half: the cross-fade starts in the middle and not
    // from 0. The tolerance of 0.02 allows for the little time past 0.4.
    EXPECT_NEAR(open->canvasGroup[0]->alpha, 0.5f, 0.02f);
    EXPECT_NEAR(open->flashCanvasGroup->alpha, 0.5f, 0.02f);
    // The content takes no input while it is fading in, only once it is fully shown.
    EXPECT_FALSE(open->canvasGroup[0]->interactable);
    Frame(0.3f);
    EXPECT_FLOAT_EQ(open->canvasGroup[0]->alpha, 1);
    EXPECT_TRUE(open->canvasGroup[0]->interactable);
    int ended = 0;
    open->onHideEnd.Add([&] { ++ended; });
    open->Hide();
    for (int i = 0; i < 8; ++i) Frame(0.1f);
    // The frames go on after the hide is over, so a count of 1 also shows that the end is not
    // announced again.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(open->hiding);
}

TEST_F(Transitions, DataFadeWithItsOwnPhaseLengthLastsTwoPhasesAndCatchesTapsMeanwhile) {
    auto* fade = Item<Visual_DataFade>();
    fade->image = Fill("sweep");
    fade->canvasGroup = Group("content");
    fade->doSpecificFadeTime = true;
    fade->specificFadeTime = 0.5f;
    fade->Show();
    Frame(0.25f);
    EXPECT_EQ(fade->image->fillOrigin, 1);  // vertical: sweeps in from the top
    // A quarter of a second into a phase of 0.5 s, the sweep is half way.
    EXPECT_NEAR(fade->image->fillAmount(), 0.5f, 1e-4);
    EXPECT_TRUE(fade->image->raycastTarget);
    Frame(0.5f);
    // At 0.75 s the second phase is running. The origin has changed sides, so the sweep leaves by
    // the opposite edge, and the content behind it is already visible.
    EXPECT_EQ(fade->image->fillOrigin, 0);
    EXPECT_FLOAT_EQ(fade->canvasGroup->alpha, 1);
    Frame(0.2f);
    EXPECT_TRUE(fade->showing);  // 0.95 s in
    Frame(0.1f);
    // 1.05 s have passed, just over two phases of 0.5 s. The image lets taps through again, so an
    // empty sweep does not block the content.
    EXPECT_FALSE(fade->showing);
    EXPECT_FALSE(fade->image->raycastTarget);
    EXPECT_FLOAT_EQ(fade->image->fillAmount(), 0);
}

TEST_F(Transitions, CenterFlashCrossFadesAndHidesToNothing) {
    auto* flash = Item<Visual_CenterFlash>();
    flash->imageA = Fill("a");
    flash->flashCanvasGroup = Group("flash");
    flash->canvasGroup = {Group("content"), Handle<CanvasGroup>()};  // a missing group is skipped
    flash->Show();
    Frame(0.3f);
    // Content and flash mirror each other, so their alphas add up to 1 at the half-way point.
    EXPECT_NEAR(flash->canvasGroup[0]->alpha, 0.5f, 1e-4);
    EXPECT_NEAR(flash->flashCanvasGroup->alpha, 0.5f, 1e-4);
    Frame(0.2f);
    EXPECT_FLOAT_EQ(flash->canvasGroup[0]->alpha, 1);
    EXPECT_FLOAT_EQ(flash->flashCanvasGroup->alpha, 0);
    flash->Hide();
    // The hide gets the same half second as the show, split over five frames.
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    EXPECT_FLOAT_EQ(flash->canvasGroup[0]->alpha, 0);
    EXPECT_FLOAT_EQ(flash->imageA->fillAmount(), 0);
    EXPECT_FALSE(flash->hiding);
}

TEST_F(Transitions, QuickFlashGrowsThenGivesWayToTheContent) {
    auto* quick = Item<Visual_QuickFlash>();
    quick->pivot = Handle<Transform>(Place(panel, "pivot", {0, 0}, {10, 10})->transform());
    quick->flashCanvasGroup = Group("flash");
    quick->canvasGroup = {Group("content")};
    quick->Show();
    Frame(0.1f);
    // The flash grows to full size in 0.2 s, so after 0.1 s it is at half scale, while its group
    // is already fully visible.
    EXPECT_NEAR(quick->pivot->localScale().x, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(quick->flashCanvasGroup->alpha, 1);
    Frame(0.25f);
    Frame(0.1f);
    // Here the running state is kept in show, while other kinds use showing.
    EXPECT_FALSE(quick->show);
    EXPECT_FLOAT_EQ(quick->canvasGroup[0]->alpha, 1);
    EXPECT_FLOAT_EQ(quick->flashCanvasGroup->alpha, 0);
}

TEST_F(Transitions, MovementFlashFollowsItsCurvesForOneSecond) {
    auto* move = Item<Visual_MovementFlash>();
    move->pivot = Handle<Transform>(Place(panel, "pivot", {0, 0}, {10, 10})->transform());
    move->canvasGroup = Group("content");
    move->direction = {0, 2};
    move->movementCurve = AnimationCurve::Linear(0, 10, 1, 0);
    move->alphaCurve = AnimationCurve::Linear(0, 0, 1, 1);
    // ForceHide hides the item by scaling its pivot to zero, and Show has to bring the scale back
    // to 1.
    move->ForceHide();
    EXPECT_EQ(move->pivot->localScale(), Vector3(0, 0, 0));
    move->Show();
    Frame(0.5f);
    // Half way the curve gives 5, and the direction (0, 2) multiplies it: 5 × 2 = 10.
    EXPECT_NEAR(move->pivot->localPosition().y, 10, 1e-3);
    EXPECT_NEAR(move->canvasGroup->alpha, 0.5f, 1e-4);
    EXPECT_EQ(move->pivot->localScale(), Vector3(1, 1, 1));
    Frame(0.3f);
    // 0.5 + 0.3 + 0.3 = 1.1 s, past the one second that the movement lasts.
    Frame(0.3f);
    EXPECT_FALSE(move->showing);
    // The alpha ends at the last value of its curve even though the final frame goes beyond it.
    EXPECT_FLOAT_EQ(move->canvasGroup->alpha, 1);
}
