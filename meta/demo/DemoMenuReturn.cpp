/*
 * Listens to two static events, a race request and the end of a race, and answers by hiding the
 * menu or by starting it again if its scene is gone.
 */
#include "meta/demo/DemoMenuReturn.h"

#include "engine/core/TypeRegistry.h"
#include "meta/demo/DemoMenu.h"
#include "meta/demo/Menu_Manager.h"
#include "meta/demo/TrackSelect_Manager.h"
#include "shell/launch/LoadRace.h"
#include "toolkit/sceneloader/SceneLoader_System.h"

ENGINE_REGISTER(engine::Component, DemoMenuReturn)

void DemoMenuReturn::OnEnable() {
    // Removing first leaves one subscription each, even if OnEnable runs twice; a double one would
    // start the menu handling twice per event.
    OnDisable();
    TrackSelect_Manager::initializeRaceAction.Add(&DemoMenuReturn::OnRaceRequest);
    LoadRace::onRaceQuit.Add(&DemoMenuReturn::OnRaceQuit);
}

void DemoMenuReturn::OnDisable() {
    TrackSelect_Manager::initializeRaceAction.Remove(&DemoMenuReturn::OnRaceRequest);
    LoadRace::onRaceQuit.Remove(&DemoMenuReturn::OnRaceQuit);
}

void DemoMenuReturn::OnRaceRequest(RaceConfig*, bool, std::vector<bool>, std::string) {
    if (Menu_Manager::instance) Menu_Manager::instance->DisableMenu();
}

void DemoMenuReturn::OnRaceQuit() {
    // The race's end unloads every scene but the boot scene and the garage, the menu's among them.
    if (!SceneLoader_System::Return_IsSceneLoaded(Menu_Manager::kMenuScene)) DemoMenu::Start();
}
