#include "apps/race_runner/RaceRunnerContent.h"

#include "content/testracecar/TestRaceCar.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "race/gameplay/KestriZoneToBrakeZone.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/race/Car_Controller.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

namespace {
constexpr int kCarLayer = 7, kRespawnLayer = 8, kSlipstreamLayer = 9, kTriggerLayer = 11;
}

RaceRunnerContent::RaceRunnerContent(const std::string& bundleFolder) {
    AssetBundles_System::streamingAssetsPath = bundleFolder;
    carTemplate_ = BuildCarTemplate();
    raceConfig_.carPrefab = carTemplate_.get();
    Race_Config::instance = &raceConfig_;
    gameplayConfig_.groundLayerMask = 1 << 6;
    gameplayConfig_.obstacleLayers = (1 << kCarLayer) | (1 << 14);
    // The race's time curves: full speed through the countdown, short slow motions at a close finish and
    // after a crash. An empty curve would read as a time scale of 0 and freeze the race.
    const float countdown = gameplayConfig_.initialCountdownTime;
    gameplayConfig_.startSlowdownCurve = engine::AnimationCurve::Constant(0, countdown, 1);
    gameplayConfig_.timeScaleCurve = engine::AnimationCurve::Linear(0, 0.4f, 1.5f, 1);
    gameplayConfig_.gameplaySlowdownCurve = engine::AnimationCurve::Linear(0, 0.3f, 1, 1);
    RaceGameplay_Config::instance = &gameplayConfig_;
    // The computer drivers' feelers: straight ahead, then two pairs to the sides, shorter as they open.
    inputsConfig_.anglesOfRaycasts = {0, -25, 25, -50, 50};
    inputsConfig_.lengthOfRaycasts = {18, 12, 12, 6, 6};
    inputsConfig_.strengthOfRaycasts = {0.5f, 0.6f, -0.6f, 0.8f, -0.8f};
    inputsConfig_.lerpProgressNoise = {engine::AnimationCurve::Constant(0, 1, 0),
                                       engine::AnimationCurve::Constant(0, 1, -0.1f),
                                       engine::AnimationCurve::Constant(0, 1, 0.1f)};
    RaceInputs_Config::instance = &inputsConfig_;
    // Slipstream boxes meet car bodies only; track triggers do not meet each other.
    for (int layer = 0; layer < 32; ++layer)
        if (layer != kCarLayer && layer != kRespawnLayer)
            engine::Physics::IgnoreLayerCollision(kSlipstreamLayer, layer);
    engine::Physics::IgnoreLayerCollision(kTriggerLayer, kTriggerLayer);
}

RaceRunnerContent::~RaceRunnerContent() {
    Race_Config::instance.reset();
    RaceGameplay_Config::instance.reset();
    RaceInputs_Config::instance.reset();
    engine::Physics::ResetLayerCollisionMatrix();
}

std::unique_ptr<engine::GameObject> RaceRunnerContent::BuildCarTemplate() {
    std::unique_ptr<engine::GameObject> t = TestRaceCar::BuildTemplate();
    t->AddComponent<Car_Controller>()->gameplayCar = t->GetComponent<RaceGameplayCar_Controller>();
    return t;
}

void RaceRunnerContent::UseGeneratedWorld(const WorldSource& world) {
    auto generated = WorldGenerator::Generate(world);
    if (!std::holds_alternative<WorldScenes>(generated)) return;
    WorldScenes& scenes = std::get<WorldScenes>(generated);
    navMesh_ = engine::NavMeshData::FromJson(scenes.navMeshSource);
    engine::Json scene = scenes.scenes.at("gameplay_" + world.world);
    engine::NavMeshData* nav = navMesh_.get();
    engine::SceneManager::AddBuildScene("Scenes/gameplay_" + world.world, [scene, nav](engine::Scene& s) {
        if (!engine::SceneFile::Populate(s, scene)) return false;
        if (RaceGameplay_SceneReferences::instance)
            RaceGameplay_SceneReferences::instance->navMeshData = static_cast<engine::Object*>(nav);
        return true;
    });
}
