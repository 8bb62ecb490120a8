/*
 * Starts the stand-alone menu: it loads the demo record, finds or creates the menu scene, makes
 * sure the object that leads back to the menu exists, and builds the layout from the economy's
 * worlds. Each track of each world becomes a stage with one race configuration per game mode. The
 * stages only refer to those configurations; a component in the menu scene owns them.
 */
#include "meta/demo/DemoMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "meta/data/Meta_Config.h"
#include "meta/demo/DemoMenuLayout.h"
#include "meta/demo/DemoRaceConfigs.h"
#include "meta/demo/DemoMenuReturn.h"
#include "meta/demo/Menu_Manager.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/DemoData.h"
#include "toolkit/debuglog/DebugLog_System.h"

namespace {
constexpr int kOpponents = 7;
constexpr RaceGameMode kModes[] = {RaceGameMode::Race, RaceGameMode::TimeAttack};
// Paired with kModes by index, so both lists must keep the same order and length.
constexpr const char* kModeNames[] = {"Race", "TimeAttack"};
}  // namespace

// A world with tracks 1 to 3 gives 3 stages and 6 configurations, and one whose range is empty
// gives none. `_owned` must live as long as the stages are used, since they hold only handles.
std::vector<TrackSelectData_Track> DemoMenu::Return_Stages(const std::vector<WorldData>& _worlds,
                                                           std::vector<std::unique_ptr<RaceConfig>>& _owned) {
    std::vector<TrackSelectData_Track> stages;
    for (const WorldData& world : _worlds)
        for (int track = world.tracksMin; track <= world.tracksMax; ++track) {
            TrackSelectData_Track stage;
            stage.world = world.worldName;
            stage.track = track;
            for (size_t m = 0; m < 2; ++m) {
                auto config = std::make_unique<RaceConfig>();
                config->raceWorldName = world.worldName;
                config->climates = world.climates;
                config->tracks = {track};
                config->gameMode = kModes[m];
                config->opponentCars.resize(kOpponents);
                for (OpponentData& o : config->opponentCars) {
                    o.opponentCar = std::string(RaceConfig::RANDOM_SAMETIER_STRING);
                    o.opponentWheelsColor = o.opponentCaliperColor = o.opponentDecal = -1;
                }
                // The handle is taken before the move, which empties `config`. The configuration
                // itself stays where it is, so the handle still points to it.
                stage.gameModes.push_back({kModeNames[m], engine::Handle<RaceConfig>(config.get())});
                _owned.push_back(std::move(config));
            }
            stages.push_back(std::move(stage));
        }
    return stages;
}

engine::Scene* DemoMenu::Start() {
    // Checked before anything is loaded or created, so a refused start leaves no half-built scene.
    if (!CarList_Config::instance) {
        DebugLog_System::DebugLog("Stand-alone Menu", "No car catalogue is loaded: the menu cannot start",
                                  DebugLog_System::DebugLogType::Error);
        return nullptr;
    }
    // The menu reads the demo record from its first step.
    DemoData::Load();
    engine::Scene* scene = engine::SceneManager::GetSceneByName(Menu_Manager::kMenuScene);
    if (!scene) scene = engine::SceneManager::CreateScene(Menu_Manager::kMenuScene);
    // The return object outlives scene changes, so a later start finds it here and does not add a
    // second one.
    engine::Scene* kept = engine::SceneManager::DontDestroyOnLoadScene();
    if (!kept || !kept->FindRoot(kReturnObject)) {
        engine::GameObject* back = engine::GameObject::Create(kReturnObject, scene);
        back->AddComponent<DemoMenuReturn>();
        engine::DontDestroyOnLoad(back);
    }
    // The holder is created before the layout because Return_Stages puts the configurations
    // straight into its list.
    auto* holder = engine::GameObject::Create("Demo Races", scene)->AddComponent<DemoRaceConfigs>();
    // Stands in when no economy is loaded, so the menu is built with no stages. It is static so
    // that the reference below does not bind to a temporary copy.
    static const std::vector<WorldData> kNoWorlds;
    const std::vector<WorldData>& worlds = Meta_Config::instance ? Meta_Config::instance->worldData : kNoWorlds;
    DemoMenuLayout::Build(scene, Return_Stages(worlds, holder->raceConfigs));
    return scene;
}
