// The small screen components: page switches, mirrored activation, links, safe area, spinner, flip-book,
// labels, pointer-over test, resize event, shake and the random sound timer.
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/ui_utils/CanvasController.h"
#include "toolkit/ui_utils/EnableState.h"
#include "toolkit/ui_utils/EnableStateListener.h"
#include "toolkit/ui_utils/Link.h"
#include "toolkit/ui_utils/RandomizedSoundTimer.h"
#include "toolkit/ui_utils/RectTransformResizeEvent.h"
#include "toolkit/ui_utils/SafeAreaFitter.h"
#include "toolkit/ui_utils/Shake.h"
#include "toolkit/ui_utils/Spinner.h"
#include "toolkit/ui_utils/SpriteLoop.h"
#include "toolkit/ui_utils/Text_FPS.h"
#include "toolkit/ui_utils/Text_Version.h"
#include "toolkit/ui_utils/UITouchDetector.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Drives the small components on the canvas that UiTest provides and reads the result from the
// object each one acts on, such as a canvas, a text or a pair of anchors. Handles and fields are
// wired first, because several components read them at the first Engine::RunFrame. After that a
// test either runs more frames or calls the component's own step method. Display, Time and the log
// are engine-wide, so the order of calls within a test matters.
class Utilities : public ui_testing::UiTest {};
}  // namespace

TEST_F(Utilities, CanvasControllerSwitchesTheCanvasOverTheGroupAndItsBehaviours) {
    auto* page = Place(canvasObject, "page", {0, 0}, {100, 100})->gameObject();
    auto* nested = page->AddComponent<Canvas>();
    auto* group = page->AddComponent<CanvasGroup>();
    auto* controller = page->AddComponent<CanvasController>();
    auto* spinner = page->AddComponent<Spinner>();
    controller->canvas = Handle<Canvas>(nested);
    controller->canvasGroup = Handle<CanvasGroup>(group);
    // The empty handle stands after the spinner on purpose: the controller has to switch the real
    // component, skip the empty slot and log it once for the call.
    controller->components = {Handle<Component>(spinner), Handle<Component>()};
    testing_support::LogCapture log;
    controller->CanvasStateFalse();
    EXPECT_FALSE(nested->enabled());
    EXPECT_FLOAT_EQ(group->alpha, 1);  // only the canvas is switched when both are set
    EXPECT_FALSE(spinner->enabled());
    EXPECT_EQ(log.Count("NULL SLOT"), 1);
    // Without a canvas the controller falls back to the group, so the same call that left alpha at
    // 1 above now hides the page through alpha and blocksRaycasts.
    controller->canvas.reset();
    controller->CanvasStateFalse();
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts);
    controller->CanvasStateOn();
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(spinner->enabled());
}

TEST_F(Utilities, ListenerFollowsItsWatchedStatesAndForgetsThemWhenDestroyed) {
    auto* watchedA = GameObject::Create("a");
    auto* stateA = watchedA->AddComponent<EnableState>();
    auto* mirrored = GameObject::Create("mirrored");
    stateA->gameObjects = {Handle<GameObject>(mirrored)};
    // No frame runs between this call and the check, so the mirrored object has to follow from
    // within SetActive.
    watchedA->SetActive(false);
    EXPECT_FALSE(mirrored->activeSelf());
    auto* listenerObject = GameObject::Create("listener");
    auto* listener = listenerObject->AddComponent<EnableStateListener>();
    listener->enableStates = {Handle<EnableState>(stateA)};
    // The first frame starts the listener. It finds its single watched object inactive and
    // switches its own object off.
    Engine::RunFrame();
    EXPECT_FALSE(listenerObject->activeSelf());  // all watched objects inactive at start
    watchedA->SetActive(true);
    EXPECT_TRUE(listenerObject->activeSelf());  // it listens while inactive
    EXPECT_TRUE(mirrored->activeSelf());
    Destroy(listenerObject);
    // Destroy takes effect at the end of the frame, so the subscription count can be read only
    // after this frame.
    Engine::RunFrame();
    EXPECT_EQ(stateA->onEnableAction.Count(), 0u);
    watchedA->SetActive(false);  // must not reach the destroyed listener
}

TEST_F(Utilities, LinkWritesAnchorMarkupAndOpensItsAddressOnClick) {
    auto* label = PlaceImage(canvasObject, "hit", {0, 0}, {100, 40})->gameObject();
    auto* textObject = Place(label, "label", {0, 0}, {100, 40})->gameObject();
    auto* text = textObject->AddComponent<Text>();
    auto* link = textObject->AddComponent<Link>();
    // The label comes first and the address second, the reverse of the order in the method's name.
    link->SetURLAndText("Privacy", "https://example.invalid/p");
    EXPECT_EQ(text->text(), "<a href=\"https://example.invalid/p\">Privacy</a>");
    // The capture starts after the markup has been written, so the address can reach the log only
    // through the tap, which lands in the centre of the 100 × 40 label.
    testing_support::LogCapture log;
    Tap({50, 20});
    EXPECT_TRUE(log.Contains("https://example.invalid/p"));
}

TEST_F(Utilities, SafeAreaFitterAnchorsToTheSafeArea) {
    // The four numbers are x, y, width and height on an 800 × 600 display: 40 / 800 = 0.05 and (40
    // + 720) / 800 = 0.95. The area is set before the fitter is added, as the anchors are checked
    // without running a frame.
    Display::SetSafeArea({40, 0, 720, 580});
    auto* rt = Place(canvasObject, "safe", {0, 0}, {0, 0});
    rt->gameObject()->AddComponent<SafeAreaFitter>();
    EXPECT_FLOAT_EQ(rt->anchorMin.x, 0.05f);
    EXPECT_FLOAT_EQ(rt->anchorMax.x, 0.95f);
    EXPECT_FLOAT_EQ(rt->anchorMax.y, 580.0f / 600);
}

TEST_F(Utilities, SpinnerTurnsAboutZByItsSpeed) {
    auto* spinner = GameObject::Create("s")->AddComponent<Spinner>();
    spinner->speed = 60;
    // The frame sets the delta time that Step_Rotate uses: 60 degrees a second × 1/60 s = 1
    // degree.
    Engine::RunFrame();
    spinner->Step_Rotate();
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 1, 1e-3);
}

TEST_F(Utilities, SpriteLoopStepsByItsBonusAndWraps) {
    // Owns the pictures for the whole test, since the loop gets only handles to them. Their names,
    // 0 to 4, later spell out the order in which they were shown.
    std::vector<std::unique_ptr<Texture2D>> frames;
    auto* renderer = GameObject::Create("r")->AddComponent<SpriteRenderer>();
    auto* loop = renderer->gameObject()->AddComponent<SpriteLoop>();
    for (int i = 0; i < 5; ++i) {
        frames.push_back(std::make_unique<Texture2D>(1, 1, TextureFormat::RGBA32, false, std::to_string(i)));
        loop->sprites.emplace_back(frames.back().get());
    }
    loop->spriteRenderer = Handle<SpriteRenderer>(renderer);
    loop->indexBonus = 2;
    loop->spriteChangeDelay = 0.0001f;  // every step changes
    Engine::RunFrame();                 // starts: sprite 0
    std::string shown = renderer->sprite()->name();
    for (int i = 0; i < 4; ++i) {
        loop->Step();
        shown += renderer->sprite()->name();
    }
    // An index past the end goes back to 0, not to the remainder: after 0, 2 and 4 the next would
    // be 6, and with five sprites that gives 0 rather than 1.
    EXPECT_EQ(shown, "02402");
    SpriteLoop* empty = GameObject::Create("e")->AddComponent<SpriteLoop>();
    Engine::RunFrame();
    empty->Step();  // nothing to show, nothing breaks
}

TEST_F(Utilities, LabelsAndFrameRateText) {
    auto* text = Place(canvasObject, "t", {0, 0}, {100, 40})->gameObject()->AddComponent<Text>();
    auto* version = text->gameObject()->AddComponent<Text_Version>();
    version->text = Handle<Text>(text);
    Engine::RunFrame();
    EXPECT_EQ(text->text(), "V: " + Application::version());
    // Shares its Text with the version label, so the last check also needs the version to stay
    // unwritten once the rate is shown.
    auto* fps = text->gameObject()->AddComponent<Text_FPS>();
    fps->text = Handle<Text>(text);
    int rewrites = 0;
    std::string last;
    for (int i = 0; i < 200; ++i) {
        Engine::RunFrame();
        // Since last starts empty, the first pass counts as a rewrite whatever the label holds.
        // The bound below therefore needs at least one later pass that leaves the text as it was.
        if (text->text() != last) {
            ++rewrites;
            last = text->text();
        }
    }
    // The milliseconds are those of the frame where the whole rate last changed.
    EXPECT_EQ(text->text().rfind("FPS: 60\nMS: 16.", 0), 0u) << text->text();
    EXPECT_LT(rewrites, 200);  // unchanged whole rates leave the text alone
}

TEST_F(Utilities, TouchDetectorSeesGraphicsUnderThePointer) {
    PlaceImage(canvasObject, "button", {0, 0}, {100, 100});
    auto* detector = GameObject::Create("d")->AddComponent<UITouchDetector>();
    EXPECT_FALSE(detector->CheckGraphicRaycaster());  // no ray casters listed
    // The empty first handle must be skipped without ending the search, or the real ray caster
    // behind it would not be asked.
    detector->graphicRaycaster = {Handle<GraphicRaycaster>(), Handle<GraphicRaycaster>(canvasObject->GetComponent<GraphicRaycaster>())};
    // Moves the pointer with the button up, so hovering is enough. The button covers 0 to 100 on
    // both axes, which puts {50, 50} inside and {300, 300} outside.
    Step({50, 50}, false);
    EXPECT_TRUE(detector->CheckGraphicRaycaster());
    Step({300, 300}, false);
    EXPECT_FALSE(detector->CheckGraphicRaycaster());
}

TEST_F(Utilities, ResizeEventFollowsTheRectangle) {
    auto* rt = Place(canvasObject, "r", {0, 0}, {100, 100});
    auto* resize = rt->gameObject()->AddComponent<RectTransformResizeEvent>();
    int raised = 0;
    resize->OnRectTransformResize.Add([&] { ++raised; });
    rt->sizeDelta = {120, 100};
    // The first Apply sees the width go from 100 to 120 and raises the event. The second finds the
    // same size and must stay silent.
    rt->Apply();
    rt->Apply();
    EXPECT_EQ(raised, 1);
}

TEST_F(Utilities, ShakeStaysInItsBoxAndEasesBackToTheOrigin) {
    auto* shake = GameObject::Create("s")->AddComponent<Shake>();
    shake->StartShake(0.5f, 0.1f);
    Vector3 last{0, 0, 0};
    for (int i = 0; i < 40; ++i) {
        Engine::RunFrame();
        Vector3 p = shake->transform()->localPosition();
        EXPECT_LE(std::abs(p.x), 0.2f);
        EXPECT_LE(std::abs(p.y), 0.2f);
        if (shake->inShake) {
            // The limit of 0.15 for one frame holds for each axis, so a diagonal step may reach
            // 0.15 × √2, about 0.212. The small extra term absorbs float rounding.
            EXPECT_LE(glm::length(Vector2(p - last)), 0.15f * std::sqrt(2.0f) + 1e-5f);
        }
        last = p;
    }
    EXPECT_FALSE(shake->inShake);
    // Easing back goes on after inShake has turned false. The exact comparison below means the
    // object has to land on the origin, not just come close.
    for (int i = 0; i < 30; ++i) Engine::RunFrame();
    EXPECT_EQ(shake->transform()->localPosition(), Vector3(0, 0, 0));
    // At time scale 0 a frame brings no scaled time, so a freshly started shake must not move the
    // object. This part comes last because the scale would also freeze the shake above.
    Time::SetTimeScale(0);
    shake->StartShake(1, 1);
    Engine::RunFrame();
    EXPECT_EQ(shake->transform()->localPosition(), Vector3(0, 0, 0));
}

TEST_F(Utilities, SoundTimerDrawsWithinItsRangeAndNeverPlaysWithZeroTimes) {
    auto* timer = GameObject::Create("t")->AddComponent<RandomizedSoundTimer>();
    timer->minTime = 2;
    timer->maxTime = 3;
    for (int i = 0; i < 20; ++i) {
        timer->RandomizeTimer();
        EXPECT_GE(timer->timer, 2);
        EXPECT_LE(timer->timer, 3);
    }
    // With both ends at 0 the draw can only give 0. The three frames then check that the timer
    // neither counts below zero nor takes a new value.
    timer->minTime = timer->maxTime = 0;
    timer->RandomizeTimer();
    EXPECT_EQ(timer->timer, 0);
    Engine::RunFrames(3);
    EXPECT_EQ(timer->timer, 0);
}
