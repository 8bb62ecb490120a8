/*
 * Builds and clears the world that the stand-alone menu's tests run in. The menu's classes talk
 * through static actions and instance handles, which outlive a test, so SetUp and TearDown both
 * run ClearStatics. The fixture owns the car catalogue and the race descriptions, while the menu's
 * code holds handles to them. A test makes its stages with Stage and passes them to Build, which
 * connects the static actions before it builds the layout.
 */
#include "tests/meta/demo/DemoFixture.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "meta/demo/ChangeCar_Controller.h"
#include "meta/demo/Menu_Manager.h"
#include "meta/demo/RowView_StageSelect.h"
#include "meta/demo/TrackSelect_Manager.h"
#include "meta/demo/TrackSelect_Manager_Demo.h"
#include "shell/general/DemoData.h"
#include "shell/general/SettingsData.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "wiring/StaticConnections.h"

namespace demo_test {

namespace {
// The game's log lines are written, as in a build that logs.
DebugLog_Config& Logging() {
    // Static, so the object outlives every test that points the instance handle at it.
    static DebugLog_Config config;
    config.logInBuilds = true;
    return config;
}
}  // namespace

void DemoTest::SetUp() {
    EngineTest::SetUp();
    DebugLog_Config::instance = &Logging();
    ClearStatics();
    SetCatalogue(R"([{"name": "c0"}, {"name": "c1", "released": false}, {"name": "c2"},
                     {"name": "c3", "released": false}, {"name": "c4"}])");
    DemoData::instance = std::make_unique<DemoData>();
    // A released car with unreleased neighbours on both sides, c1 and c3.
    DemoData::instance->playerCar = "c2";
    SettingsData::instance = std::make_unique<SettingsData>();
    scene = engine::SceneManager::CreateScene("Menu");
    engine::SceneManager::SetActiveScene(scene);
}

void DemoTest::TearDown() {
    ClearStatics();
    CarList_Config::instance.reset();
    DemoData::instance.reset();
    SettingsData::instance.reset();
    DebugLog_Config::instance = nullptr;
    EngineTest::TearDown();
}

void DemoTest::ClearStatics() {
    // Lets a test that calls StaticConnections::Initialize connect the actions again after they
    // are emptied below.
    StaticConnections::initialized = false;
    Menu_Manager::menuStateAction.Clear();
    Menu_Manager::returnButtonAction.Clear();
    Menu_Manager::onChangeCarAction.Clear();
    ChangeCar_Controller::onCarChangeButtonPressAction.Clear();
    TrackSelect_Manager::initializeRaceAction.Clear();
    TrackSelect_Manager_Demo::onSummonMenuPageAction.Clear();
    TrackSelect_Manager_Demo::onSelectCarElementAction.Clear();
    TrackSelect_Manager_Demo::onEvolveCarActiom.Clear();
    TrackSelect_Manager_Demo::onCarChangeButtonPressAction.Clear();
    TrackSelect_Manager_Demo::Return_CarSprite.Clear();
    TrackSelect_Manager_Demo::automaticAI = false;
    TrackSelect_Manager_Demo::targetTrack = -1;
    RowView_StageSelect::onPlayAction.Clear();
    RowView_StageSelect::loadingAssetBundle = false;
}

void DemoTest::SetCatalogue(const std::string& vehicles) {
    std::string error;
    // FromJson expects an object with a "vehicles" list, so the bare list is wrapped first.
    list = CarList_Config::FromJson("{\"vehicles\": " + vehicles + "}", error);
    ASSERT_TRUE(list) << error;
    // The fixture's list keeps ownership; the instance just refers to it and is cleared in
    // TearDown.
    CarList_Config::instance = list.get();
}

DemoMenuLayout::Built DemoTest::Build(std::vector<TrackSelectData_Track> stages) {
    // The menu's own connections: its pages summoned by the track select, the car buttons and stage rows.
    TrackSelect_Manager_Demo::onSummonMenuPageAction.Add(&Menu_Manager::Menu_TrackSelect_MenuPage);
    ChangeCar_Controller::onCarChangeButtonPressAction.Add(&Menu_Manager::ShowCar_ChangeCar);
    RowView_StageSelect::onPlayAction.Add(&TrackSelect_Manager_Demo::Menu_OnSelectStage);
    return DemoMenuLayout::Build(scene, std::move(stages));
}

TrackSelectData_Track DemoTest::Stage(const std::string& world, int track, std::vector<std::string> modes,
                                      std::vector<std::string> climates, bool released) {
    TrackSelectData_Track stage;
    stage.world = world;
    stage.track = track;
    stage.released = released;
    for (const std::string& mode : modes) {
        // Each description is its own heap object, so the handle given to the stage stays valid
        // when the vector grows. The descriptions live as long as the fixture.
        configs.push_back(std::make_unique<RaceConfig>());
        configs.back()->raceWorldName = world;
        configs.back()->climates = climates;
        configs.back()->tracks = {track};
        stage.gameModes.push_back({mode, engine::Handle<RaceConfig>(configs.back().get())});
    }
    return stage;
}

}  // namespace demo_test
