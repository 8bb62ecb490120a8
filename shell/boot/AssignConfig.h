#pragma once
// Publishes every configuration asset of the boot scene as its class's shared instance, in a fixed order,
// and applies the tuning profile midway, once the configurations it writes into are published. A reference
// left empty publishes nothing. Configurations of the layers above the shell are published through
// `publishMetaConfig`, which the program sets.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

class Race_Config;
class Benchmark_Config;
class Pipeline_Config;
class RaceInputs_Config;
class RaceGameplay_Config;
class GroundMaterials_Config;
class RaceVisualsCar_Config;
class RaceVisualsCarModel_Config;
class CarVisualsEffects_Config;
class RaceVisualsWorld_Config;
class RaceAudioCar_Config;
class RaceCamera_Config;
class RaceHud_Config;
class CustomPostProcessingMaterials;
class AB_Config;
class DebugLog_Config;
class SceneLoader_Config;
class Audio_Config;
class AssetBundles_Config;
class Language_Config;

class AssignConfig : public engine::Component {
public:
    engine::Handle<Race_Config> raceConfig;
    engine::Handle<Benchmark_Config> benchmarkConfig;
    engine::Handle<RaceInputs_Config> raceInputsConfig;
    engine::Handle<RaceGameplay_Config> raceGameplayConfig;
    engine::Handle<GroundMaterials_Config> groundMaterialsConfig;
    engine::Handle<RaceVisualsCar_Config> raceVisualsCarConfig;
    engine::Handle<RaceVisualsCarModel_Config> raceVisualsCarModelConfig;
    engine::Handle<CarVisualsEffects_Config> carVisualsEffectsConfig;
    engine::Handle<RaceAudioCar_Config> raceAudioCarConfig;
    engine::Handle<AB_Config> abConfig;
    // Borrowed from whoever built the scene; they outlive it.
    Pipeline_Config* pipelineConfig = nullptr;
    RaceVisualsWorld_Config* raceVisualsWorldConfig = nullptr;
    // The world visuals' screen-flip pass materials; published beside their configuration when given.
    CustomPostProcessingMaterials* postProcessingMaterials = nullptr;
    RaceCamera_Config* raceCameraConfig = nullptr;
    RaceHud_Config* raceHudConfig = nullptr;
    DebugLog_Config* debugLogConfig = nullptr;
    SceneLoader_Config* sceneLoaderConfig = nullptr;
    Audio_Config* audioConfig = nullptr;
    AssetBundles_Config* assetBundlesConfig = nullptr;
    Language_Config* languageConfig = nullptr;
    // Publishes the meta game's configuration; true when it did.
    std::function<bool()> publishMetaConfig;

    // The classes published, in order; "AB_Config.ApplyData" where the tuning profile was applied whole.
    std::vector<std::string> published;

    void Awake() override { Publish(); }
    void Publish();
};
