/*
 * Picks the sound bundles a race's car engines need, lists the engine bundles that can go, and
 * drives the rigs and the crash low-pass each frame. Rigs join through Add_AllAudioCars and are
 * stepped from Step, which then advances the low-pass. OnCarDestroy, or a crash involving the
 * player's car, only arms a timer; CrashLowpass_Step turns it into mixer levels until the
 * configured curve ends.
 */
#include "race_view/audio/RaceAudioCar_Manager.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "race_view/audio/RaceAudioCar_Config.h"
#include "race_view/audio/RaceAudioCar_Controller.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/AudioListener_Controller.h"
#include "toolkit/audio/Audio_Config.h"

ENGINE_REGISTER_AS(RaceManager_Section, RaceAudioCar_Manager, "RaceAudioCar_Manager")

namespace {
std::string Lower(std::string s) {
    // Taking unsigned char matters: tolower on a negative char value is undefined.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
}  // namespace

RaceManager_Section::BundleList RaceAudioCar_Manager::Return_AssetBundles(const std::vector<std::string>& _carEngines) {
    BundleList list{{AUDIO_GENERAL_CAR_ASSETBUNDLE, true}};
    for (const std::string& engine : _carEngines) {
        std::pair<std::string, bool> entry{AUDIO_ENGINE_ASSETBUNDLE + engine, true};
        // Cars sharing an engine add its bundle once: engines A, B, A give the general bundle,
        // then A and B.
        if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(std::move(entry));
    }
    return list;
}

std::vector<std::string> RaceAudioCar_Manager::Return_AssetBundles_Unload(const std::vector<std::string>& _carEngines) {
    std::vector<std::string> unload;
    for (const auto& reference : AssetBundles_System::references) {
        if (!reference) continue;
        const std::string& name = reference->assetBundleName;
        // Only engine bundles are candidates, so the general car bundle stays out of the unload
        // list.
        if (name.find(AUDIO_ENGINE_ASSETBUNDLE) == std::string::npos) continue;
        const std::string lower = Lower(name);
        const bool needed = std::any_of(_carEngines.begin(), _carEngines.end(), [&](const std::string& e) {
            // Case is ignored, so a bundle registered in other capitals still counts as needed;
            // the list gets the name as registered.
            return lower == Lower(AUDIO_ENGINE_ASSETBUNDLE + e);
        });
        if (!needed) unload.push_back(name);
    }
    return unload;
}

void RaceAudioCar_Manager::Add_AllAudioCars(IRaceAudioCar_Controller* _rig) {
    allAudioCars.emplace_back(_rig);
}

void RaceAudioCar_Manager::Step() {
    for (const auto& rig : allAudioCars)
        if (auto* own = dynamic_cast<RaceAudioCar_Controller*>(rig.get())) own->Step();
    CrashLowpass_Step();
}

void RaceAudioCar_Manager::Deactivate() {
    AudioListener_Controller::Set_AudioListener(nullptr);
}

void RaceAudioCar_Manager::OnCarDestroy() {
    StartCrashLowpass();
}

// The player's car is one of the two when its transform is the hub the player's rig hangs under, or hangs
// under that hub itself (the physics car may sit on the hub or below it).
void RaceAudioCar_Manager::OnCarCrashAction(engine::Transform* _a, engine::Transform* _b, int, int) {
    IRaceAudioCar_Controller* player = playerAudioCar.get();
    engine::Transform* hub = player ? player->transform()->parent() : nullptr;
    // Without a player rig, or with one that has no parent, there is nothing to compare and the
    // crash is ignored.
    if (!hub) return;
    auto ofPlayer = [&](engine::Transform* t) { return t && (t == hub || t->parent() == hub); };
    if (ofPlayer(_a) || ofPlayer(_b)) StartCrashLowpass();
}

void RaceAudioCar_Manager::StartCrashLowpass() {
    // A further crash while the effect runs replays the curve from its start.
    gameplaySlowdownTimer = 0;
    gameplaySlowdownActive = true;
}

void RaceAudioCar_Manager::SetLowpass(float _dB) {
    engine::AudioMixer* mixer = Audio_Config::instance ? Audio_Config::instance->audioMixer.get() : nullptr;
    if (!mixer) return;
    mixer->SetFloat(LOWPASS_SFX, _dB);
    mixer->SetFloat(LOWPASS_WORLD, _dB);
}

void RaceAudioCar_Manager::CrashLowpass_Step() {
    if (!gameplaySlowdownActive) return;
    // Unscaled time keeps the curve's length the same when game time is slowed.
    gameplaySlowdownTimer += engine::Time::unscaledDeltaTime();
    RaceAudioCar_Config* config = RaceAudioCar_Config::Return_Instance();
    const engine::AnimationCurve* curve = config ? &config->crashLowpassSlowdownCurve : nullptr;
    // The last key's time is the effect's length. With 2 s, the curve is followed below 2, then
    // the off level is written once and stepping ends; without a config or keys the length is 0
    // and that happens on the first step.
    const float end = curve && curve->length() > 0 ? curve->keys.back().time : 0;
    if (gameplaySlowdownTimer < end) {
        SetLowpass(curve->Evaluate(gameplaySlowdownTimer));
        return;
    }
    SetLowpass(EFFECT_OFF);
    gameplaySlowdownActive = false;
    gameplaySlowdownTimer = 0;
}
