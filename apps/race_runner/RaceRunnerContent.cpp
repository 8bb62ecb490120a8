/*
 * Points the game's static configuration instances at members of one object, so races loaded while
 * it lives find them there, and resets them when it goes. The car template is built before the
 * race configuration that refers to it is published. A world can also be registered as a build
 * scene, filled from generated JSON and given a navigation mesh that this object owns.
 */
#include "apps/race_runner/RaceRunnerContent.h"

#include "content/race_config/RaceConfigContent.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

RaceRunnerContent::RaceRunnerContent(const std::string& bundleFolder) {
    AssetBundles_System::streamingAssetsPath = bundleFolder;
    carTemplate_ = BuildCarTemplate();
    raceConfig_.carPrefab = carTemplate_.get();
    Race_Config::instance = &raceConfig_;
    RaceConfigContent::AuthorGameplay(gameplayConfig_);
    RaceGameplay_Config::instance = &gameplayConfig_;
    RaceConfigContent::AuthorInputs(inputsConfig_);
    RaceInputs_Config::instance = &inputsConfig_;
    RaceConfigContent::SetLayerCollisions();
}

RaceRunnerContent::~RaceRunnerContent() {
    Race_Config::instance.reset();
    RaceGameplay_Config::instance.reset();
    RaceInputs_Config::instance.reset();
    engine::Physics::ResetLayerCollisionMatrix();
}

std::unique_ptr<engine::GameObject> RaceRunnerContent::BuildCarTemplate() { return RaceConfigContent::BuildCarTemplate(); }

void RaceRunnerContent::UseGeneratedWorld(const WorldSource& world) {
    auto generated = WorldGenerator::Generate(world);
    // When generation fails, nothing is registered and the mesh held so far stays.
    if (!std::holds_alternative<WorldScenes>(generated)) return;
    WorldScenes& scenes = std::get<WorldScenes>(generated);
    navMesh_ = engine::NavMeshData::FromJson(scenes.navMeshSource);
    engine::Json scene = scenes.scenes.at("gameplay_" + world.world);
    engine::NavMeshData* nav = navMesh_.get();
    // The scene's JSON is captured by value because the function can outlive this call; the mesh
    // is captured as a plain pointer and stays owned by navMesh_.
    engine::SceneManager::AddBuildScene("Scenes/gameplay_" + world.world, [scene, nav](engine::Scene& s) {
        if (!engine::SceneFile::Populate(s, scene)) return false;
        if (RaceGameplay_SceneReferences::instance)
            RaceGameplay_SceneReferences::instance->navMeshData = static_cast<engine::Object*>(nav);
        return true;
    });
}
