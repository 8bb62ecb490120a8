/*
 * Owns the game's configuration assets for as long as the object lives and lends them to the boot
 * by raw pointer. The constructor fills them in, AddTo hands their addresses to the assigner, and
 * the destructor withdraws the ones still shared, so the object must outlive whatever reads them
 * through the assigner.
 */
#include "content/game_config/GameConfigContent.h"

#include "content/meta_audio/MetaAudioContent.h"
#include "content/race_config/RaceConfigContent.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "race_view/audio/RaceAudioCar_Config.h"
#include "race_view/visuals_car/RaceVisualsCarEffects_Config.h"
#include "race_view/visuals_car/RaceVisualsCarEffects_Controller.h"
#include "race_view/visuals_car/RaceVisualsCarModel_Config.h"
#include "race_view/visuals_car/RaceVisualsCar_Config.h"
#include "shell/boot/AssignConfig.h"

namespace {
// Clears the slot only while it still holds this object's asset, so a configuration that someone
// else has put there since stays in place.
template <class Slot, class T>
void TakeBack(Slot& slot, T* mine) {
    if (slot == mine) slot = nullptr;
}
}  // namespace

GameConfigContent::GameConfigContent() : intro_(RaceCameraContent::BuildIntro()) {
    carTemplate_ = RaceConfigContent::BuildCarTemplate();
    // The intro is built in the initializer list because the camera car takes its controller's
    // address here.
    RaceCameraContent::AddCameraCar(*carTemplate_, intro_.controller.get());
    race_.SetName("Race Config");
    race_.carPrefab = carTemplate_.get();
    RaceConfigContent::AuthorGameplay(gameplay_);
    RaceConfigContent::AuthorInputs(inputs_);
    RaceCameraContent::Author(camera_);
    audioConfig_ = Audio_Config::FromJson(AudioConfigJson());
    if (!audioConfig_) engine::Log::Error("the game's audio configuration does not read: the boot keeps the empty one");
}

// The body runs before the members are destroyed, so the shared instances are cleared while the
// assets they point at still exist.
GameConfigContent::~GameConfigContent() {
    TakeBack(Race_Config::instance, &race_);
    TakeBack(RaceGameplay_Config::instance, &gameplay_);
    TakeBack(RaceInputs_Config::instance, &inputs_);
    TakeBack(RaceCamera_Config::instance, &camera_);
    TakeBack(Audio_Config::instance, audioConfig_.get());
    if (layersSet_) engine::Physics::ResetLayerCollisionMatrix();
}

void GameConfigContent::AddTo(AssignConfig& assign) {
    assign.raceConfig = &race_;
    assign.raceGameplayConfig = &gameplay_;
    assign.raceInputsConfig = &inputs_;
    assign.raceCameraConfig = &camera_;
    assign.raceVisualsCarConfig = &carVisuals_.visualCarConfig();
    assign.raceVisualsCarModelConfig = &carVisuals_.modelConfig();
    assign.carVisualsEffectsConfig = &carVisuals_.effectsConfig();
    assign.raceVisualsWorldConfig = &worldVisuals_.config();
    assign.postProcessingMaterials = &worldVisuals_.materials();
    assign.raceAudioCarConfig = &audio_.carConfig();
    // Without a readable configuration the assigner keeps the reference it already had.
    if (audioConfig_) assign.audioConfig = audioConfig_.get();
    RaceConfigContent::SetLayerCollisions();
    // The collision matrix is global, so the destructor resets it only if this object changed it.
    layersSet_ = true;
}

engine::Json GameConfigContent::AudioConfigJson() {
    engine::Json config = RaceAudioContent::AudioConfigJson();
    MetaAudioContent::AddTo(config);
    return config;
}
