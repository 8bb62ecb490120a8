#include "shell/boot/GameManager.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/render/LightmapSettings.h"
#include "race/race/RaceManager.h"
#include "shell/boot/BootHooks.h"
#include "shell/boot/InitialLoad.h"
#include "shell/general/SettingsData.h"
#include "shell/settings/SettingsUpdater.h"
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
    _loading = true;
    BootHooks::LoadAsync([this](bool) { _loading = false; });
    while (_loading) co_await engine::NextFrame();
    _metaProgress = 100;
    UpdateProgress();
    _booted = true;
    BootHooks::SplashLoadComplete();
}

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
    engine::Time::SetFixedDeltaTime(1.0f / static_cast<float>(_targetFrameRate));
}

void GameManager::UpdateTargetFrameRate() {
    if (SettingsData::instance) SetFrameRate(SettingsData::instance->targetFps);
}

void GameManager::OnRaceCompleteQuit(RaceResultData*) { engine::LightmapSettings::lightmaps.clear(); }

void GameManager::OnRaceAbandonQuit() { engine::LightmapSettings::lightmaps.clear(); }

void GameManager::OnBenchmarkStart(int _index) {
    if (!SettingsData::instance) return;
    SettingsData::instance->Set_BenchmarkQuality(_index);
    SettingsUpdater::Update_Everything();
}

void GameManager::OnFinishBenchmark(int _index) {
    if (!SettingsData::instance) return;
    SettingsData::instance->Set_BenchmarkQuality(_index);
    SettingsUpdater::SaveLocalData();
    SettingsUpdater::UpdateDebug();
    SettingsUpdater::Update_Everything();
}
