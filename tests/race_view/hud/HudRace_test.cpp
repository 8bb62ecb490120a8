// A headless race on the built content with the HUD on: the HUD comes from the bundle "race-hud", its
// position and timer texts follow the race on every frame, and touches on its brake and nitro buttons
// drive the player's car through the race's inputs.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/inputs/InputController_Player.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/SpawnCars.h"
#include "race_view/hud/Canvas_Input.h"
#include "race_view/hud/Canvas_RaceData.h"
#include "race_view/hud/RaceData_Time.h"
#include "race_view/hud/RaceData_TopRight.h"
#include "race_view/hud/RaceHud_References.h"
#include "tests/support/ContentRace.h"
#include "tests/support/ScriptedPointer.h"

namespace {
using F = RaceInputFeedbackData;

class HudRace : public testing_support::ContentRaceTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
        StartRaceContent(false);
        engine::ui::Display::SetSize(1280, 720);
        engine::ui::Display::SetSafeArea({});
        pointer = testing_support::AddScriptedPointer(true);
        F::gameRaceHud = true;
        F::automaticBrake = false;
    }
    void TearDown() override {
        EndRace();
        F::gameRaceHud = false;
        F::automaticBrake = true;
        ClearRaceContent();
        content.reset();
        engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    static RaceInitializeData CitySetup() { return RaceSetup("city", 5); }
    static engine::Vector2 CentreOf(engine::Component* c) {
        engine::ui::Canvas::ForceUpdateCanvases();
        engine::Vector3 k[4];
        c->gameObject()->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(k);
        return {(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
    }
    static RaceGameplayCar_Controller* Player() {
        for (auto& hub : SpawnCars::allCars)
            if (hub && hub->gameplayCar && hub->gameplayCar->Return_IsPlayer()) return hub->gameplayCar.get();
        return nullptr;
    }

    engine::ui::ScriptedPointerSource* pointer = nullptr;
};

TEST_F(HudRace, PositionAndTimerTextsFollowTheRaceAndTouchesDriveTheCar) {
    ASSERT_TRUE(Load(CitySetup()));
    RaceHud_References* refs = RaceHud_References::Return_Instance();
    ASSERT_NE(refs, nullptr) << "the HUD is built from the bundle race-hud";
    RaceGameplayCar_Controller* player = Player();
    ASSERT_NE(player, nullptr);
    RaceData_TopRight* top = refs->raceData->topRight.get();
    RaceData_Time* timer = refs->raceData->Return_Time();
    Canvas_Input* input = refs->input.get();

    int checkedFrames = 0, brakedSoon = 0;
    int brakeFrom = -1;  // the frame the brake touch began
    bool nitroFired = false;
    int nitroFrom = -1;
    const engine::Vector2 brake = CentreOf(input->rightBrakeButton.get());
    float topSpeed = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        topSpeed = std::max(topSpeed, player->Return_CurrentSpeed());
        // The manual brake acts only above its minimum speed: ten seconds in, the car is sent on that fast
        // (along its own heading) and the touch comes the frame after.
        if (frame == 60 * 10 && player->rigid) {
            const float fast = (InputController_Player::MANUAL_BRAKE_MIN_SPEED + 30) / 3.6f;
            player->rigid->SetVelocity(player->transform()->forward() * fast);
        }
        if (brakeFrom < 0 && frame > 60 * 10 &&
            player->Return_CurrentSpeed() >= InputController_Player::MANUAL_BRAKE_MIN_SPEED + 5)
            brakeFrom = frame;
        const bool pressBrake = brakeFrom >= 0 && frame >= brakeFrom && frame < brakeFrom + 30;
        CarSkill_Active_Nitro* nitro = dynamic_cast<CarSkill_Active_Nitro*>(player->skillActiveA.get());
        if (nitroFrom < 0 && brakeFrom >= 0 && frame > brakeFrom + 120 && nitro) {
            // The bar allows one: full nitro and a boost.
            CarSkill_Active_Nitro::nitroBoosts = 1;
            nitro->currentNitro = nitro->current_nitroTotalValue;
            nitroFrom = frame;
        }
        const bool pressNitro = nitroFrom >= 0 && frame >= nitroFrom && frame < nitroFrom + 10;
        const engine::Vector2 nitroAt = CentreOf(input->rightNitroButton.get());
        pointer->Set(0, pressNitro ? nitroAt : brake, pressBrake || pressNitro);
        engine::Engine::RunFrame();
        // Pressed at this frame's input, polled by this frame's inputs, read by the next physics step.
        if (brakeFrom >= 0 && frame == brakeFrom + 1) brakedSoon = player->Return_FramesInputs().brakeInput > 0;
        nitroFired = nitroFired || (nitro && nitro->Return_NitroState());
        const RaceGameplay_RuntimeData* rt = RaceGameplay_RuntimeData::instance;
        if (!rt || rt->inCountDown || rt->raceTime <= 0) continue;
        ++checkedFrames;
        EXPECT_EQ(top->playerOrderText->text(), std::to_string(player->Return_OrderScore())) << frame;
        // Written on every other call, so the texts show the time of this frame or the one before.
        const int now = static_cast<int>(rt->raceTime), before = static_cast<int>(rt->raceTime - 2.5f / 60);
        const std::string seconds = timer->timerTextData.secondsText->text();
        EXPECT_TRUE(seconds == RaceData_Time::Pad2(now % 60) || seconds == RaceData_Time::Pad2(std::max(0, before) % 60))
            << frame << " " << seconds << " at " << rt->raceTime;
        EXPECT_EQ(timer->timerTextData.minuteText->text(), RaceData_Time::Pad2(std::max(0, before) / 60)) << frame;
    }
    CarSkill_Active_Nitro::nitroBoosts = 0;
    EXPECT_GT(checkedFrames, 600);
    ASSERT_GE(brakeFrom, 0) << "the car reached the manual brake's speed; top speed " << topSpeed;
    EXPECT_TRUE(brakedSoon) << "the touch reaches the car's brake input in the next physics step";
    ASSERT_GE(nitroFrom, 0);
    EXPECT_TRUE(nitroFired) << "the nitro button fires the nitro";
}

}  // namespace
