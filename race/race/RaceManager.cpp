#include "race/race/RaceManager.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay/CarSkill_Active_Nitro.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_Manager.h"
#include "race/gameplay/RaceGameplay_RuntimeData.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/gameplay_track/RCC_DetectionZone.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/inputs/InputController_AI.h"
#include "race/inputs/InputController_Player_CurveZone.h"
#include "race/inputs/RaceInputs_Manager.h"
#include "race/race/Benchmark_Config.h"
#include "race/race/CarConnections.h"
#include "race/race/Cheats.h"
#include "race/race/MirrorController.h"
#include "race/race/RaceConnections.h"
#include "race/race/RaceCrashReport_System.h"
#include "race/race/SpawnCars.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "toolkit/ui_widgets/ProgressBar_Controller.h"
#include "toolkit/utils/AsyncTools.h"

ENGINE_REGISTER_AS(engine::Component, RaceManager, RaceManager::kTypeName)

namespace {
constexpr const char* kRaceScene = "Race";

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "." : "") + parts[i];
    return out;
}

RaceGameplayCar_Controller* CarAt(int index) {
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    if (!refs || index < 0 || index >= static_cast<int>(refs->allGameplayCars.size())) return nullptr;
    return refs->allGameplayCars[index];
}

std::string TrueFalse(bool b) {
    return b ? "True" : "False";
}

std::string RaceSummary(const RaceInitializeData& d) {
    std::vector<std::string> tracks, inverse;
    for (int t : d.tracks) tracks.push_back(std::to_string(t));
    for (auto f : d.inverse) inverse.push_back(TrueFalse(f != 0));
    return "Mode:" + d.gameMode + " - World:" + d.world + " - Tracks:" + Join(tracks) +
           " - Inverse:" + Join(inverse) + " - Mirror:" + TrueFalse(d.mirror) + " - Climate:" + d.climate;
}

// Leaves the engine running whatever happened to the loading: a race that is not active must not keep
// the world frozen.
void ReleaseFrozenTime() {
    if (RaceInputFeedbackData::timeScale <= 0) RaceInputFeedbackData::timeScale = 1;
    if (engine::Time::timeScale() <= 0)
        engine::Time::SetTimeScale(static_cast<float>(RaceInputFeedbackData::timeScale));
}
}  // namespace

RaceManager::RaceManager() : raceInputsManager(std::make_unique<RaceInputs_Manager>()) {}

RaceManager::~RaceManager() {
    if (instance == this) instance = nullptr;
}

void RaceManager::OnDestroy() {
    // A destroyed race must not stay reachable from the class-wide entry points.
    if (instance == this) instance = nullptr;
}

void RaceManager::CrashlyticsState(const std::string& key, const std::string& value) {
    RaceCrashReport_System::SetCustomKey(key, value);
}

void RaceManager::ResetCrashlyticsKeys() {
    CrashlyticsState(RACE_STATE, "deactivated");
    for (const char* key : {RACE_LOADING, "raceCars", "raceStars", "raceBoss", "raceProgress", "raceTrack"})
        CrashlyticsState(key, "");
}

int RaceManager::Return_LoadingPercent(const float (&p)[7]) {
    static constexpr int kWeights[7] = {10, 50, 20, 5, 5, 5, 5};
    int percent = 0;
    for (int i = 0; i < 7; ++i) percent += static_cast<int>(std::floor(kWeights[i] * p[i]));
    return percent;
}

// ---- Loading pipeline ----

engine::Task<bool> RaceManager::PlayRaceAsync(RaceInitializeData data, bool lowMemory, bool applyBenchmark) {
    engine::Handle<RaceManager> race;
    try {
        CrashlyticsState(RACE_STATE, "loading");
        CrashlyticsState(RACE_LOADING, "Pre");
        CrashlyticsState("raceCars", std::to_string(data.carData.size()));
        CrashlyticsState("raceStars", std::to_string(data.targetStars));
        CrashlyticsState("raceBoss", std::to_string(data.boss));
        CrashlyticsState("raceTrack", RaceSummary(data));
        CreateRaceScene();
        CreateNewRaceManager();
        race = instance;
        race->data_ = std::move(data);
        co_await race->RunPipelineAsync(lowMemory, applyBenchmark);
        co_return true;
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("RACE INITIALIZE ERROR\n") + e.what());
        RaceCrashReport_System::Log(e.what());
    }
    if (race) race->loading = false;
    ReleaseFrozenTime();
    co_return false;
}

engine::Task<void> RaceManager::RunPipelineAsync(bool lowMemory, bool applyBenchmark) {
    engine::Handle<RaceManager> self(this);
    auto alive = [&] {
        if (!self) throw std::runtime_error("the race manager was destroyed while loading");
    };
    const RaceInitializeData& d = data_;
    context_.data = &data_;
    context_.lowMemory = lowMemory;
    context_.carNames = d.Return_Cars();
    context_.elementNames = d.Return_CarsElements();
    context_.engineNames = d.Return_CarsAudio();
    context_.inverse.assign(d.inverse.begin(), d.inverse.end());

    loading = true;
    LoadingProgressAsync();
    world = d.world;
    track.assign(d.tracks.begin(), d.tracks.end());

    co_await CreateManagers(d.gameMode);
    alive();
    co_await UnloadAssetBundlesAsync(lowMemory);
    alive();
    co_await LoadAssetBundlesAsync();
    alive();
    co_await LoadAssetsAsync();
    alive();
    co_await AsyncTools::WaitToNextFrame();
    alive();
    progress5 = 0;
    RaceConnections::RaceConnections_Subscribe(*this);
    co_await AsyncTools::WaitToNextFrame();
    alive();
    Initialize();
    progress5 = 1;
    co_await AsyncTools::WaitToNextFrame();
    alive();
    CrashlyticsState(RACE_LOADING, "longWait");
    co_await engine::Delay(2000);
    alive();
    RaceInputFeedbackData::timeScale = 1;
    UpdateTimeScale();
    progress6 = 0;
    co_await CameraScanAsync();
    alive();
    progress6 = 1;
    progress7 = 0;
    co_await BenchmarkAsync(applyBenchmark);
    alive();
    progress7 = 1;
    co_await engine::Delay(100);
    alive();
    Activate();
    loading = false;
    CrashlyticsState(RACE_STATE, "initialCameraAnimation");
}

void RaceManager::CreateRaceScene() {
    if (!SceneLoader_System::Return_IsSceneLoaded(kRaceScene)) engine::SceneManager::CreateScene(kRaceScene);
}

void RaceManager::CreateNewRaceManager() {
    engine::Scene* previous = engine::SceneManager::GetActiveScene();
    engine::Scene* raceScene = engine::SceneManager::GetSceneByName(kRaceScene);
    if (raceScene) engine::SceneManager::SetActiveScene(raceScene);
    if (instance) {
        RaceManager* old = instance;
        instance = nullptr;
        engine::DestroyImmediate(old->gameObject());
    }
    engine::GameObject* object = engine::GameObject::Create(kRaceScene, raceScene);
    auto component = engine::TypeRegistry::Create<engine::Component>(kTypeName);
    if (!component) throw std::runtime_error("no race manager class");
    instance = static_cast<RaceManager*>(object->AddComponent(std::move(component)));
    if (previous) engine::SceneManager::SetActiveScene(previous);
}

std::unique_ptr<RaceManager_Section> RaceManager::CreateSection(const std::string& name, bool required) {
    auto section = engine::TypeRegistry::Create<RaceManager_Section>(name);
    if (!section) {
        if (required) throw std::runtime_error("no race manager class named " + name);
        engine::Log::Warning("Race: no " + name + " in this build; the race goes on without it");
    }
    return section;
}

engine::Task<void> RaceManager::CreateOrTearDown(std::unique_ptr<RaceManager_Section>& slot, const char* name,
                                                 bool on) {
    if (on) {
        slot = CreateSection(name, false);
        co_return;
    }
    if (auto leftover = engine::TypeRegistry::Create<RaceManager_Section>(name)) co_await leftover->Destroy();
}

engine::Task<void> RaceManager::CreateManagers(std::string mode) {
    using F = RaceInputFeedbackData;
    CrashlyticsState(RACE_LOADING, "creatingManagers");
    raceGameplayManager = RaceGameplay_Manager::Create(mode);
    if (!raceGameplayManager)
        throw std::runtime_error(std::string("no game mode class named ") + kGameModePrefix + mode);
    co_await CreateOrTearDown(raceCameraManager, "RaceCamera_Manager", F::gameRaceCamera);
    if (F::gameRaceCameraEffects)
        raceCameraEffectsManager = CreateSection("RaceCameraEffects_Manager", false);
    co_await CreateOrTearDown(raceHudManager, "RaceHud_Manager", F::gameRaceHud);
    co_await CreateOrTearDown(raceVisualsWorldManager, "RaceVisualsWorld_Manager", F::gameRaceVisualsWorld);
    if (F::gameRaceVisualsCar && F::gameRaceVisualsCarModel)
        raceVisualsCarModelManager = CreateSection("RaceVisualsCarModel_Manager", false);
    if (F::gameRaceVisualsCar && F::gameRaceVisualsCarEffects)
        raceVisualsCarEffectsManager = CreateSection("RaceVisualsCarEffects_Manager", false);
    if (F::gameRaceAudioWorld) raceAudioWorldManager = CreateSection("RaceAudioWorld_Manager", false);
    if (F::gameRaceAudioCar) raceAudioCarManager = CreateSection("RaceAudioCar_Manager", false);
    if (F::gameRaceAudioHud) raceAudioHUDManager = CreateSection("RaceAudioHUD_Manager", false);
}

std::vector<RaceManager_Section*> RaceManager::Return_Sections() const {
    std::vector<RaceManager_Section*> out;
    for (auto* s :
         {raceVisualsWorldManager.get(), raceVisualsCarModelManager.get(), raceAudioCarManager.get(),
          raceAudioWorldManager.get(), raceAudioHUDManager.get(), raceVisualsCarEffectsManager.get(),
          raceHudManager.get(), raceCameraManager.get(), raceCameraEffectsManager.get()})
        if (s) out.push_back(s);
    return out;
}

engine::Task<void> RaceManager::UnloadAssetBundlesAsync(bool lowMemory) {
    CrashlyticsState(RACE_LOADING, "unloadingAssetBundles");
    progress1 = 0;
    std::vector<std::string> names = RaceGameplay_Manager::Return_AssetBundles_Unload(world);
    for (auto* s :
         {raceVisualsWorldManager.get(), raceVisualsCarModelManager.get(), raceAudioCarManager.get()})
        if (s)
            for (auto& n : s->Return_AssetBundles_Unload(context_)) names.push_back(n);
    if (lowMemory)
        for (auto* bundle : AssetBundles_System::Return_LoadedAssetBundles())
            if (bundle && bundle->name().find("ui_metagame_unit") != std::string::npos)
                names.push_back(bundle->name());
    for (auto& name : names) {
        CrashlyticsState(RACE_LOADING, "unloadingAssetBundles." + name);
        co_await AssetBundles_System::Unload_AssetBundle(name);
    }
    progress1 = 1;
}

engine::Task<void> RaceManager::LoadAssetBundlesAsync() {
    CrashlyticsState(RACE_LOADING, "loadingAssetBundles");
    progress2 = 0;
    std::vector<std::unique_ptr<AssetBundles_System::AssetBundleLoader>> loaders;
    std::vector<engine::Task<void>> loads;
    std::vector<std::pair<std::string, bool>> wanted = RaceGameplay_Manager::Return_AssetBundles(world);
    for (auto* s : Return_Sections())
        for (auto& pair : s->Return_AssetBundles(context_)) wanted.push_back(pair);
    for (auto& [name, full] : wanted) {
        if (AssetBundles_System::Return_IsAssetBundleLoaded(name)) continue;
        loaders.push_back(std::make_unique<AssetBundles_System::AssetBundleLoader>());
        loads.push_back(loaders.back()->Load_AssetBundle(name, full));
    }
    if (!loaders.empty()) {
        for (;;) {
            float sum = 0;
            bool done = true;
            for (size_t i = 0; i < loaders.size(); ++i) {
                sum += loaders[i]->progress;
                // A load task that ended without marking its loader (a name that got registered meanwhile)
                // counts as done, so the wait cannot hang.
                done = done && (loaders[i]->complete || loads[i].IsCompleted());
            }
            progress2 = sum / loaders.size();
            if (done) break;
            co_await engine::NextFrame();
        }
    }
    progress2 = 1;
}

engine::Task<void> RaceManager::LoadAssetsAsync() {
    CrashlyticsState(RACE_LOADING, "loadAssets");
    progress3 = 0;
    CrashlyticsState(RACE_LOADING, "loadAssets.gameplay");
    co_await raceGameplayManager->LoadAssetsAsync(world);
    if (raceHudManager) {
        CrashlyticsState(RACE_LOADING, "loadAssets.hud");
        co_await raceHudManager->LoadAssetsAsync(context_);
    }
    if (raceVisualsWorldManager) {
        CrashlyticsState(RACE_LOADING, "loadAssets.visualsWorld");
        co_await raceVisualsWorldManager->LoadAssetsAsync(context_);
    }
    if (raceCameraManager) {
        CrashlyticsState(RACE_LOADING, "loadAssets.camera");
        co_await raceCameraManager->LoadAssetsAsync(context_);
    }
    if (raceCameraEffectsManager) {
        CrashlyticsState(RACE_LOADING, "loadAssets.camera.effects");
        // The lens effects hang under the race camera: without one there is nothing to attach them to.
        if (!raceCameraManager) throw std::runtime_error("camera effects need the race camera");
        co_await raceCameraEffectsManager->LoadAssetsAsync(context_);
    }
    progress3 = 1;
    co_await AsyncTools::WaitToNextFrame();
    CrashlyticsState(RACE_LOADING, "raceGameObjectPool");
    progress4 = 1;
}

engine::Task<void> RaceManager::LoadingProgressAsync() {
    engine::Handle<RaceManager> self(this);
    double t = 0;
    while (self && self->loading) {
        // A real frame wait: the short wait may complete at once, which would spin this loop.
        co_await engine::NextFrame();
        if (!self || !self->loading) break;
        const float p[7] = {progress1, progress2, progress3, progress4, progress5, progress6, progress7};
        const int percent = Return_LoadingPercent(p);
        t += engine::Time::deltaTime();
        const int seconds = static_cast<int>(t);
        char clock[16];
        std::snprintf(clock, sizeof clock, "%02d:%02d", (seconds / 60) % 100, seconds % 60);
        ProgressBar_Controller::Do_Define_LoadingProgress(percent / 100.0f, clock,
                                                          std::to_string(percent) + "%");
    }
    ProgressBar_Controller::Do_Define_LoadingProgress(0.0f, "", "");
}

engine::Task<void> RaceManager::CameraScanAsync() {
    CrashlyticsState(RACE_LOADING, "cameraScan");
    if (!raceCameraManager || !raceCameraManager->SetCamera_ToLookZones(true)) co_return;
    const int delay = 30;
    // Everything the race can show is drawn once: car effects and models, the track scenes, the lens
    // effects and finally the rig's virtual cameras.
    RaceManager_Section* const shown[] = {raceVisualsCarEffectsManager.get(),
                                          raceVisualsCarModelManager.get(), raceVisualsWorldManager.get(),
                                          raceCameraEffectsManager.get(), raceCameraManager.get()};
    for (auto* s : shown)
        if (s) co_await s->WarmUpAsync(*this, delay);
    for (auto* s : shown)
        if (s) s->WarmUpEnd();
    raceCameraManager->SetCamera_ToLookZones(false);
}

engine::Task<void> RaceManager::BenchmarkAsync(bool applyBenchmark) {
    CrashlyticsState(RACE_LOADING, "benchmark");
    if (!raceCameraManager || !raceCameraManager->SetCamera_ToLookZones(true)) co_return;
    engine::Camera* camera = raceCameraManager->Return_SceneCamera();
    if (applyBenchmark) {
        if (!raceVisualsWorldManager) throw std::runtime_error("the benchmark needs the world visuals");
        raceVisualsWorldManager->PlaceAtLookPoint(camera, !context_.inverse.empty() && context_.inverse[0]);
        RamBenchmark tier = Benchmark_Config::Return_Benchmark();
        if (onBenchmarkStart.HasHandlers()) onBenchmarkStart(static_cast<int>(tier.defaultQuality));
        engine::Application::SetTargetFrameRate(60);
        RamBenchmark::BenchmarkQuality result = tier.defaultQuality;
        if (tier.doBenchmark)
            result = Benchmark_Config::instance->Return_Result(tier, co_await Get_FPSBenchmark());
        if (onBenchmarkFinish.HasHandlers()) onBenchmarkFinish(static_cast<int>(result));
    }
    raceCameraManager->SetCamera_ToLookZones(false);
}

engine::Task<float> RaceManager::Get_FPSBenchmark() {
    float d = 1.0f / 60;
    float samples[60];
    for (int i = 0; i < 60; ++i) {
        d += (engine::Time::unscaledDeltaTime() - d) * 0.1f;
        samples[i] = d * 1000;
        co_await engine::NextFrame();
    }
    float sum = 0;
    for (int i = 30; i < 60; ++i) sum += samples[i];
    co_return 1000 / (sum / 30);
}

// ---- Initialisation, activation and the frame loop ----

void RaceManager::Section(const char* key, RaceManager_Section* section,
                          void (*call)(RaceManager&, RaceManager_Section&)) {
    CrashlyticsState(RACE_LOADING, key);
    if (section) call(*this, *section);
}

void RaceManager::Initialize() {
    const RaceInitializeData& d = data_;
    CrashlyticsState(RACE_LOADING, "initialize");
    RaceInputFeedbackData::timeScale = 0;
    UpdateTimeScale();
    // The race's clock starts here: its fixed steps fall on the same frames and its times read the same,
    // however long the loading took and whatever raced before in this process.
    engine::Time::RestartSimulationClock();
    gameMode = d.gameMode;
    isMirror = d.mirror;
    isTutorial = d.gameMode == "Tutorial";
    isFtue = d.ftueActive;
    targetStars = d.targetStars;
    currentTrack = d.tracks.empty() ? 0 : d.tracks[0];
    if (context_.inverse.empty()) context_.inverse = {false};
    if (onActivateRaceAction.HasHandlers()) onActivateRaceAction();

    auto init = [](RaceManager& r, RaceManager_Section& s) { s.Initialize(r, r.context_); };
    CrashlyticsState(RACE_LOADING, "section.gameplay");
    raceGameplayManager->Initialize(d.gameMode, d.targetStars, d.world, d.tracks, d.mirror,
                                    d.pointsToGetStars,
                                    d.inverse.empty() ? std::vector<uint8_t>{0} : d.inverse);
    Section("section.hud", raceHudManager.get(), init);
    Section("section.visualsWorld", raceVisualsWorldManager.get(), init);
    Section("section.visualsCarModel", raceVisualsCarModelManager.get(), init);
    Section("section.visualsCarEffects", raceVisualsCarEffectsManager.get(), init);
    Section("section.audioWorld", raceAudioWorldManager.get(), init);
    Section("section.audioCar", raceAudioCarManager.get(), init);
    Section("section.audioHud", raceAudioHUDManager.get(), init);
    CrashlyticsState(RACE_LOADING, "spawnCars");
    std::string lowerWorld = d.world;
    for (char& ch : lowerWorld) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    SpawnCars::Initialize(*this, d.gameMode, d.ftueActive, d.carData, static_cast<int>(d.tracks.size()),
                          track, lowerWorld, d.Return_TeamRace());
    CrashlyticsState(RACE_LOADING, "section.inputs");
    int team = 0;
    for (auto& car : d.carData) team += car.playerTeam ? 1 : 0;
    raceInputsManager->Initialize(static_cast<int>(d.carData.size()), d.targetStars, team > 1);
    Section("section.camera", raceCameraManager.get(), init);
    Section("section.cameraEffects", raceCameraEffectsManager.get(), init);
    CrashlyticsState(RACE_LOADING, "section.hudMinimap");
    CrashlyticsState(RACE_LOADING, "initialize.startCarEngines");
    raceGameplayManager->StartCarEngines();
    CrashlyticsState(RACE_LOADING, "initialize.mirror");
    MirrorController::Global_OnMirrorChange(isMirror);
    if (onMirrorActiveAction.HasHandlers()) onMirrorActiveAction(isMirror);
    CrashlyticsState(RACE_LOADING, "initialize.audioPause");
    CrashlyticsState(RACE_LOADING, "initialize.cheats");
    Cheats::Initialize(raceVisualsWorldManager != nullptr, raceVisualsCarModelManager != nullptr);
    CrashlyticsState(RACE_LOADING, "initialize.setUser");
    int player = 0;
    for (size_t i = 0; i < d.carData.size(); ++i)
        if (d.carData[i].player) {
            player = static_cast<int>(i);
            break;
        }
    Set_UserCar(player, true);
    initialized = true;
    activated = false;
    sceneQuit = false;
    CrashlyticsState(RACE_LOADING, "initialize.finalAction");
    if (onRaceInitialized.HasHandlers()) onRaceInitialized();
    CrashlyticsState(RACE_LOADING, "initialize.complete");
}

void RaceManager::Activate() {
    CrashlyticsState(RACE_LOADING, "activating");
    raceGameplayManager->Activate();
    if (raceAudioHUDManager) raceAudioHUDManager->Activate();
    if (raceHudManager) raceHudManager->Activate();
    if (raceCameraManager) raceCameraManager->Activate();
    RaceInputFeedbackData::timeScale = 1;
    UpdateTimeScale();
    activated = true;
    CrashlyticsState(RACE_LOADING, "complete");
}

void RaceManager::Update() {
    if (summonPause) PauseGame();
    if (summonResume) ResumeGame();
    if (!initialized || !activated) return;
    Pause_Step();
    if (!sceneQuit && !isPaused) Step();
}

void RaceManager::Pause_Step() {
    if (raceHudManager) raceHudManager->Pause_Step();
}

void RaceManager::Step() {
    if (raceGameplayManager->Return_A()) return;
    if (raceHudManager) raceHudManager->EarlyStep();
    const bool cancel =
        RaceGameplay_RuntimeData::instance && RaceGameplay_RuntimeData::instance->playerReachedEnd;
    raceInputsManager->Step(cancel);
    raceGameplayManager->Step();
    if (raceCameraManager) raceCameraManager->Step(cancel);
    if (raceCameraEffectsManager) raceCameraEffectsManager->Step(false);
    if (raceVisualsWorldManager) raceVisualsWorldManager->Step(false);
    if (raceVisualsCarModelManager) raceVisualsCarModelManager->Step(cancel);
    if (raceVisualsCarEffectsManager) raceVisualsCarEffectsManager->Step(cancel);
    // The HUD steps its minimap itself, and leaves it out once the player has finished.
    if (raceHudManager) raceHudManager->Step(cancel);
    if (raceAudioCarManager) raceAudioCarManager->Step(false);
    if (raceAudioHUDManager) raceAudioHUDManager->Step(false);
    if (raceAudioWorldManager) raceAudioWorldManager->Step(false);
}

void RaceManager::PauseGame() {
    summonPause = false;
    engine::Time::SetTimeScale(0);
    isPaused = true;
    if (onPauseAction.HasHandlers()) onPauseAction(true);
}

void RaceManager::ResumeGame() {
    summonResume = false;
    UpdateTimeScale();
    isPaused = false;
    if (onPauseAction.HasHandlers()) onPauseAction(false);
}

void RaceManager::OnApplicationFocus(bool focused) {
    if (!focused || !initialized) return;
    if (isFtue)
        ResumeGame();
    else if (!(RaceGameplay_RuntimeData::instance && RaceGameplay_RuntimeData::instance->playerReachedEnd))
        PauseGame();
}

void RaceManager::UpdateTimeScale() {
    engine::Time::SetTimeScale(static_cast<float>(RaceInputFeedbackData::timeScale));
}

void RaceManager::Set_TimeScale(float value) {
    // A pause holds the world still: the countdown that a pause cuts short asks for normal speed at that very
    // moment, and resuming applies the race's speed anyway.
    if (isPaused) return;
    engine::Time::SetTimeScale(value);
}

float RaceManager::Return_TimeScale() {
    return engine::Time::timeScale();
}

int RaceManager::Return_CarCount() const {
    return static_cast<int>(data_.carData.size());
}

void RaceManager::Set_UserCar(int car, bool fix) {
    if (fix) {
        RaceGameplayCar_Controller* oldCar = CarAt(userCar);
        RaceGameplayCar_Controller* newCar = CarAt(car);
        CarConnections::SubscribeCarWithFeedback(oldCar, false);
        CarConnections::SubscribeCarWithFeedback(newCar, true);
        if (oldCar) oldCar->Set_CheckDangerArea(false);
        if (newCar) {
            newCar->Set_CheckDangerArea(true);
            newCar->ForceAction();
        }
    }
    userCar = car;
}

engine::Camera* RaceManager::Return_SceneCamera() const {
    return raceCameraManager ? raceCameraManager->Return_SceneCamera() : nullptr;
}

void RaceManager::Deactivate(bool deactivateAction) {
    if (teardownDone_) return;
    teardownDone_ = true;
    CrashlyticsState(RACE_STATE, "deactivating");
    SpawnCars::DestroyCars(*this);
    raceInputsManager->Deactivate();
    if (raceGameplayManager) raceGameplayManager->Deactivate();
    for (auto* s : {raceVisualsWorldManager.get(), raceAudioHUDManager.get(), raceAudioWorldManager.get(),
                    raceAudioCarManager.get(), raceHudManager.get(), raceCameraManager.get(),
                    raceCameraEffectsManager.get()})
        if (s) s->Deactivate();
    if (deactivateAction && onRaceDeactivateAction.HasHandlers()) onRaceDeactivateAction();
    initialized = activated = false;
    if (instance == this) instance = nullptr;
    if (gameObject() && !gameObject()->destroying()) engine::Destroy(gameObject());
    ResetCrashlyticsKeys();
}

// ---- Requests ----

void RaceManager::Invoke_SummonPauseGame() {
    if (!sceneQuit) summonPause = true;
}

void RaceManager::Invoke_SummonResumeGame() {
    if (!sceneQuit) summonResume = true;
}

void RaceManager::Invoke_RestartGame() {
    if (sceneQuit) return;
    if (onRaceRestartAction.HasHandlers()) onRaceRestartAction();
}

void RaceManager::Invoke_SettingsGame() {
    if (sceneQuit) return;
    if (onRaceSettingsAction.HasHandlers()) onRaceSettingsAction();
}

void RaceManager::Invoke_QuitGame() {
    if (sceneQuit) return;
    if (onRaceAbandonQuitAction.HasHandlers()) onRaceAbandonQuitAction();
}

void RaceManager::Invoke_EndRaceTap() {
    if (sceneQuit) return;
    // The race ends once: a second tap (or the all-cars-ended event after the HUD's tap) must not quit and
    // save the same race again.
    sceneQuit = true;
    RaceResultData* result = RaceGameplay_RuntimeData::instance
                                 ? RaceGameplay_RuntimeData::instance->raceResultData.get()
                                 : nullptr;
    if (onRaceCompleteQuitAction.HasHandlers()) onRaceCompleteQuitAction(result);
}

void RaceManager::OnStartEnd() {
    if (instance) instance->Invoke_EndRaceTap();
}

void RaceManager::OnChangeCamera() {
    RaceInputFeedbackData::inputCameraMode = !RaceInputFeedbackData::inputCameraMode;
    if (raceCameraManager) raceCameraManager->UpdateCameraMode(RaceInputFeedbackData::inputCameraMode);
}

void RaceManager::OnChangeAI() {
    RaceInputFeedbackData::inputAutoAi = !RaceInputFeedbackData::inputAutoAi;
    if (onSummonChangeAutomaticModeAction.HasHandlers())
        onSummonChangeAutomaticModeAction(RaceInputFeedbackData::inputAutoAi);
    if (!RaceInputFeedbackData::inputAutoAi && RaceInputFeedbackData::timeScale > 1) {
        RaceInputFeedbackData::timeScale = 1;
        UpdateTimeScale();
    }
    UpdatePlayerAI();
}

std::unique_ptr<InputController> RaceManager::CreatePlayerController(RaceGameplayCar_Controller* car) {
    auto player = std::make_unique<InputController_Player_CurveZone>();
    player->onAccelerometerAngleAction.Add(raceInputsManager.get(),
                                           &RaceInputs_Manager::OnAccelerometerAngleAction);
    player->Set_MirrorRace(isMirror);
    player->Set_MirrorActive(RaceInputFeedbackData::ppActive);
    player->Initialize(car, gameMode, isFtue, data_.tracks);
    return player;
}

void RaceManager::UpdatePlayerAI() {
    RaceGameplayCar_Controller* car = CarAt(userCar);
    auto& slots = raceInputsManager->inputControllers;
    if (car && userCar < static_cast<int>(slots.size())) {
        if (RaceInputFeedbackData::inputAutoAi) {
            auto ai = std::make_unique<InputController_AI>();
            ai->Set_PlayerGameplayCar(car);
            ai->Initialize(car, gameMode, isFtue, data_.tracks);
            if (slots[userCar]) slots[userCar]->Unsuscribe();
            slots[userCar] = std::move(ai);
            if (RaceGameplay_RuntimeData::instance && RaceGameplay_RuntimeData::instance->raceResultData)
                RaceGameplay_RuntimeData::instance->raceResultData->usedAuto = true;
        } else {
            auto player = CreatePlayerController(car);
            if (slots[userCar]) slots[userCar]->Unsuscribe();
            slots[userCar] = std::move(player);
            raceInputsManager->UpdatePlayerFuncs();
        }
    }
    if (onChangePlayerAiAction.HasHandlers()) onChangePlayerAiAction(RaceInputFeedbackData::inputAutoAi);
}

void RaceManager::OnOpenRaceEnd() {
    RaceGameplayCar_Controller* player = RaceGameplay_SceneReferences::instance
                                             ? RaceGameplay_SceneReferences::instance->playerGameplayCar
                                             : nullptr;
    RaceGameplay_RuntimeData* runtime = RaceGameplay_RuntimeData::instance;
    RaceResultData* result = runtime ? runtime->raceResultData.get() : nullptr;
    int order = 0;
    if (result && player)
        for (auto& car : result->carData)
            if (car.player) order = car.raceOrder;
    if (onOpenRaceEndAction.HasHandlers())
        onOpenRaceEndAction(order, result ? static_cast<int>(result->carData.size()) : 0,
                            runtime ? runtime->raceTime : 0, CarSkill_Active_Nitro::nitrosUsed);
}

void RaceManager::OnReselectCar(int n) {
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    if (!refs) return;
    int target = 0, seen = 0;
    for (size_t i = 0; i < refs->allGameplayCars.size(); ++i) {
        if (!refs->allGameplayCars[i]->Return_PlayerTeam()) continue;
        if (seen++ == n) {
            target = static_cast<int>(i);
            break;
        }
    }
    auto& slots = raceInputsManager->inputControllers;
    for (auto& slot : slots)
        if (slot && dynamic_cast<InputController_Player*>(slot.get())) {
            slot->Unsuscribe();
            slot.reset();
        }
    RaceGameplayCar_Controller* car = CarAt(target);
    if (!car || target >= static_cast<int>(slots.size())) return;
    slots[target] = CreatePlayerController(car);
    raceInputsManager->UpdatePlayerFuncs();
    // The controlled-car wiring moves with the car, so it exists exactly once, on the new car.
    RaceGameplayCar_Controller* old = refs->playerGameplayCar;
    if (old && old != car) {
        CarConnections::CarConnections_Subscribe_Player(old, false);
        old->Set_IsPlayer(false);
    }
    Set_UserCar(target, true);
    if (old != car) {
        refs->playerGameplayCar = car;
        CarConnections::CarConnections_Subscribe_Player(car, true);
        car->Set_IsPlayer(true);
    }
    raceInputsManager->OnPlayerCarReselect(target);
}

void RaceManager::OnSwapMinimap(int, int) {
    minimapSwaped = true;
}

void RaceManager::OnPlayerTeleport(RaceGameplayCar_Controller* car, RCC_DetectionZone* zone) {
    if (car) PlayerTeleportAsync(car, zone);
}

engine::Task<void> RaceManager::PlayerTeleportAsync(RaceGameplayCar_Controller* car,
                                                    RCC_DetectionZone* zone) {
    engine::Handle<RaceManager> self(this);
    engine::Handle<RaceGameplayCar_Controller> carHandle(car);
    engine::Handle<RCC_DetectionZone> zoneHandle(zone);
    const int next = car->Return_CurrentLap();
    auto [to, toIndex] = raceGameplayManager->Return_TeleportToWaypointInfo(next, true);
    auto [from, fromIndex] = raceGameplayManager->Return_TeleportFromWaypointInfo(next - 1, true);
    co_await engine::NextFrame();
    if (!self || !carHandle || !to || !from || !raceGameplayManager) co_return;
    if (next < static_cast<int>(track.size())) currentTrack = track[next];
    if (RaceGameplay_SceneReferences::instance)
        RaceGameplay_SceneReferences::instance->Set_CurrentTrack(next);
    car->carSectionRespawn.Get_TrackWaypoints(next);
    // Computer cars are carried along only when their model is on screen; without car models none is, and
    // each is teleported when it reaches the zone itself.
    car->Teleport(*from, *to, toIndex);
    if (zoneHandle) zoneHandle->teleportIA = true;
    (void)fromIndex;
    if (onPlayerTeleport.HasHandlers()) onPlayerTeleport();
}

void RaceManager::OnTeleportAI(RaceGameplayCar_Controller* car, bool behindPlayer) {
    if (!car || !raceGameplayManager) return;
    const int slot = car->Return_CurrentLap();
    auto [to, toIndex] = raceGameplayManager->Return_TeleportToWaypointInfo(slot, behindPlayer);
    auto [from, fromIndex] = raceGameplayManager->Return_TeleportFromWaypointInfo(slot - 1, behindPlayer);
    if (!to || !from) return;
    car->carSectionRespawn.Get_TrackWaypoints(slot);
    car->Teleport(*from, *to, toIndex);
    (void)fromIndex;
}

void RaceManager::OnInputMode(int mode, bool automatic) {
    if (onInputModeAction.HasHandlers()) onInputModeAction(mode, automatic);
    UpdatePlayerAI();
    if (raceHudManager) raceHudManager->OnAutomaticMode();
}

void RaceManager::OnElementCrashConfirm() {
    if (onRaceTutorialCrashElementAction.HasHandlers()) onRaceTutorialCrashElementAction();
}

void RaceManager::OnCompleteCinematicEndAnim() {
    CrashlyticsState(RACE_STATE, "results");
    if (onCompleteCinematicEndAnim.HasHandlers()) onCompleteCinematicEndAnim();
}

void RaceManager::OnCheckTutorialFPS() {
    if (onCheckTutorialFPS.HasHandlers()) onCheckTutorialFPS();
}

void RaceManager::OnRaceStart() {
    CrashlyticsState(RACE_STATE, "playing");
    if (onRaceStartAction.HasHandlers()) onRaceStartAction(isTutorial);
}

void RaceManager::OnPlayerReachEnd() {
    CrashlyticsState(RACE_STATE, "playerReachedEnd");
    CrashlyticsState("raceProgress", "100");
}

void RaceManager::OnRaceProgress(int progress) {
    if (progress <= lastIndex) return;
    lastIndex = progress;
    if (progress % 10 == 0 && progress >= 0 && progress <= 100)
        CrashlyticsState("raceProgress", std::to_string(progress));
    if (onRaceProgressAction.HasHandlers()) onRaceProgressAction(progress);
}
