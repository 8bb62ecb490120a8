/*
 * Gives each HUD test a new engine with an active race scene, a 1280 by 720 screen and scripted
 * touch and key input, and takes them down afterwards. A test calls Build for the HUD with an
 * initialised manager, or BuildHud alone when it has calls to make before Initialize. The HUD is
 * built once and found again by later calls, while Build replaces the manager. The input sources
 * are handed over to the engine, and the fixture keeps plain pointers to feed them.
 */
#include "tests/race_view/hud/HudFixture.h"

#include "content/race_hud/RaceHudContent.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Display.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race_view/hud/Canvas_CinematicBar.h"

namespace hud_test {

void HudTest::ScreenSize(int w, int h) {
    engine::ui::Display::SetSize(w, h);
    engine::ui::Display::SetSafeArea({});
}

void HudTest::SetUp() {
    EngineTest::SetUp();
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Race"));
    ScreenSize(1280, 720);
    auto* es = engine::GameObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    auto source = std::make_unique<engine::ui::ScriptedPointerSource>();
    // The plain pointer is taken before the move, because the unique_ptr is empty afterwards.
    pointer = source.get();
    es->SetPointerSource(std::move(source));
    auto ownedKeys = std::make_unique<engine::ScriptedInputSource>();
    keys = ownedKeys.get();
    engine::Input::SetSource(std::move(ownedKeys));
    RaceInputFeedbackData::gameRaceHud = true;
    RaceInputFeedbackData::gameplayInputMode = 0;
    RaceInputFeedbackData::automaticBrake = true;
}

void HudTest::TearDown() {
    // The manager is deactivated while the HUD it works on still exists, so this comes before the
    // engine goes down.
    if (manager) manager->Deactivate();
    manager.reset();
    engine::Input::SetSource(nullptr);
    RaceInputFeedbackData::gameRaceHud = false;
    // This event is static and would carry its handlers into the next test.
    RaceHud_Manager::Return_CarSpriteA.Clear();
    EngineTest::TearDown();
}

IRaceHud_Manager::InitializeData HudTest::Data(int cars) {
    IRaceHud_Manager::InitializeData d;
    d.gameMode = "Race";
    d.world = "city";
    d.music = "Track 3";
    d.totalCars = cars;
    // The lists run in parallel by car index. Even cars are blue and odd ones red, and car0 alone
    // is the player's.
    for (int i = 0; i < cars; ++i) {
        const std::string name = "car" + std::to_string(i);
        d.cars.push_back(name);
        d.elements.push_back(i % 2 ? "red" : "blue");
        (i == 0 ? d.playerCars : d.enemyCars).push_back(name);
        if (i == 0) d.playerElements.push_back("blue");
        d.starsNumber.push_back(3);
        d.starsLevel.push_back(1);
        d.models.push_back("");
        d.bosses.push_back("");
        d.playerTeam.push_back(i == 0);
    }
    return d;
}

void HudTest::Build(const IRaceHud_Manager::InitializeData& data) {
    BuildHud();
    manager = std::make_unique<RaceHud_Manager>();
    manager->Initialize(data);
    refs->Activate();
}

void HudTest::BuildHud() {
    if (!RaceHud_References::Return_Instance()) {
        hudTemplate = RaceHudContent::BuildTemplate();
        // New objects land in the active scene, so the HUD's scene is made active for the build
        // and the race's is put back after it.
        engine::Scene* race = engine::SceneManager::GetActiveScene();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene(RaceHud_Manager::SCENE_NAME));
        engine::GameObject* hud = engine::Instantiate(*hudTemplate);
        engine::ui::Canvas::ForceUpdateCanvases();
        refs = hud->GetComponent<RaceHud_References>();
        refs->Deactivate();
        refs->canvasCinematicBar->canvasRect = refs->parentRect;
        engine::SceneManager::SetActiveScene(race);
    }
    refs = RaceHud_References::Return_Instance();
}

void HudTest::Frame() { engine::Engine::RunFrame(); }

engine::Vector2 HudTest::CentreOf(engine::GameObject* go) {
    engine::ui::Canvas::ForceUpdateCanvases();
    engine::Vector3 c[4];
    // Corners 0 and 2 are opposite, so their mean is the centre: (100, 50) and (300, 150) give
    // (200, 100).
    go->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(c);
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

void HudTest::Touch(engine::Vector2 at, bool down) {
    // The pointer is set before the frame that reads it, and stays down until a later call lifts
    // it.
    pointer->Set(0, at, down);
    Frame();
}

}  // namespace hud_test
