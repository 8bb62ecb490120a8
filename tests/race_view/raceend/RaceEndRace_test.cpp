// A headless race on the built content with the HUD on: every car carries the HUD's marker, the race ends,
// the HUD's race-end screen (from the bundle "race-hud") runs to its continue button, its rows show the result's places and points, and one
// pointer tap on the button ends the race exactly once.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/SpawnCars.h"
#include "race_view/hud/RaceHud_References.h"
#include "race_view/markers/RaceHUDCar_Controller.h"
#include "race_view/raceend/Canvas_CinematicEnd.h"
#include "race_view/raceend/ListView_RaceEndOrder.h"
#include "tests/support/ContentRace.h"
#include "tests/support/ScriptedPointer.h"

namespace {
using F = RaceInputFeedbackData;

class RaceEndRace : public testing_support::ContentRaceTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
        StartRaceContent(false);
        engine::ui::Display::SetSize(1280, 720);
        engine::ui::Display::SetSafeArea({});
        pointer = testing_support::AddScriptedPointer(true);
        F::gameRaceHud = true;
    }
    void TearDown() override {
        RaceManager::onRaceCompleteQuitAction.Remove(countQuit);
        EndRace();
        F::gameRaceHud = false;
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

    engine::ui::ScriptedPointerSource* pointer = nullptr;
    int quits = 0;
    engine::Delegate<void(RaceResultData*)> countQuit{[this](RaceResultData*) { ++quits; }};
};

TEST_F(RaceEndRace, TheScreenRunsToItsContinueButtonAndOneTapEndsTheRaceOnce) {
    auto task = RaceManager::PlayRaceAsync(CitySetup(), false, false);
    engine::Engine::RunUntilComplete(task, 5000);
    ASSERT_TRUE(task.IsCompleted() && !task.IsFaulted() && task.Result());
    RaceManager::onRaceCompleteQuitAction.Add(countQuit);
    auto* refs = RaceHud_References::Return_Instance();
    ASSERT_NE(refs, nullptr);
    auto* end = dynamic_cast<Canvas_CinematicEnd*>(refs->canvasCinematicEnd.get());
    ASSERT_NE(end, nullptr) << "the built race-hud bundle carries the race-end screen";
    const RaceGameplay_RuntimeData* rt = RaceGameplay_RuntimeData::instance;
    // Past the countdown and a few seconds of racing, then every car is sent home.
    for (int frame = 0; frame < 60 * 8; ++frame) engine::Engine::RunFrame();
    ASSERT_TRUE(rt && !rt->inCountDown);
    // Every car carries the HUD's marker; the rivals' show, the player's does not.
    int shown = 0;
    for (auto& hub : SpawnCars::allCars) {
        ASSERT_TRUE(hub && hub->hudCar) << "the spawner put the HUD's marker on every car";
        auto* marker = dynamic_cast<RaceHUDCar_Controller*>(hub->hudCar.get());
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->gameObject()->name(), "Race.HUD.Car");
        const bool player = hub->gameplayCar && hub->gameplayCar->Return_IsPlayer();
        if (player) {
            EXPECT_EQ(marker->canvasGroup->alpha, 0) << "the player's own marker stays hidden";
        }
        shown += !player && marker->canvasGroup->alpha > 0.99f;
    }
    EXPECT_GT(shown, 0) << "the rivals' markers faded in";
    // The player crosses the line; the others are sent home by the race 2 s later.
    RaceGameplayCar_Controller* player = nullptr;
    for (auto& hub : SpawnCars::allCars)
        if (hub && hub->gameplayCar && hub->gameplayCar->Return_IsPlayer()) player = hub->gameplayCar.get();
    ASSERT_NE(player, nullptr);
    player->Set_RaceEnded(true);
    RaceManager::instance->raceGameplayManager->OnCarReachEnd(player);
    int frames = 0;
    while (!(end->buttonCanvasGroup->interactable && end->buttonCanvasGroup->alpha == 1) && frames < 60 * 60) {
        engine::Engine::RunFrame();
        ++frames;
    }
    ASSERT_LT(frames, 60 * 60) << "the continue button shows";
    EXPECT_TRUE(rt->raceEnded);
    // The rows show the result's places and points.
    const RaceResultData* result = rt->raceResultData.get();
    ASSERT_NE(result, nullptr);
    const auto& rows = end->carsDataPanel->raceEndListView->rows;
    for (size_t i = 0; i < result->carData.size() && i < rows.size(); ++i) {
        EXPECT_EQ(rows[i]->textLabel->text(), std::to_string(result->carData[i].raceOrder)) << i;
        if (result->carData[i].playerTeam && end->showScore) {
            EXPECT_EQ(rows[i]->scoreText->text(), RowView_RaceEndOrder::ScoreText(result->carData[i].score)) << i;
        }
    }
    const auto& order = end->carsDataPanel->raceEndListView->customLayout->children;
    for (size_t k = 0; k + 1 < order.size(); ++k)
        EXPECT_GT(order[k]->anchoredPosition.y, order[k + 1]->anchoredPosition.y) << "rows by place, " << k;
    // One pointer tap: down, then up on the button.
    const engine::Vector2 at = CentreOf(end->continueButton.get());
    EXPECT_EQ(quits, 0);
    pointer->Set(0, at, true);
    engine::Engine::RunFrame();
    pointer->Set(0, at, false);
    for (int i = 0; i < 30; ++i) engine::Engine::RunFrame();
    EXPECT_EQ(quits, 1) << "the tap reaches the race manager's end-race request";
    pointer->Set(0, at, true);
    engine::Engine::RunFrame();
    pointer->Set(0, at, false);
    for (int i = 0; i < 10; ++i) engine::Engine::RunFrame();
    EXPECT_EQ(quits, 1) << "a second tap ends nothing more";
}

}  // namespace
