#include "content/race_audio/RaceAudioContent.h"

#include "content/race_audio/RaceAudioSounds.h"
#include "engine/core/Transform.h"
#include "race_view/audio/RaceAudioCar_Config.h"
#include "race_view/audio/RaceAudioCar_Controller.h"
#include "race_view/audio/RaceAudioCar_Wheel.h"

namespace {
using engine::Json;

RaceAudioCar_Wheel* Wheel(engine::GameObject& rig, const char* name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name, rig.transform());
    go->transform()->SetLocalPosition(at);
    return go->AddComponent<RaceAudioCar_Wheel>();
}

Json Piece(const std::string& name, float volume, const std::string& clip, const std::string& bundle) {
    return {{"name", name}, {"volume", volume}, {"assetBundles", Json::array({{{"assetReference", clip}, {"assetBundleName", bundle}}})}};
}

Json Mixer() {
    Json groups = Json::array({
        {{"name", "Music"}, {"lowpassCutoff", 700}, {"lowpassLevel", -80}},
        {{"name", "SFX"}, {"lowpassCutoff", 900}, {"lowpassLevel", -80}},
        {{"name", "HUD"}, {"parent", "SFX"}},
        {{"name", "World"}, {"parent", "SFX"}, {"lowpassCutoff", 900}, {"lowpassLevel", -80}},
        {{"name", "Voice"}},
    });
    Json parameters = Json::array();
    auto expose = [&](const char* name, const char* group, const char* target) {
        parameters.push_back({{"name", name}, {"group", group}, {"target", target}});
    };
    expose("Vol - Master", "Master", "Volume");
    expose("Vol - SFX", "SFX", "Volume");
    expose("Vol - Music", "Music", "Volume");
    expose("Vol - HUD", "HUD", "Volume");
    expose("Vol - World", "World", "Volume");
    expose("Lowpass - SFX", "SFX", "Lowpass");
    expose("Lowpass - World", "World", "Lowpass");
    expose("Lowpass - Music", "Music", "Lowpass");
    expose("Reverb - SFX", "SFX", "Reverb");
    return {{"name", "Game Mixer"}, {"groups", groups}, {"exposedParameters", parameters}};
}
}  // namespace

RaceAudioContent::RaceAudioContent()
    : rigTemplate_(engine::GameObject::CreateDetached(kRigTemplate)), carConfig_(std::make_unique<RaceAudioCar_Config>()) {
    auto* rig = rigTemplate_->AddComponent<RaceAudioCar_Controller>();
    rig->frontLeftWheel = Wheel(*rigTemplate_, "Front Left Wheel", {-0.8f, 0, 1.3f});
    rig->frontRightWheel = Wheel(*rigTemplate_, "Front Right Wheel", {0.8f, 0, 1.3f});
    rig->rearLeftWheel = Wheel(*rigTemplate_, "Rear Left Wheel", {-0.8f, 0, -1.3f});
    rig->rearRightWheel = Wheel(*rigTemplate_, "Rear Right Wheel", {0.8f, 0, -1.3f});
    carConfig_->SetName("Race Audio Car Config");
    carConfig_->audioCarPrefab = rigTemplate_.get();
    carConfig_->groundTypeNames = RaceAudioSounds::GroundTypes();
    carConfig_->groundTypeVolumes = RaceAudioSounds::GroundVolumes();
    // The crash muffles the car and world sounds for a second, then lifts over the next.
    carConfig_->crashLowpassSlowdownCurve = engine::AnimationCurve({{0, 0, 0, 0}, {1, 0, 0, -80}, {2, -80, -80, 0}});
    IRaceAudioCar_Config::instance = carConfig_.get();
}

RaceAudioContent::~RaceAudioContent() {
    if (IRaceAudioCar_Config::instance.get() == carConfig_.get()) IRaceAudioCar_Config::instance.reset();
}

engine::Json RaceAudioContent::AudioConfigJson() {
    Json ui = Json::array();
    for (const std::string& piece : RaceAudioSounds::RaceInterfacePieces()) ui.push_back(Piece(piece, 0.8f, piece, "audio - race"));
    Json music = Json::array();
    for (int n = 1; n <= RaceAudioSounds::kMusicPieces; ++n)
        music.push_back(Piece(RaceAudioSounds::MusicPiece(n), 0.6f, RaceAudioSounds::MusicClip(n), RaceAudioSounds::MusicBundle(n)));
    Json world = Json::array({Piece("Impact", 0.8f, "Impact_", "audio - world")});
    return {{"audioMixer", Mixer()},
            {"addAudioListenerToGameObject", true},
            {"audioSourcesPool", 16},
            {"musicContainer", Json::array({{{"containerName", "Music - Race"}, {"musicContainer", music}}})},
            {"sfxContainer", Json::array({{{"containerName", "UI (Race)"}, {"audioMixer", "HUD"}, {"sfxContainer", ui}},
                                          {{"containerName", "World (Race)"}, {"audioMixer", "World"}, {"sfxContainer", world}}})}};
}
