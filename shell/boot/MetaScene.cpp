/*
 * Creates the configuration assets in code and builds the boot objects that use them. The
 * constructor makes the assets and links the two render pipelines; Populate then hands plain
 * pointers to them to an AssignConfig component and adds the boot manager, the loading screen and
 * the hidden console. The assets stay owned by this object, so it has to outlive whatever reads
 * those pointers. The destructor clears the shared instances that would otherwise point at freed
 * assets.
 */
#include "shell/boot/MetaScene.h"

#include <fstream>
#include <sstream>

#include "car/gameplay/GroundMaterials_Config.h"
#include "car/visuals_effects/CarVisualsEffects_Config.h"
#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "engine/core/GameObject.h"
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
#include "race_view/visuals_world/RaceVisualsWorld_Config.h"
#include "engine/ui/DebugTextArea.h"
#include "shell/boot/AssignConfig.h"
#include "shell/boot/DevConsole.h"
#include "shell/boot/GameManager.h"
#include "shell/boot/PersistentManager.h"
#include "shell/game/AB_Config.h"
#include "toolkit/assetbundles/AssetBundles_Config.h"
#include "toolkit/audio/Audio_Config.h"
#include "toolkit/debuglog/DebugLog_Config.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/language/Language_Config.h"
#include "toolkit/sceneloader/SceneLoader_Config.h"

namespace {
// Returns a usable profile in every case, so the constructor needs no check. No file name means
// defaults without a log line; a file that cannot be read or parsed means defaults with an error
// that gives the reason.
std::unique_ptr<AB_Config> ReadProfile(const std::string& file) {
    if (file.empty()) return std::make_unique<AB_Config>();
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that did not open leaves the stream in a failed state, which is tested after the
    // read. An error set here also skips the parser on the next line, so the log names the read
    // and not the empty text as the cause.
    std::string error = in ? std::string() : "it cannot be read";
    // The parser gets the error string to fill in, and a null profile is what marks its failure.
    std::unique_ptr<AB_Config> profile = error.empty() ? AB_Config::FromJson(text.str(), error) : nullptr;
    if (profile) return profile;
    DebugLog_System::DebugLog("Boot", "The tuning profile '" + file + "' is not used (" + error + "): defaults apply",
                              DebugLog_System::DebugLogType::Error);
    return std::make_unique<AB_Config>();
}

// Clears a shared slot only while it still points at this object's asset. If another owner has
// published its own configuration since, that one stays in place. The slot's type is a template
// parameter, so it works for whatever pointer-like type can be compared with and set to a null
// pointer.
template <class Slot, class T>
void TakeBack(Slot& slot, const std::unique_ptr<T>& mine) {
    if (mine && slot == mine.get()) slot = nullptr;
}
}  // namespace

// Only builds and owns the assets; nothing is published to the shared instances in this body. That
// is left to the assigner that Populate fills.
MetaScene::MetaScene(const std::string& abConfigFile)
    : race_(std::make_unique<Race_Config>()),
      benchmark_(std::make_unique<Benchmark_Config>()),
      menuPipeline_(std::make_unique<engine::RenderPipelineAsset>("Pipeline - Metagame")),
      racePipeline_(std::make_unique<engine::RenderPipelineAsset>("Pipeline - Race")),
      pipeline_(std::make_unique<Pipeline_Config>()),
      inputs_(std::make_unique<RaceInputs_Config>()),
      gameplay_(std::make_unique<RaceGameplay_Config>()),
      ground_(std::make_unique<GroundMaterials_Config>()),
      visualsCar_(std::make_unique<RaceVisualsCar_Config>()),
      visualsCarModel_(std::make_unique<RaceVisualsCarModel_Config>()),
      visualsEffects_(std::make_unique<CarVisualsEffects_Config>()),
      visualsWorld_(std::make_unique<RaceVisualsWorld_Config>()),
      audioCar_(std::make_unique<RaceAudioCar_Config>()),
      camera_(std::make_unique<RaceCamera_Config>()),
      hud_(std::make_unique<RaceHud_Config>()),
      ab_(ReadProfile(abConfigFile)),
      debugLog_(std::make_unique<DebugLog_Config>()),
      sceneLoader_(std::make_unique<SceneLoader_Config>()),
      audio_(std::make_unique<Audio_Config>()),
      assetBundles_(std::make_unique<AssetBundles_Config>()),
      language_(std::make_unique<Language_Config>()) {
    // The menus and garage draw in high dynamic range; races draw without it, at the render scale the
    // settings choose, and both keep the main light's shadows switchable.
    menuPipeline_->supportsHDR = true;
    racePipeline_->supportsHDR = false;
    // The pipeline configuration gets plain pointers, while ownership stays with the two
    // unique_ptr members of this object.
    pipeline_->metagamePipeline = menuPipeline_.get();
    pipeline_->racePipeline = racePipeline_.get();
    // The game writes its log lines; on a player's device the boot switches the log off at its end.
    debugLog_->logInBuilds = true;
}

MetaScene::~MetaScene() {
    // This body runs before the members are destroyed, so the comparisons still see live assets
    // and no slot is left pointing at freed memory in between.
    TakeBack(Pipeline_Config::instance, pipeline_);
    TakeBack(RaceVisualsWorld_Config::instance, visualsWorld_);
    TakeBack(DebugLog_Config::instance, debugLog_);
    TakeBack(SceneLoader_Config::instance, sceneLoader_);
    TakeBack(Audio_Config::instance, audio_);
    TakeBack(AssetBundles_Config::instance, assetBundles_);
    TakeBack(Language_Config::instance, language_);
    // Handles read as none once their assets go.
}

// Builds the objects in the given scene and wires them through pointers this object keeps owning.
// Each call adds a new set of components and a new console, so it is meant for one call per scene.
AssignConfig* MetaScene::Populate(engine::Scene& scene) {
    // The program may have made the manager object already, with its own parts.
    engine::GameObject* manager = scene.FindRoot(kManagerName);
    // An existing manager object is used as it is and only gains components; a new one is made
    // only when the scene has no root of that name.
    if (!manager) manager = engine::GameObject::Create(kManagerName, &scene);
    auto* assign = manager->AddComponent<AssignConfig>();
    assign->raceConfig = race_.get();
    assign->benchmarkConfig = benchmark_.get();
    assign->raceInputsConfig = inputs_.get();
    assign->raceGameplayConfig = gameplay_.get();
    assign->groundMaterialsConfig = ground_.get();
    assign->raceVisualsCarConfig = visualsCar_.get();
    assign->raceVisualsCarModelConfig = visualsCarModel_.get();
    assign->carVisualsEffectsConfig = visualsEffects_.get();
    assign->abConfig = ab_.get();
    assign->pipelineConfig = pipeline_.get();
    assign->raceVisualsWorldConfig = visualsWorld_.get();
    assign->raceAudioCarConfig = audioCar_.get();
    assign->raceCameraConfig = camera_.get();
    assign->raceHudConfig = hud_.get();
    assign->debugLogConfig = debugLog_.get();
    assign->sceneLoaderConfig = sceneLoader_.get();
    assign->audioConfig = audio_.get();
    assign->assetBundlesConfig = assetBundles_.get();
    assign->languageConfig = language_.get();
    // Kept in a variable because the console made further down has to be linked to it.
    auto* game = manager->AddComponent<GameManager>();
    manager->AddComponent<PersistentManager>();
    // The developer console stays hidden until the boot knows the device is a developer's.
    engine::GameObject* console = engine::GameObject::Create(kDevConsoleName, &scene);
    // Switched off before any component is added, so there is never an active console carrying a
    // DevConsole, whose OnEnable takes over the log's sink.
    console->SetActive(false);
    auto* area = console->AddComponent<engine::ui::DebugTextArea>();
    area->title = kDevConsoleName;
    // This link is what makes the lines visible: without an area DevConsole collects them but
    // shows nothing.
    console->AddComponent<DevConsole>()->area = area;
    // The boot's end acts through this handle: it activates the console on a developer's device
    // and destroys it on any other.
    game->devConsole = console;
    return assign;
}
