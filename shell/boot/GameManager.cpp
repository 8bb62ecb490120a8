/*
 * Drives the boot as two routines that meet at the _loading flag. Load runs the first load, hands
 * a callback to the meta game's hook and then polls the flag every frame; the callback starts
 * OnComplete, which clears the flag at its end. The static handlers apply frame rate, benchmark
 * quality and lightmap changes and need no instance of the manager.
 */
#include "shell/boot/GameManager.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/LightmapSettings.h"
#include "race/race/RaceManager.h"
#include "shell/boot/BootHooks.h"
#include "shell/boot/InitialLoad.h"
#include "shell/game/AB_Config.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/SettingsData.h"
#include "shell/settings/SettingsUpdater.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"
#include "toolkit/ui_button/CustomButton_Controller.h"

using CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_Manager;

ENGINE_REGISTER(engine::Component, GameManager)

void GameManager::Start() {
    PostProcessing_Pipeline_Manager::Initialize();
    boot_ = Load();
    RaceManager::onBenchmarkStart.Add(&GameManager::OnBenchmarkStart);
    RaceManager::onBenchmarkFinish.Add(&GameManager::OnFinishBenchmark);
}

void GameManager::Update() {
    Audio_System::Step();
    CustomButton_Controller::Step();
}

void GameManager::OnDestroy() {
    // The events are static and outlive this object, so the handlers added in Start are taken off
    // here.
    RaceManager::onBenchmarkStart.Remove(&GameManager::OnBenchmarkStart);
    RaceManager::onBenchmarkFinish.Remove(&GameManager::OnFinishBenchmark);
    BootHooks::UnsubscribeConnections();
}

engine::Task<void> GameManager::Load() {
    BootHooks::StartLoad();
    _initialLoadProgress = 0;
    _metaProgress = 0;
    co_await InitialLoad::Initialize(InitialLoad::Return_DefaultBundles(), [this](float p) {
        _initialLoadProgress = p;
        UpdateProgress();
    });
    // Every race and screen needs the catalogue: without it the game cannot go on.
    if (!CarList_Config::instance) {
        // Stopping here leaves _booted and _loading false and never calls the meta game's load or
        // the splash hook; a filled _stopReason is what tells this state from a boot still under
        // way.
        _stopReason = std::string("the car list '") + std::string(CarList_Config::kAssetName) + "' of the bundle '" +
                      std::string(CarList_Config::kBundleName) + "' is missing or broken";
        DebugLog_System::DebugLog("Boot", "The boot stopped: " + _stopReason, DebugLog_System::DebugLogType::Error);
        co_return;
    }
    // Must be set before the hook is called: the default hook grants access at once, so OnComplete
    // may clear the flag before LoadAsync returns. Setting it afterwards could leave the loop
    // below waiting for good.
    _loading = true;
    BootHooks::LoadAsync([this](bool developerDevice) { complete_ = OnComplete(developerDevice); });
    while (_loading) co_await engine::NextFrame();
    // The meta game's share has no steps in between: it jumps from 0 to 100 when the wait ends,
    // which moves the reported total from 90 to 100 after a full first load.
    _metaProgress = 100;
    UpdateProgress();
    _booted = true;
    BootHooks::SplashLoadComplete();
}

// Fills the two marks of the path pattern, each of which must be present because replace throws on
// a position that was not found. The slash is added only where it is needed: "base" and "base/"
// give the same address, and an empty server gives the bare path.
std::string GameManager::Return_ManifestAddress(const std::string& _server, bool _developerDevice) {
    std::string path = kManifestPath;
    path.replace(path.find('@'), 1, _developerDevice ? "Dev" : "Prod");
    path.replace(path.find('#'), 1, AssetBundles_System::Return_TargetPlatform());
    if (!_server.empty() && _server.back() != '/') return _server + "/" + path;
    return _server + path;
}

engine::Task<void> GameManager::OnComplete(bool _developerDevice) {
    // Whatever fails here, the player is let in on the saved manifest: a stuck splash helps nobody.
    try {
        if (contentServer.empty())
            DebugLog_System::DebugLog("Boot", "No content server is set: the bundles come from the game's own folder",
                                      DebugLog_System::DebugLogType::Normal);
        else
            co_await AssetBundles_System::DownloadAssetBundlesFromServer(
                Return_ManifestAddress(contentServer, _developerDevice), {});
        if (_developerDevice) {
            if (devConsole) devConsole->SetActive(true);
        } else {
            // Logged before the switch below, since a line written after it would be lost.
            DebugLog_System::DebugLog("Boot", "Not a developer's device: the log is switched off",
                                      DebugLog_System::DebugLogType::Normal);
            engine::Log::SetEnabled(false);
            if (devConsole) engine::Destroy(devConsole.get());
        }
        // The remote record overrides the profile only when a profile exists, it does not ask for
        // local data, and the online services have a record; otherwise the profile stays as it was
        // read.
        AB_Config* profile = AB_Config::instance.get();
        const Remote_ABData* remote = BootHooks::RemoteTuning();
        if (profile && !profile->abData.useLocalData && remote) profile->Set_Data(*remote);
    } catch (const engine::TaskCancelled&) {
        // Cancellation is passed on instead of being handled as a failed step, so a cancelled
        // routine never reaches the line that ends the wait.
        throw;
    } catch (const std::exception& e) {
        DebugLog_System::DebugLog("Boot", std::string("The end of the boot failed: ") + e.what(),
                                  DebugLog_System::DebugLogType::Error);
    }
    // Releases the loop in Load, after success and after a logged failure alike.
    _loading = false;
}

// Weighs the first load at 0.9 and the meta game at 0.1: a first load at 50 reports 45, a finished
// one 90, and both finished 100.
void GameManager::UpdateProgress() const {
    onProgressAction.Invoke(_metaProgress * 0.1f + _initialLoadProgress * 0.9f);
}

void GameManager::SetFrameRate(int _targetFrameRate) {
    // A stored rate of 0 or less would stop the physics; such a record was damaged.
    if (_targetFrameRate <= 0) {
        DebugLog_System::DebugLog("Boot", "Refused the frame rate " + std::to_string(_targetFrameRate),
                                  DebugLog_System::DebugLogType::Warning);
        return;
    }
    engine::Application::SetTargetFrameRate(_targetFrameRate);
    // One physics step per frame at the target rate: 60 gives a step of about 0.0167 seconds, 30
    // one of about 0.0333.
    engine::Time::SetFixedDeltaTime(1.0f / static_cast<float>(_targetFrameRate));
}

void GameManager::UpdateTargetFrameRate() {
    if (SettingsData::instance) SetFrameRate(SettingsData::instance->targetFps);
}

void GameManager::OnRaceCompleteQuit(RaceResultData*) { engine::LightmapSettings::lightmaps.clear(); }

void GameManager::OnRaceAbandonQuit() { engine::LightmapSettings::lightmaps.clear(); }

void GameManager::OnBenchmarkStart(int _index) {
    if (!SettingsData::instance) return;
    // The quality goes into the settings first, because Update_Everything is what then applies
    // them.
    SettingsData::instance->Set_BenchmarkQuality(_index);
    SettingsUpdater::Update_Everything();
}

void GameManager::OnFinishBenchmark(int _index) {
    if (!SettingsData::instance) return;
    SettingsData::instance->Set_BenchmarkQuality(_index);
    // Unlike the start of the benchmark, its finish also saves the settings, so the quality passed
    // here is the one written.
    SettingsUpdater::SaveLocalData();
    SettingsUpdater::UpdateDebug();
    SettingsUpdater::Update_Everything();
}
