/*
 * Points the shared instance of each configuration class at the asset referenced by this component
 * and records the name of each one set. Awake runs Publish, which goes through the references in
 * sequence. The sequence matters around the tuning profile, which works through the shared
 * instances and so needs its targets set before it.
 */
#include "shell/boot/AssignConfig.h"

#include <type_traits>

#include "car/gameplay/GroundMaterials_Config.h"
#include "car/visuals_effects/CarVisualsEffects_Config.h"
#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_model/CarVisualsModel_Config.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/inputs/RaceInputs_Config.h"
#include "race/race/Benchmark_Config.h"
#include "race/race/Race_Config.h"
#include "race_view/visuals_car/RaceVisualsCarModel_Config.h"
#include "race_view/visuals_car/RaceVisualsCar_Config.h"
#include "race_view/visuals_car/VisualCar_Controller.h"
#include "race_view/audio/RaceAudioCar_Config.h"
#include "race_view/camera/RaceCamera_Config.h"
#include "race_view/hud/RaceHud_Config.h"
#include "race_view/visuals_world/CustomPostProcessingMaterials.h"
#include "race_view/visuals_world/RaceVisualsWorld_Config.h"
#include "shell/game/AB_Config.h"
#include "shell/settings/Pipeline_Config.h"
#include "toolkit/assetbundles/AssetBundles_Config.h"
#include "toolkit/audio/Audio_Config.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/language/Language_Config.h"
#include "toolkit/sceneloader/SceneLoader_Config.h"

ENGINE_REGISTER(engine::Component, AssignConfig)

namespace {
// Slot is the type of the shared instance and Value that of this component's reference, which may
// be a raw pointer or a handle. A raw pointer is assigned directly, while a handle is rebuilt from
// its pointer, which lets a derived asset fill a slot of its base type.
template <class Slot, class Value>
void Set(std::vector<std::string>& published, const char* name, Slot& slot, const Value& value) {
    // An empty reference leaves the slot untouched instead of clearing it, so an instance set
    // earlier stays in force, and its name is not recorded.
    if (!value) return;
    // A shared instance may be declared by a lower layer as the configuration's base class.
    if constexpr (std::is_pointer_v<Value>)
        slot = value;
    else
        slot = Slot(value.get());
    published.emplace_back(name);
}
}  // namespace

// With only raceConfig and abConfig given and the profile returning true, the list ends as
// Race_Config, AB_Config, AB_Config.ApplyData.
void AssignConfig::Publish() {
    // Without this a second call would list the names twice. Only the list is reset, not the
    // shared instances.
    published.clear();
    Set(published, "Race_Config", Race_Config::instance, raceConfig);
    Set(published, "Benchmark_Config", Benchmark_Config::instance, benchmarkConfig);
    Set(published, "Pipeline_Config", Pipeline_Config::instance, pipelineConfig);
    Set(published, "RaceInputs_Config", RaceInputs_Config::instance, raceInputsConfig);
    Set(published, "RaceGameplay_Config", RaceGameplay_Config::instance, raceGameplayConfig);
    Set(published, "GroundMaterials_Config", GroundMaterials_Config::instance,
                                groundMaterialsConfig);
    Set(published, "RaceVisualsCar_Config", RaceVisualsCar_Config::instance,
                               raceVisualsCarConfig);
    // The race's car-model configuration is published as the car's own.
    if (raceVisualsCarModelConfig) {
        CarVisualsModel_Config::instance = engine::Handle<CarVisualsModel_Config>(raceVisualsCarModelConfig.get());
        // The recorded name is that of the slot filled, not of the asset's own class.
        published.emplace_back("CarVisualsModel_Config");
    }
    Set(published, "CarVisualsEffects_Config", CarVisualsEffects_Config::instance,
                                  carVisualsEffectsConfig);
    Set(published, "RaceVisualsWorld_Config", RaceVisualsWorld_Config::instance, raceVisualsWorldConfig);
    Set(published, "CustomPostProcessingMaterials", CustomPostProcessingMaterials::_instance, postProcessingMaterials);
    // The race knows the car audio's configuration by the race's own view of it.
    if (raceAudioCarConfig) {
        IRaceAudioCar_Config::instance = engine::Handle<IRaceAudioCar_Config>(raceAudioCarConfig.get());
        // Here it is the other way round: the name is the concrete class's, although the slot
        // belongs to the interface.
        published.emplace_back("RaceAudioCar_Config");
    }
    Set(published, "RaceCamera_Config", RaceCamera_Config::instance, raceCameraConfig);
    Set(published, "RaceHud_Config", RaceHud_Config::instance, raceHudConfig);
    // Testing the function first matters, since calling an empty std::function throws. The name is
    // recorded only when the call reports success.
    if (publishMetaConfig && publishMetaConfig()) published.emplace_back("Meta_Config");
    // Has to precede the profile step, which reads the shared instance and not abConfig; if
    // abConfig is empty, an instance set earlier still has its profile applied.
    Set(published, "AB_Config", AB_Config::instance, abConfig);
    // The profile writes into the configurations published above; one missing is logged by the profile.
    if (AB_Config::instance && AB_Config::instance->ApplyData(AB_Config::instance->abData))
        published.emplace_back("AB_Config.ApplyData");
    // From here on the instances are set after the profile has run, so during ApplyData they still
    // hold their earlier values. A configuration the profile writes into must therefore stay above
    // that step.
    Set(published, "DebugLog_Config", DebugLog_Config::instance, debugLogConfig);
    Set(published, "SceneLoader_Config", SceneLoader_Config::instance, sceneLoaderConfig);
    Set(published, "Audio_Config", Audio_Config::instance, audioConfig);
    Set(published, "AssetBundles_Config", AssetBundles_Config::instance, assetBundlesConfig);
    Set(published, "Language_Config", Language_Config::instance, languageConfig);
}
