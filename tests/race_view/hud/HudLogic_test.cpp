// The race HUD's behaviour without a display: bundle lists, reuse of the kept HUD, button queries and
// events, stars, the race data panel's texts and bars, the kill feed, the approach indicator, the input
// layouts, the pause panel, the intro marks, the letterbox bars and the tutorial phases.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race_view/hud/Canvas_CinematicBar.h"
#include "race_view/hud/Canvas_CinematicStart.h"
#include "race_view/hud/Canvas_Input.h"
#include "race_view/hud/Canvas_Pause.h"
#include "race_view/hud/Canvas_RaceData.h"
#include "race_view/hud/Canvas_Tutorial.h"
#include "race_view/hud/Content_Notification_Kill.h"
#include "race_view/hud/HudBundles.h"
#include "race_view/hud/RaceData_ApproachIndicator.h"
#include "race_view/hud/RaceData_Notification.h"
#include "race_view/hud/RaceData_Player.h"
#include "race_view/hud/RaceData_Time.h"
#include "tests/race_view/hud/HudFixture.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

using hud_test::HudTest;
using F = RaceInputFeedbackData;

namespace {
// Real time since the last frame, which keeps running in the tests that set the time scale to
// zero.
float Dt() { return engine::Time::unscaledDeltaTime(); }
}  // namespace

// The list to load depends on the switches and the game mode, while the list to unload takes no
// mode. The last row shows the difference: a normal race loads just the HUD's bundle, yet still
// names the tutorial bundle for unloading. With the HUD switched off both lists are empty,
// whatever the other switch says.
TEST_F(HudTest, BundleListsFollowTheSwitchGameModeAndTutorialElements) {
    struct Case {
        bool hud, elements;
        std::string mode;
        RaceManager_Section::BundleList load;
        std::vector<std::string> unload;
    } cases[] = {
        {false, true, "Tutorial", {}, {}},
        {true, false, "Tutorial", {{"race-hud", true}}, {"race-hud"}},
        {true, true, "Tutorial", {{"race-hud", true}, {"tutorial_element", true}}, {"race-hud", "tutorial_element"}},
        {true, true, "Race", {{"race-hud", true}}, {"race-hud", "tutorial_element"}},
    };
    for (const Case& c : cases) {
        F::gameRaceHud = c.hud;
        IRaceHud_Manager::tutorial_ShowElements = c.elements;
        RaceHud_Manager m;
        EXPECT_EQ(m.Return_AssetBundles(c.mode, true), c.load) << c.mode << c.hud << c.elements;
        EXPECT_EQ(m.Return_AssetBundles_Unload(), c.unload) << c.mode << c.hud << c.elements;
    }
    // The switch is static, so it goes back to off for the tests that follow.
    IRaceHud_Manager::tutorial_ShowElements = false;
}

// A bundle must outlive the scene built from it. While the HUD's scene is loaded its bundle is
// left out of the unload list, and once the scene goes the bundle is released by the scene's
// unloading and not by a race.
TEST_F(HudTest, TheHudsBundlesStayWhileTheirScenesAreLoadedAndGoWithThem) {
    IRaceHud_Manager::tutorial_ShowElements = true;
    // Bare records stand in for loaded bundles, which is enough for the release code to find them
    // by name.
    for (const char* name : {RaceHud_Manager::ASSET_BUNDLE_NAME, RaceHud_Manager::TUTORIAL_BUNDLE_NAME}) {
        auto record = std::make_unique<AssetBundles_Reference>();
        record->assetBundleName = name;
        AssetBundles_System::references.push_back(std::move(record));
    }
    Build();
    HudBundles::ReleaseWithScenes();
    HudBundles::ReleaseWithScenes();  // connected once
    // A second manager plays the next race, which asks what to unload while the first race's HUD
    // is still in place.
    RaceHud_Manager next;
    EXPECT_EQ(next.Return_AssetBundles_Unload(), std::vector<std::string>{"tutorial_element"})
        << "the kept HUD's bundle is not dropped by the next race";
    manager->Deactivate();
    manager.reset();
    int events = 0;
    // The comparison adds 1 for the HUD's bundle and 0 for another name, so events about other
    // bundles do not disturb the count.
    engine::Delegate<void(const std::string&)> count([&](const std::string& n) { events += n == "race-hud"; });
    AssetBundles_System::action.Add(count);
    auto unload = SceneLoader_System::UnloadScene(RaceHud_Manager::SCENE_NAME);
    engine::Engine::RunUntilComplete(unload, 10);
    // Two more frames let a late second release show up in the count before the handler is
    // removed.
    engine::Engine::RunFrames(2);
    AssetBundles_System::action.Remove(count);
    EXPECT_EQ(events, 1) << "released once, with its scene";
    EXPECT_FALSE(AssetBundles_System::Return_Reference(RaceHud_Manager::ASSET_BUNDLE_NAME));
    EXPECT_TRUE(AssetBundles_System::Return_Reference(RaceHud_Manager::TUTORIAL_BUNDLE_NAME))
        << "the crash tutorial's bundle goes with its own scene";
    EXPECT_EQ(next.Return_AssetBundles_Unload(), (std::vector<std::string>{"race-hud", "tutorial_element"}));
    // The records are in a static list and are cleared by hand, since the tutorial one is still
    // there at this point.
    AssetBundles_System::references.clear();
    IRaceHud_Manager::tutorial_ShowElements = false;
}

// An empty optional means that there is no HUD to ask yet, which callers must be able to tell from
// false, a button that is there but not pressed.
TEST_F(HudTest, ButtonQueriesHaveNoValueBeforeInitializeAndFollowTheButtonsAfter) {
    RaceHud_Manager idle;
    EXPECT_FALSE(idle.Return_PlayerPressLeftSteerButton().has_value());
    EXPECT_FALSE(idle.Return_PlayerPressRightNitroButton().has_value());
    Build();
    manager->OnRaceStart();
    Canvas_Input* input = refs->input.get();
    // Each row pairs a button with the manager's member function that reports it, so a query wired
    // to the wrong button fails on its own row.
    struct Case {
        CustomButton_Controller* button;
        std::optional<bool> (RaceHud_Manager::*query)();
    } cases[] = {
        {input->leftUiButton.get(), &RaceHud_Manager::Return_PlayerPressLeftSteerButton},
        {input->rightUiButton.get(), &RaceHud_Manager::Return_PlayerPressRightSteerButton},
        {input->rightNitroButton.get(), &RaceHud_Manager::Return_PlayerPressRightNitroButton},
        {input->leftNitroButton.get(), &RaceHud_Manager::Return_PlayerPressLeftNitroButton},
    };
    manager->Set_UserIndex(0, "NitroKey", "SkillB", "Nitro", "Shield");
    for (const Case& c : cases) {
        ASSERT_NE(c.button, nullptr);
        EXPECT_EQ(((*manager).*c.query)(), std::optional<bool>(false));
        // The position is worked out again for each button from its laid-out rectangle, so the
        // test does not depend on the layout's numbers.
        const engine::Vector2 at = CentreOf(c.button->gameObject());
        Touch(at, true);
        EXPECT_EQ(((*manager).*c.query)(), std::optional<bool>(true)) << c.button->gameObject()->name();
        Touch(at, false);
        EXPECT_EQ(((*manager).*c.query)(), std::optional<bool>(false));
    }
}

// The HUD outlives the manager, so the old manager has to take its handlers off the kept buttons
// when it is deactivated. If it did not, one press after a restart would reach two sets of
// handlers.
TEST_F(HudTest, ASecondRaceReusesTheHudAndOnePausePressGivesOnePauseEvent) {
    Build();
    RaceHud_References* first = refs;
    manager->Deactivate();
    Build();  // the restarted race: the kept HUD, a new manager
    EXPECT_EQ(refs, first);
    int pauses = 0, resumes = 0;
    engine::Delegate<void()> onPause([&] { ++pauses; }), onResume([&] { ++resumes; });
    manager->onButtonCall_PauseAction.Add(onPause);
    manager->onButtonCall_ResumeAction.Add(onResume);
    manager->OnRaceStart();
    const engine::Vector2 at = CentreOf(refs->input->pauseButton->gameObject());
    pointer->Set(0, at, true);
    Frame();
    // The press is picked up during the frame, and the manager passes it on at its early step, so
    // both are needed before the count is read.
    manager->EarlyStep();
    EXPECT_EQ(pauses, 1) << "one handler per event after a restart";
    pointer->Set(0, at, false);
    Frame();
    // The event is raised directly on the panel, which tests the link from panel to manager
    // without waiting for the slide.
    refs->canvasPause->onButtonCall_ResumeAction.Invoke();
    EXPECT_EQ(resumes, 1);
}

TEST_F(HudTest, PauseIsIgnoredBeforeTheStartAndTheCameraButtonRaisesOneChangePerPress) {
    Build();
    int pauses = 0, cameras = 0;
    engine::Delegate<void()> onPause([&] { ++pauses; }), onCamera([&] { ++cameras; });
    manager->onButtonCall_PauseAction.Add(onPause);
    manager->onButtonCall_ChangePositionAction.Add(onCamera);
    // The input canvas is switched on by hand, so that a press before the start is turned down by
    // the manager and not merely lost on a hidden canvas.
    refs->input->canvasController->Define_CanvasState(true);
    const engine::Vector2 pause = CentreOf(refs->input->pauseButton->gameObject());
    Touch(pause, true);
    manager->EarlyStep();
    EXPECT_EQ(pauses, 0) << "before the start";
    Touch(pause, false);
    manager->OnRaceStart();
    const engine::Vector2 camera = CentreOf(refs->input->changeCameraPositionButton->gameObject());
    for (int press = 0; press < 2; ++press) {
        // Each press is held for five frames. Two presses make ten frames with the button down,
        // but just two changes, so the event follows the press and not the held state.
        for (int held = 0; held < 5; ++held) {
            Touch(camera, true);
            manager->EarlyStep();
        }
        Touch(camera, false);
        manager->EarlyStep();
    }
    EXPECT_EQ(cameras, 2);
}

// The level picks the sprite and the coloured name, and the number says how many images are shown.
// Level 0 with 2 stars enables images 0 and 1 in silver. Level 3 has no sprite and no coloured
// name, though its four images are still enabled.
TEST_F(HudTest, StarsFollowTheFirstStarLevel) {
    struct Case {
        int level, stars;
        std::string sprite;
        int variant;  // the coloured name shown, -1 none
    } cases[] = {{0, 2, "StarSilver", 0}, {1, 3, "StarGold", 1}, {2, 5, "StarEvo", 2}, {3, 4, "", -1}};
    for (const Case& c : cases) {
        auto data = Data();
        // Index 0 is the player's car in the fixture's data, and its level is the one the intro
        // shows.
        data.starsLevel[0] = c.level;
        data.starsNumber[0] = c.stars;
        Build(data);
        Canvas_CinematicStart* intro = refs->canvasCinematicStart.get();
        for (size_t i = 0; i < intro->starImages.size(); ++i) {
            EXPECT_EQ(intro->starImages[i]->SpriteName(), c.sprite);
            EXPECT_EQ(intro->starImages[i]->Image()->enabled(), static_cast<int>(i) < c.stars) << c.level << " " << i;
        }
        const Text_Controller* variants[] = {intro->startCarTextSilver.get(), intro->startCarTextGold.get(),
                                             intro->startCarTextEvo.get()};
        for (int v = 0; v < 3; ++v) EXPECT_EQ(variants[v]->text->enabled(), v == c.variant) << c.level;
        manager->Deactivate();
    }
}

// The health bar fills 0.3 of its image at most. With 2400 of 3000 the share is 0.8, so the fill
// is 0.8 * 0.3 = 0.24, where whole-number division would give 0. The line image takes the rest, 1
// - 0.3 = 0.7. A maximum of 0 must give empty bars and a full line, not a division by zero.
TEST_F(HudTest, HealthTextAndBarsUseFloatDivisionAndTheDamageFadesOverThreeQuarters) {
    Build();
    RaceData_Player* p = refs->raceData->Return_Player();
    struct Case {
        int current, max;
        std::string text;
        float background, health, line;
    } cases[] = {{2400, 3000, "2400/3000", 0.3f, 0.24f, 0.7f}, {3000, 3000, "3000/3000", 0.3f, 0.3f, 0.7f},
                 {0, 0, "0/0", 0, 0, 1}};
    for (const Case& c : cases) {
        p->Set_PlayerHealth(c.current, c.max);
        EXPECT_EQ(p->healthText->text(), c.text);
        EXPECT_NEAR(p->healthBackgroundImage->fillAmount(), c.background, 1e-5f);
        EXPECT_NEAR(p->healthImage->fillAmount(), c.health, 1e-5f);
        EXPECT_NEAR(p->healthBackgroundLineImage->fillAmount(), c.line, 1e-5f);
        EXPECT_FALSE(std::isnan(p->healthImage->fillAmount()));
    }
    // Set again after the zero case, so that the fade runs down from a known health.
    p->Set_PlayerHealth(2400, 3000);
    float elapsed = 0;
    // The time limit ends the loop if the fade never finishes, and the check after it then fails
    // instead of the test hanging.
    while (p->fadeDamage && elapsed < 2) {
        Frame();
        elapsed += engine::Time::deltaTime();
        p->Step_FadeHealthFeedback();
        if (p->fadeDamage) {
            // The alpha falls evenly from 1, so half way, at 0.375 s, it is 0.5.
            EXPECT_NEAR(p->healthDamageImage->color.a, 1 - elapsed / 0.75f, 1e-4f);
        }
    }
    // The fade ends on a whole frame, so it may run over by up to one frame's length.
    EXPECT_NEAR(elapsed, 0.75f, 1.0f / 60 + 1e-4f);
    EXPECT_FLOAT_EQ(p->healthDamageImage->fillAmount(), 0.24f);
}

// The time is split into padded parts: 65.04 s is 1 minute, 5 seconds and 40 milliseconds, shown
// as 01, 05 and 040. The texts are written on every second call, and the flag from the last call
// decides which.
TEST_F(HudTest, TimerTextsAndEveryOtherCall) {
    Build();
    RaceData_Time* t = refs->raceData->Return_Time();
    struct Case {
        float time;
        std::string minutes, seconds, milliseconds;
    } cases[] = {{65.04f, "01", "05", "040"}, {9.25f, "00", "09", "250"}, {600.5f, "10", "00", "500"}};
    for (const Case& c : cases) {
        // Clearing the flag makes the next call one that writes, whatever the case before left
        // behind.
        t->wasUpdateLastFrame = false;
        t->UpdateTimerText(c.time);
        EXPECT_EQ(t->timerTextData.minuteText->text(), c.minutes) << c.time;
        EXPECT_EQ(t->timerTextData.secondsText->text(), c.seconds) << c.time;
        EXPECT_EQ(t->timerTextData.milisecondsText->text(), c.milliseconds) << c.time;
        // A marker text shows whether the next call writes, which an unchanged number could not.
        t->timerTextData.milisecondsText->SetText("untouched");
        t->UpdateTimerText(c.time + 1);
        EXPECT_EQ(t->timerTextData.milisecondsText->text(), "untouched") << "the next call writes nothing";
    }
}

// An increase first plays an effect that flies to the bar, and the bar must not move before it
// lands. A value that arrives meanwhile is kept as the target: the bar stays at 0.2, then climbs
// to 0.5 at one unit a second, which takes about 0.3 s.
TEST_F(HudTest, AQueuedNitroIncreaseWaitsForItsEffectThenMovesOneUnitPerRealSecond) {
    Build();
    RaceData_Player* p = refs->raceData->Return_Player();
    p->On_Initialize_Nitro(1, 1, 0, false, 2);
    p->OnNitroChange(0.2f);
    p->OnNitroIncrease(0.6f, false);
    p->OnNitroChange(0.5f);  // queued: only the last survives
    EXPECT_TRUE(p->waiting);
    EXPECT_FLOAT_EQ(p->nitroCurrentValueSlider->fillAmount(), 0.2f);
    // With the time scale at zero, a step that used scaled time would never move, so passing shows
    // that both the effect and the bar run on real time.
    engine::Time::SetTimeScale(0);
    bool moved = false;
    for (int frame = 0; frame < 120 && !p->lerp; ++frame) {
        Frame();  // the increase effect flies on real time and reports its arrival
        p->Step();
    }
    ASSERT_TRUE(p->lerp) << "the effect's completion starts the bar";
    // The start is read only once the bar has begun to move, so the frames spent waiting for the
    // effect do not count in the expected slope.
    const float start = p->nitroCurrentValueSlider->fillAmount();
    float elapsed = 0;
    while (p->lerp && elapsed < 2) {
        Frame();
        // Time is added before the step, so that the expected value covers the same frames as the
        // bar. After 0.1 s it should stand 0.1 above the start.
        elapsed += Dt();
        p->Step();
        moved = true;
        if (p->lerp) {
            EXPECT_NEAR(p->nitroCurrentValueSlider->fillAmount(), start + elapsed, 1e-4f);
        }
    }
    EXPECT_TRUE(moved);
    // The last step must land exactly on the target and not run past it.
    EXPECT_FLOAT_EQ(p->nitroCurrentValueSlider->fillAmount(), 0.5f);
    EXPECT_FALSE(p->waiting);
    engine::Time::SetTimeScale(1);
}

// The last argument of the nitro set-up is the number of boosts an ad would give, here 3. With
// boosts left the count is shown, with none the offer +3 appears and its group becomes visible,
// and while the nitro burns both are hidden.
TEST_F(HudTest, BoostsTextShowsTheCountThePlusOfAdBoostsOrNothingWhileNitroBurns) {
    Build();
    RaceData_Player* p = refs->raceData->Return_Player();
    p->On_Initialize_Nitro(1, 1, 0, false, 3);
    struct Case {
        int boosts;
        bool active;
        std::string text;
        float ads;
    } cases[] = {{2, false, "2", 0}, {0, false, "+3", 1}, {0, true, "", 0}};
    for (const Case& c : cases) {
        // The active state goes in first, because the text written for the boosts depends on it.
        p->OnNitroActivated(c.active);
        p->OnNitroBoosts(c.boosts);
        EXPECT_EQ(p->nitroBoostsText->text(), c.text) << c.boosts << c.active;
        EXPECT_FLOAT_EQ(p->adsCanvasGroup->alpha, c.ads);
    }
}

// A new card goes in at the top and pushes the older ones down by its height and the spacing. With
// a height of 60 and a spacing of 10, the first card would go from -30 to -100.
TEST_F(HudTest, KillFeedPushesOlderCardsDownAndListsEachCardOnce) {
    Build();
    RaceData_Notification* feed = refs->raceData->raceData_Notification.get();
    manager->OnCarDestroy(true, "car0", true, false, "car3", false);
    Content_Notification* first = feed->activeNotifications.back();
    const float top = first->rectTransform->anchoredPosition.y;
    EXPECT_FLOAT_EQ(top, -first->Height() / 2);
    auto* kill = dynamic_cast<Content_Notification_Kill*>(first);
    EXPECT_TRUE(kill->leftCrown->enabled()) << "the player's kill: crown on the left";
    EXPECT_FALSE(kill->rightCrown->enabled());
    manager->OnCarDestroy(false, "car2", false, false, "car5", false);
    EXPECT_FLOAT_EQ(first->rectTransform->anchoredPosition.y, top - first->Height() - feed->spacing);
    // Two more kills than there are cards force the feed to take back cards still on screen. A
    // card taken back must leave its old place in the active list, or the list would grow longer
    // than the pool.
    for (size_t i = 0; i < feed->notifications.size() + 2; ++i)
        manager->OnCarDestroy(false, "car2", false, false, "car5", false);
    EXPECT_EQ(feed->activeNotifications.size(), feed->notifications.size()) << "a reused card is listed once";
    // Every card ends after its 5.5 s on screen, the same at any frame rate.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        Frame();
        feed->Step();
    }
    EXPECT_TRUE(feed->activeNotifications.empty());
}

// On a mirrored track left and right change places, so the same side value of 1 must put the
// indicator at -50 instead of 50.
TEST_F(HudTest, ApproachIndicatorSideFlipsOnAMirroredTrack) {
    for (bool mirror : {false, true}) {
        auto data = Data();
        data.mirror = mirror;
        Build(data);
        RaceData_ApproachIndicator* a = refs->raceData->approachIndicator.get();
        a->OnCarApproach(1, "red");
        EXPECT_FLOAT_EQ(a->indicatorRectTransform->anchoredPosition.x, mirror ? -50 : 50);
        manager->Deactivate();
    }
}

// With automatic braking the steering buttons are wide and sit in opposite corners. Without it
// they are both anchored on the left to leave room for the brake. The right one then has a pivot
// of -1, which shifts it by its own width: at 200 wide it spans 200 to 400, just beside the left
// one.
TEST_F(HudTest, SteeringLayoutsFollowTheAutomaticBrakeAndTiltHidesSteeringOnlyWithAnAccelerometer) {
    Build();
    Canvas_Input* input = refs->input.get();
    struct Case {
        bool automaticBrake;
        engine::Vector2 leftSize, leftPos, rightAnchor, rightPivot, rightPos;
    } cases[] = {{true, {400, 250}, {50, 25}, {1, 0}, {1, 0}, {-50, 25}},
                 {false, {200, 250}, {0, 25}, {0, 0}, {-1, 0}, {0, 25}}};
    for (const Case& c : cases) {
        F::automaticBrake = c.automaticBrake;
        manager->OnAutomaticMode();
        EXPECT_EQ(input->leftUiRectTransform->sizeDelta, c.leftSize);
        EXPECT_EQ(input->leftUiRectTransform->anchoredPosition, c.leftPos);
        EXPECT_EQ(input->rightUiRectTransform->anchorMin, c.rightAnchor);
        EXPECT_EQ(input->rightUiRectTransform->pivot, c.rightPivot);
        EXPECT_EQ(input->rightUiRectTransform->anchoredPosition, c.rightPos);
        EXPECT_FLOAT_EQ(input->brakeButtonsGroup->canvasGroup->alpha, c.automaticBrake ? 0 : 1);
    }
    F::automaticBrake = true;
    // Mode 1 steers by tilting, but the buttons may go only if the device can measure tilt.
    // Without an accelerometer the player would have no way to steer, so they stay.
    F::gameplayInputMode = 1;
    for (bool accelerometer : {false, true}) {
        keys->SetAccelerometer(accelerometer);
        Frame();  // the device is read at the frame's input step
        Canvas_Input::UpdateSteeringUI();
        EXPECT_FLOAT_EQ(input->steeringButtonsGroup->canvasGroup->alpha, accelerometer ? 0 : 1);
    }
    // The mode is a static setting that other tests read, so it is put back.
    F::gameplayInputMode = 0;
}

// A resume asked for during the slide-in waits for it to end at 0.35 s. The panel then slides out,
// and the event follows 0.45 s later, about 0.8 s after the pause began. The time scale stays at
// zero throughout, so these waits must use real time.
TEST_F(HudTest, ThePauseResumeComesNearlyHalfASecondAfterTheSlideOutAtTimeScaleZero) {
    Build();
    int resumes = 0;
    float resumedAt = -1, clock = 0;
    // The handler notes the clock at the moment of the event, and the loop advances that clock
    // before each step, so the noted time includes the current frame.
    engine::Delegate<void()> onResume([&] { ++resumes, resumedAt = clock; });
    manager->onButtonCall_ResumeAction.Add(onResume);
    engine::Time::SetTimeScale(0);
    manager->OnPause(true);
    refs->canvasPause->Call_Resume();  // at once: the slide-in finishes first
    float slideOutStart = -1;
    for (int frame = 0; frame < 120 && !resumes; ++frame) {
        Frame();
        clock += Dt();
        // The panel's state is read on both sides of the step to catch the one frame in which it
        // turns from showing to hiding.
        const bool wasShowing = refs->canvasPause->show;
        manager->Pause_Step();
        if (wasShowing && !refs->canvasPause->show) slideOutStart = clock;
    }
    ASSERT_EQ(resumes, 1);
    EXPECT_NEAR(slideOutStart, 0.35f, 1.0f / 60 + 1e-4f);
    EXPECT_NEAR(resumedAt - slideOutStart, 0.45f, 1.0f / 60 + 1e-4f);
    engine::Time::SetTimeScale(1);
}

// The arguments are the full countdown and the time left, so the time passed is their difference.
// At 0.9 s no mark has been reached. The jump to 2.6 s crosses all five marks in a single call,
// and a long frame must not skip any of them.
TEST_F(HudTest, OneIntroStepAcrossSeveralMarksShowsTheirTransitionsInOrder) {
    Build();
    Canvas_CinematicStart* intro = refs->canvasCinematicStart.get();
    ASSERT_EQ(intro->dataFades.size(), 5u);
    manager->StepRaceCountdownTimer(5.35f, 5.35f - 0.9f);
    for (auto& fade : intro->dataFades) EXPECT_FALSE(fade->showing);
    manager->StepRaceCountdownTimer(5.35f, 5.35f - 2.6f);
    for (auto& fade : intro->dataFades) EXPECT_TRUE(fade->showing);
    const float old = intro->oldTime;
    // Calling again with the same time left must not cross a mark twice or move the stored time.
    manager->StepRaceCountdownTimer(5.35f, 5.35f - 2.6f);
    EXPECT_EQ(intro->oldTime, old) << "the same time left changes nothing";
    // With no time left the countdown is over, and each of the five fades must be on its way out.
    manager->StepRaceCountdownTimer(5.35f, 0);
    for (auto& fade : intro->dataFades) EXPECT_TRUE(fade->hiding);
}

// The bars start outside the screen and slide in by their own height. Half of the 720-unit screen
// is 360, so the upper bar goes from 360 plus its height to 360, and the lower one ends at -360.
TEST_F(HudTest, LetterboxBarsSlideInAQuarterSecondOfRealTime) {
    Build();
    Canvas_CinematicBar* bars = refs->canvasCinematicBar.get();
    const float h = bars->canvasRect->size().y / 2;
    const float bar = bars->upperFade->size().y;
    EXPECT_FLOAT_EQ(bars->upperFade->anchoredPosition.y, h + bar) << "placed just outside the screen";
    engine::Time::SetTimeScale(0);
    float clock = 0;
    // The bars switch themselves off when they arrive, which ends the loop. The limit of one
    // second covers the case where they do not.
    while (bars->isEnabled && clock < 1) {
        Frame();
        clock += Dt();
        manager->Step();
    }
    EXPECT_NEAR(clock, 0.25f, 1.0f / 60 + 1e-4f);
    EXPECT_FLOAT_EQ(h, 360) << "the HUD is a 720-unit-high screen";
    EXPECT_FLOAT_EQ(bars->upperFade->anchoredPosition.y, h);
    EXPECT_FLOAT_EQ(bars->lowerFade->anchoredPosition.y, -h);
    bars->OnActivate();
    bars->OnActivate();
    int steps = 0;
    engine::Delegate<void()> count([&] { ++steps; });
    RaceHud_Manager::stepAction.Add(count);
    manager->Step();
    RaceHud_Manager::stepAction.Remove(count);
    EXPECT_EQ(steps, 1);
    engine::Time::SetTimeScale(1);
}

// A tutorial phase passes through the manager to the input layout and the tutorial panel, and its
// end comes back through the delegate given at the start. The tests below run phases 0, 1 and 2 in
// turn on one HUD, so each starts from what the one before left.
TEST_F(HudTest, TutorialPhasesReachTheirPanelsAndTheInputModeComesBeforeTheEnd) {
    auto data = Data();
    data.gameMode = "Tutorial";
    data.ftueEnabled = true;
    // Build would initialise the manager at once, so the HUD is made separately and the game mode
    // calls can come before Initialize.
    BuildHud();
    manager = std::make_unique<RaceHud_Manager>();
    // The game mode initialises before the HUD: its set-up runs at the end of `Initialize`.
    manager->OnInitializeGameMode("Tutorial");
    manager->OnInitializeTutorial();
    manager->Initialize(data);
    refs->Activate();
    Canvas_Tutorial* tutorial = refs->canvasTutorial.get();
    Canvas_Input* input = refs->input.get();
    EXPECT_FLOAT_EQ(input->skillButtonsGroup->canvasGroup->alpha, 0) << "the tutorial set-up hides the skills";
    std::vector<std::string> order;
    engine::Delegate<void(int, bool)> onMode([&](int mode, bool automatic) {
        order.push_back("mode " + std::to_string(mode) + (automatic ? " auto" : ""));
    });
    manager->onButtonCall_ChangeInputMode.Add(onMode);
    // Both handlers write to the same list, so it shows the order between them. The input mode
    // must be known before the phase ends, because whatever follows the end may already depend on
    // it.
    manager->OnStartTutorialPhase(0, engine::Delegate<void()>([&] { order.push_back("end"); }));
    EXPECT_EQ(input->tutorialPhase, 0);
    EXPECT_FLOAT_EQ(input->steeringButtonsGroup->canvasGroup->alpha, 0) << "phase 0 hides the steering";
    EXPECT_FLOAT_EQ(tutorial->phaseGroups[0]->canvasGroup->alpha, 1);
    tutorial->Call_PressB();
    EXPECT_EQ(order, (std::vector<std::string>{"mode 1 auto", "end"}));
    EXPECT_EQ(input->tutorialPhase, 99);
    EXPECT_FLOAT_EQ(tutorial->phaseGroups[0]->canvasGroup->alpha, 0);
    // A second end must not run the delegate again, or the list would grow past its two entries.
    tutorial->EndPhase();  // no phase running: nothing more happens
    EXPECT_EQ(order.size(), 2u);

    int crashConfirms = 0;
    engine::Delegate<void()> onCrash([&] { ++crashConfirms; });
    manager->onTutorialCrashElementAction.Add(onCrash);
    // The delegate calls back into the manager while the phase is still ending, and that call
    // raises the crash confirmation. The count of one shows that the round trip happens once and
    // does not loop.
    manager->OnStartTutorialPhase(1, engine::Delegate<void()>([&] { manager->OnEndTutorialPhase(1); }));
    EXPECT_FLOAT_EQ(tutorial->phaseGroups[1]->canvasGroup->alpha, 1);
    tutorial->EndPhase();
    EXPECT_EQ(crashConfirms, 1);

    bool nitroEnded = false;
    // With the nitro already burning its button is disabled, so the press that phase 2 waits for
    // cannot come. The phase has to notice this at a step and end by itself, or the tutorial would
    // be stuck.
    input->rightNitroButton->Set_EnabledState(false);  // the nitro already burns
    manager->OnStartTutorialPhase(2, engine::Delegate<void()>([&] { nitroEnded = true; }));
    // The skills hidden by the tutorial set-up come back with this phase, together with the nitro
    // bar they fill.
    EXPECT_FLOAT_EQ(input->skillButtonsGroup->canvasGroup->alpha, 1);
    EXPECT_FLOAT_EQ(refs->raceData->Return_Player()->nitroCanvasGroup->alpha, 1);
    manager->Step();
    EXPECT_TRUE(nitroEnded) << "phase 2 ends at the next race step";
}
