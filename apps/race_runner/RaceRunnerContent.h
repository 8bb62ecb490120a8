#pragma once
// The configuration a headless race needs before it loads, as the game shell would publish it: the race and
// gameplay configurations, the race car template, the physics layer matrix and the local bundle folder.
#include <memory>
#include <string>

#include "content/worlds/WorldSource.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshData.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/inputs/RaceInputs_Config.h"
#include "race/race/Race_Config.h"

class RaceRunnerContent {
public:
    // Publishes everything; the content lives as long as this object.
    explicit RaceRunnerContent(const std::string& bundleFolder);
    ~RaceRunnerContent();
    RaceRunnerContent(const RaceRunnerContent&) = delete;
    RaceRunnerContent& operator=(const RaceRunnerContent&) = delete;

    // The race car template: the physics car with the race layer, its slipstream box and zone reader.
    static std::unique_ptr<engine::GameObject> BuildCarTemplate();
    // Makes the world's gameplay scene a build scene generated from its source, with its navigation mesh.
    void UseGeneratedWorld(const WorldSource& world);

private:
    std::unique_ptr<engine::GameObject> carTemplate_;
    Race_Config raceConfig_;
    RaceGameplay_Config gameplayConfig_;
    RaceInputs_Config inputsConfig_;
    std::unique_ptr<engine::NavMeshData> navMesh_;
};
