// The game in its window (SDL's off-screen driver), driven through SDL's own event queue as a player's
// keyboard, mouse and fingers would drive it: mouse clicks on the splash's prompt and the main menu's race
// button start the race; in it the keys press the HUD's controls, Escape pauses and resumes through the
// pause panel, a finger on the brake button brakes.
#include <SDL.h>
#include <gtest/gtest.h>

#include "apps/zorvanti/Autoplay.h"
#include "apps/zorvanti/ControlSpot.h"
#include "apps/zorvanti/ScreenName.h"
#include "apps/zorvanti/Game.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "meta/menus/MenuBase.h"
#include "meta/menus/MenuBase_Manager.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/inputs/InputController_Player.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/SpawnCars.h"
#include "race_view/hud/Canvas_Input.h"
#include "race_view/hud/Canvas_Pause.h"
#include "race_view/hud/RaceHud_References.h"
#include "tests/support/WindowGame.h"
#include "toolkit/ui_utils/CanvasController.h"

namespace {
using F = RaceInputFeedbackData;

class WindowRace : public testing_support::WindowGameTest {
protected:
    WindowRace() : WindowGameTest("zorvanti-window") {}
    void TearDown() override {
        F::inputAutoAi = false;
        F::automaticBrake = true;
        if (RaceManager::instance) {
            RaceManager::instance->Deactivate(true);
            game->Frame();
        }
        WindowGameTest::TearDown();
    }

    // The first race of the main road, started with the mouse as a player starts it: a click on the splash's
    // prompt, then on the main menu's race button; run past its countdown.
    void StartRaceAndWaitForTheStart() {
        engine::GameObject* race = nullptr;
        ASSERT_NO_FATAL_FAILURE(ReachTheMainMenu({"racebutton"}, race));
        Frames(60);  // the menu's entrance
        ASSERT_NO_FATAL_FAILURE(Click(race));
        ASSERT_TRUE(Frames([] { return RaceManager::instance && RaceManager::instance->activated; }, 20000))
            << "the race did not load";
        ASSERT_NE(Hud(), nullptr) << "the race has no HUD";
        ASSERT_TRUE(Frames([this] { return Hud()->input && Hud()->input->raceStart; }, 2000)) << "no race start";
        ASSERT_NE(InputController_Player::instance, nullptr);
    }
    static RaceHud_References* Hud() { return RaceHud_References::Return_Instance(); }
    static RaceGameplayCar_Controller* Player() {
        for (auto& hub : SpawnCars::allCars)
            if (hub && hub->gameplayCar && hub->gameplayCar->Return_IsPlayer()) return hub->gameplayCar.get();
        return nullptr;
    }
    static void Key(engine::KeyCode key, bool down) { ASSERT_TRUE(engine::SdlInputSource::InjectKey(key, down)); }
    // SDL's touch events carry positions as shares of the window, from its upper-left corner.
    static void Finger(SDL_EventType type, engine::Vector2 at) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = 7;
        e.tfinger.x = at.x / engine::Screen::width();
        e.tfinger.y = 1 - at.y / engine::Screen::height();
        e.tfinger.pressure = 1;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
};

TEST_F(WindowRace, TheArrowKeysSteerThroughTheHudsButtonsAndSpaceFiresNitro) {
    ASSERT_NO_FATAL_FAILURE(StartRaceAndWaitForTheStart());
    F::inputAutoAi = false;
    InputController_Player* input = InputController_Player::instance;
    struct Case {
        engine::KeyCode key;
        int sign;
    };
    for (const Case& c : {Case{engine::KeyCode::LeftArrow, -1}, Case{engine::KeyCode::RightArrow, 1}}) {
        SCOPED_TRACE(c.sign < 0 ? "left" : "right");
        Key(c.key, true);
        Frames(5);
        EXPECT_EQ(input->uiButtons_PressingLeftMovement, c.sign < 0) << "not through the HUD's steering button";
        EXPECT_EQ(input->uiButtons_PressingRightMovement, c.sign > 0);
        EXPECT_EQ(input->Return_Steering() > 0 ? 1 : input->Return_Steering() < 0 ? -1 : 0, c.sign);
        Key(c.key, false);
        Frames(3);
        EXPECT_FALSE(input->uiButtons_PressingLeftMovement || input->uiButtons_PressingRightMovement);
    }
    // Nitro, once the bar allows one.
    RaceGameplayCar_Controller* player = Player();
    ASSERT_NE(player, nullptr);
    auto* nitro = dynamic_cast<CarSkill_Active_Nitro*>(player->skillActiveA.get());
    ASSERT_NE(nitro, nullptr);
    CarSkill_Active_Nitro::nitroBoosts = 1;
    nitro->currentNitro = nitro->current_nitroTotalValue;
    Hud()->input->OnNitroGained();
    Frames(2);
    Key(engine::KeyCode::Space, true);
    // (The race also reads Space as its own skill key, so whichever comes first fires it.)
    bool fired = false;
    for (int frame = 0; frame < 10; ++frame) {
        game->Frame();
        fired = fired || nitro->Return_NitroState();
    }
    EXPECT_TRUE(fired) << "Space did not fire the nitro";
    Key(engine::KeyCode::Space, false);
}

TEST_F(WindowRace, EscapePausesWithThePanelDrawnAndASecondEscapeResumesAfterTheSlideOut) {
    ASSERT_NO_FATAL_FAILURE(StartRaceAndWaitForTheStart());
    Key(engine::KeyCode::Escape, true);
    Key(engine::KeyCode::Escape, false);
    ASSERT_TRUE(Frames([] { return RaceManager::instance->isPaused; }, 30)) << "Escape did not pause";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Canvas_Pause* pause = Hud()->canvasPause.get();
    ASSERT_NE(pause, nullptr);
    Frames(30);
    ASSERT_TRUE(pause->canvasController);
    EXPECT_TRUE(pause->canvasController->canvas && pause->canvasController->canvas->enabled()) << "no pause panel";
    EXPECT_TRUE(control_spot::Centre(pause->resumeButton.get())) << "the panel's resume button is not shown";
    Key(engine::KeyCode::Escape, true);
    Key(engine::KeyCode::Escape, false);
    // The panel slides out first (its 0.45 s on the unscaled clock): the race goes on only after it.
    const float asked = engine::Time::unscaledTime();
    ASSERT_TRUE(Frames([] { return !RaceManager::instance->isPaused; }, 600)) << "the second Escape did not resume";
    EXPECT_GE(engine::Time::unscaledTime() - asked, Canvas_Pause::HIDE_DURATION + 0.1f) << "resumed before the slide-out";
    EXPECT_GT(engine::Time::timeScale(), 0.0f);
}

TEST_F(WindowRace, AFingerOnTheBrakeButtonBrakes) {
    ASSERT_NO_FATAL_FAILURE(StartRaceAndWaitForTheStart());
    // The player's settings: automatic driving and automatic brake off, which shows the brake buttons.
    F::inputAutoAi = false;
    F::automaticBrake = false;
    Canvas_Input::UpdateSteeringUI();
    Canvas_Input* in = Hud()->input.get();
    Frames(2);
    std::optional<engine::Vector2> brake = control_spot::Centre(in->rightBrakeButton.get());
    if (!brake) brake = control_spot::Centre(in->leftBrakeButton.get());
    ASSERT_TRUE(brake) << "no brake button on the screen";
    // The manual brake acts only above its minimum speed: the car is sent on that fast first.
    RaceGameplayCar_Controller* player = Player();
    ASSERT_TRUE(player && player->rigid);
    player->rigid->SetVelocity(player->transform()->forward() * ((InputController_Player::MANUAL_BRAKE_MIN_SPEED + 40) / 3.6f));
    Finger(SDL_FINGERDOWN, *brake);
    InputController_Player* input = InputController_Player::instance;

    bool braked = false;
    EXPECT_TRUE(Frames([&] {
        braked = braked || input->inputs.brakeInput > 0;
        return input->uiButtons_PressingLeftBrake || input->uiButtons_PressingRightBrake;
    }, 10)) << "the finger did not press the brake button";
    Frames([&] { return braked = braked || input->inputs.brakeInput > 0; }, 10);
    EXPECT_TRUE(braked) << "the brake button was pressed but the car did not brake";
    Finger(SDL_FINGERUP, *brake);
    EXPECT_TRUE(Frames([&] { return !input->uiButtons_PressingLeftBrake && !input->uiButtons_PressingRightBrake; }, 10));
}

}  // namespace
