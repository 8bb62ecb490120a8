#pragma once
// The boot scene "Meta", built into the program: its configuration assets (owned here, alive for the whole
// run) and its "Game Manager" object with the configuration assigner, the boot manager and the loading
// screen. The tuning profile is read from the content's authored profile when one is given.

#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/RenderPipelineAsset.h"
#include "shell/boot/AssignConfig.h"
#include "shell/settings/Pipeline_Config.h"

class MetaScene {
public:
    static constexpr const char* kSceneName = "Meta";
    static constexpr const char* kManagerName = "Game Manager";
    static constexpr const char* kDevConsoleName = "Dev Console";

    // `abConfigFile`: the authored tuning profile (JSON); empty or unreadable keeps the profile's defaults,
    // the latter with a log line.
    explicit MetaScene(const std::string& abConfigFile = {});
    // Takes back every shared instance that still points at one of these assets.
    ~MetaScene();
    MetaScene(const MetaScene&) = delete;
    MetaScene& operator=(const MetaScene&) = delete;

    // Adds the boot objects to `scene`; the assigner publishes when the scene wakes. The assigner is
    // returned so the program can add the configurations of the layers above.
    AssignConfig* Populate(engine::Scene& scene);

private:
    std::unique_ptr<Race_Config> race_;
    std::unique_ptr<Benchmark_Config> benchmark_;
    std::unique_ptr<engine::RenderPipelineAsset> menuPipeline_;
    std::unique_ptr<engine::RenderPipelineAsset> racePipeline_;
    std::unique_ptr<Pipeline_Config> pipeline_;
    std::unique_ptr<RaceInputs_Config> inputs_;
    std::unique_ptr<RaceGameplay_Config> gameplay_;
    std::unique_ptr<GroundMaterials_Config> ground_;
    std::unique_ptr<RaceVisualsCar_Config> visualsCar_;
    std::unique_ptr<RaceVisualsCarModel_Config> visualsCarModel_;
    std::unique_ptr<CarVisualsEffects_Config> visualsEffects_;
    std::unique_ptr<RaceVisualsWorld_Config> visualsWorld_;
    std::unique_ptr<RaceAudioCar_Config> audioCar_;
    std::unique_ptr<RaceCamera_Config> camera_;
    std::unique_ptr<RaceHud_Config> hud_;
    std::unique_ptr<AB_Config> ab_;
    std::unique_ptr<DebugLog_Config> debugLog_;
    std::unique_ptr<SceneLoader_Config> sceneLoader_;
    std::unique_ptr<Audio_Config> audio_;
    std::unique_ptr<AssetBundles_Config> assetBundles_;
    std::unique_ptr<Language_Config> language_;
};
