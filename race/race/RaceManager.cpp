/*
 * Runs a race from loading to teardown. PlayRaceAsync makes the race scene and a fresh manager,
 * then RunPipelineAsync goes through managers, bundles, assets, wiring, Initialize, camera scan,
 * benchmark and Activate, checking after its waits that the race still exists. From then on Update
 * carries out pause requests and steps the race, while handlers connected by the wiring answer the
 * HUD and the game mode. Loading, stepping and teardown walk the RaceSections rows and skip absent
 * managers. The static instance names the current race until Deactivate clears it, and
 * RaceInputFeedbackData::timeScale holds the race's speed across pauses.
 */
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
#include "race/race/RaceGameObjectPool.h"
#include "race/race/SpawnCars.h"
#include "race/race/SpawnCars_Parts.h"
#include "race/race/RaceSections.h"
#include "race/race/Car_Controller.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "engine/render/MeshRenderer.h"
#include "race/gameplay/RaceGameplay_Config.h"
#include "race/gameplay_track/GameplayTrack_Controller.h"
#include "race/presentation/AudioPause.h"
#include "race/presentation/IMinimapManager.h"
#include "race/presentation/IRaceAction_Renderer.h"
#include "race/presentation/IRaceAudioCar_Manager.h"
#include "race/presentation/IRaceAudioHUD_Manager.h"
#include "race/presentation/IRaceAudioWorld_Manager.h"
#include "race/presentation/IRaceAudioWorld_SceneReferences.h"
#include "race/presentation/IRaceCameraEffects_Manager.h"
#include "race/presentation/IRaceCamera_Manager.h"
#include "race/presentation/IRaceCamera_References.h"
#include "race/presentation/IRaceHudMinimap_SceneReferences.h"
#include "race/presentation/IRaceHudMinimap_TrackInfo.h"
#include "race/presentation/IRaceHud_Manager.h"
#include "race/presentation/IRaceHud_References.h"
#include "race/presentation/IRaceVisualsCarEffects_Manager.h"
#include "race/presentation/IRaceVisualsCarModel_Manager.h"
#include "race/presentation/IRaceVisualsWorld_Manager.h"
#include "race/presentation/IRaceVisuals_SceneReferences.h"
#include "race/presentation/ITriggerCulling_System.h"
#include "race/presentation/IVirtualCameraReferences.h"
#include "race/presentation/MinimapData.h"
#include "race/presentation/RaceAction_FinishLine_Mirror.h"
#include "race/presentation/RacePresentation.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "toolkit/ui_widgets/ProgressBar_Controller.h"
#include "toolkit/utils/AsyncTools.h"

ENGINE_REGISTER_AS(engine::Component, RaceManager, RaceManager::kTypeName)

namespace {
constexpr const char* kRaceScene = "Race";

// Puts a dot between the parts and none at the ends: 3 and 5 give 3.5, and an empty list gives an
// empty string.
std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "." : "") + parts[i];
    return out;
}

// Gives null when the scene references are missing or the index is negative or past the end, so
// callers may pass an index that does not fit the current list.
RaceGameplayCar_Controller* CarAt(int index) {
    RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance;
    if (!refs || index < 0 || index >= static_cast<int>(refs->allGameplayCars.size())) return nullptr;
    return refs->allGameplayCars[index];
}

// The hub that holds a race car.
Car_Controller* HubOf(RaceGameplayCar_Controller* car) {
    if (!car) return nullptr;
    for (auto& hub : SpawnCars::allCars)
        if (hub && hub->gameplayCar == car) return hub.get();
    // Reached only for a car that no spawned hub claims; the hub is then looked for on the car's
    // own object.
    return car->gameObject()->GetComponent<Car_Controller>();
}

// The hub of the car at `index` of the race's car list.
Car_Controller* HubAt(int index) {
    return HubOf(CarAt(index));
}

std::string TrueFalse(bool b) {
    return b ? "True" : "False";
}

// One line for the crash report. Tracks 3 and 5 with only the second reversed read as Tracks:3.5 -
// Inverse:False.True.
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
    // The stored speed is repaired first because the engine's is then set from it. Only values at
    // or below zero are replaced, so a race speed of 2 is left alone.
    if (RaceInputFeedbackData::timeScale <= 0) RaceInputFeedbackData::timeScale = 1;
    if (engine::Time::timeScale() <= 0)
        engine::Time::SetTimeScale(static_cast<float>(RaceInputFeedbackData::timeScale));
}
}  // namespace

RaceManager::RaceManager() : raceInputsManager(std::make_unique<RaceInputs_Manager>()) {}

RaceManager::~RaceManager() {
    // Compared first because instance may already name a newer race by the time a deferred
    // destruction gets here.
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
    // The keys are blanked, not removed, so a later report shows them empty instead of with the
    // last race's values.
    for (const char* key : {RACE_LOADING, "raceCars", "raceStars", "raceBoss", "raceProgress", "raceTrack"})
        CrashlyticsState(key, "");
}

int RaceManager::Return_LoadingPercent(const float (&p)[7]) {
    // One weight per loading step, adding up to 100. Each product is rounded down by itself: a
    // finished first step and a half-done second give 10 + 25 = 35, while half of a step weighing
    // 5 counts as 2. The total reaches 100 only when all seven are complete.
    static constexpr int kWeights[7] = {10, 50, 20, 5, 5, 5, 5};
    int percent = 0;
    for (int i = 0; i < 7; ++i) percent += static_cast<int>(std::floor(kWeights[i] * p[i]));
    return percent;
}

bool RaceManager::Alive(const engine::Handle<RaceManager>& race) {
    // A torn-down race keeps its object until the end of the frame; it is gone all the same.
    return race && !race->teardownDone_;
}

// ---- Loading pipeline ----

engine::Task<bool> RaceManager::PlayRaceAsync(RaceInitializeData data, bool lowMemory, bool applyBenchmark) {
    // Declared outside the try block so that the failure path can reach it. It stays empty if
    // creating the scene or the manager throws.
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
        // Moved only now, because the crash keys above still read from data.
        race->data_ = std::move(data);
        co_await race->RunPipelineAsync(lowMemory, applyBenchmark);
        co_return true;
    } catch (const engine::TaskCancelled&) {
        // Cancellation is no loading error: it goes on to the awaiting caller, with neither the
        // error log nor the false result.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("RACE INITIALIZE ERROR\n") + e.what());
        RaceCrashReport_System::Log(e.what());
    }
    // Ends the loop in LoadingProgressAsync, which then clears the progress bar. The failed race
    // object itself is not destroyed here.
    if (race) race->loading = false;
    ReleaseFrozenTime();
    co_return false;
}

engine::Task<void> RaceManager::RunPipelineAsync(bool lowMemory, bool applyBenchmark) {
    engine::Handle<RaceManager> self(this);
    // The object may be torn down during any wait below. The check goes through the handle and
    // throws, which stops the remaining steps; PlayRaceAsync catches the exception and returns
    // false.
    auto alive = [&] {
        if (!Alive(self)) throw std::runtime_error("the race was torn down while loading");
    };
    const RaceInitializeData& d = data_;
    // Managers read the set-up through this pointer, so data_ must stay in place for as long as
    // they use the context.
    context_.data = &data_;
    context_.lowMemory = lowMemory;
    context_.carNames = d.Return_Cars();
    context_.elementNames = d.Return_CarsElements();
    context_.engineNames = d.Return_CarsAudio();
    context_.inverse.assign(d.inverse.begin(), d.inverse.end());

    // Must be true before LoadingProgressAsync starts, since its loop ends as soon as this is
    // false. That task is not awaited and runs beside the pipeline.
    loading = true;
    LoadingProgressAsync();
    world = d.world;
    track.assign(d.tracks.begin(), d.tracks.end());

    // Comes first because the later steps ask which managers are present to decide what to unload,
    // load and initialise. Bundles are unloaded before new ones are requested, so both sets are
    // not held at once longer than needed.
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
    // Initialize left the time scale at 0. The camera scan and the benchmark run at normal speed,
    // but activated is still false, so Update does not step the race yet.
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
    // Remembered so that the scene active before the call can be made active again once the new
    // manager exists.
    engine::Scene* previous = engine::SceneManager::GetActiveScene();
    engine::Scene* raceScene = engine::SceneManager::GetSceneByName(kRaceScene);
    if (raceScene) engine::SceneManager::SetActiveScene(raceScene);
    if (instance) {
        RaceManager* old = instance;
        // Cleared before the destruction, so code that runs while the old race is being destroyed
        // finds no current race instead of one that is half gone.
        instance = nullptr;
        engine::DestroyImmediate(old->gameObject());
    }
    engine::GameObject* object = engine::GameObject::Create(kRaceScene, raceScene);
    // Made by its registered name, so the class registered under kTypeName decides what is built.
    // That class has to be a RaceManager, because the static_cast below does not check it.
    auto component = engine::TypeRegistry::Create<engine::Component>(kTypeName);
    if (!component) throw std::runtime_error("no race manager class");
    instance = static_cast<RaceManager*>(object->AddComponent(std::move(component)));
    if (previous) engine::SceneManager::SetActiveScene(previous);
}

engine::Task<void> RaceManager::CreateManagers(std::string mode) {
    CrashlyticsState(RACE_LOADING, "creatingManagers");
    raceGameplayManager = RaceGameplay_Manager::Create(mode);
    // The game mode is the one manager a race cannot do without, so an unknown mode stops the
    // loading here. A missing optional manager below is only logged, and its section stays absent.
    if (!raceGameplayManager)
        throw std::runtime_error(std::string("no game mode class named ") + kGameModePrefix + mode);
    for (const RaceSectionRow& row : RaceSections::Return_Rows()) {
        // A row with an empty name takes no part in creation by name, and Set_Manager skips it
        // too.
        if (!*row.name) continue;
        if (row.switchOn()) {
            std::unique_ptr<RaceManager_Section> made = RacePresentation::Create(row.name);
            if (!made)
                engine::Log::Warning(std::string("Race: no ") + row.name + " in this build; the race goes on without it");
            else if (!row.store(*this, std::move(made)))
                engine::Log::Error(std::string("Race: the class registered as ") + row.name +
                                   " is not that manager; the race goes on without it");
            continue;
        }
        // Switched off: what an earlier race left of this manager (its persistent scene) goes now.
        if (row.tearDownWhenOff && row.destroy)
            if (std::unique_ptr<RaceManager_Section> leftover = RacePresentation::Create(row.name))
                co_await row.destroy(*leftover);
    }
}

// Stores a manager in the row with the matching name. An unknown or empty name gives false, and
// the manager passed in is then destroyed, because this method took ownership of it.
bool RaceManager::Set_Manager(const std::string& name, std::unique_ptr<RaceManager_Section> manager) {
    for (const RaceSectionRow& row : RaceSections::Return_Rows())
        if (*row.name && name == row.name) return row.store(*this, std::move(manager));
    return false;
}

engine::Task<void> RaceManager::UnloadAssetBundlesAsync(bool lowMemory) {
    CrashlyticsState(RACE_LOADING, "unloadingAssetBundles");
    progress1 = 0;
    // All names are collected before the first unload, so neither the section rows nor the list of
    // loaded bundles is being walked while bundles go away.
    std::vector<std::string> names;
    for (const RaceSectionRow* row : RaceSections::Return_Order(&RaceSectionRow::unload))
        if (row->present(*this))
            for (auto& n : row->unloadList(*this)) names.push_back(n);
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
    // loaders and loads run in step: index i is the same bundle in both. The loaders are held by
    // pointer so that their addresses stay fixed when the vector grows while earlier loads are
    // already running.
    std::vector<std::unique_ptr<AssetBundles_System::AssetBundleLoader>> loaders;
    std::vector<engine::Task<void>> loads;
    std::vector<std::pair<std::string, bool>> wanted;
    for (const RaceSectionRow* row : RaceSections::Return_Order(&RaceSectionRow::load))
        if (row->present(*this))
            for (auto& pair : row->loadList(*this)) wanted.push_back(pair);
    for (auto& [name, full] : wanted) {
        if (AssetBundles_System::Return_IsAssetBundleLoaded(name)) continue;
        loaders.push_back(std::make_unique<AssetBundles_System::AssetBundleLoader>());
        loads.push_back(loaders.back()->Load_AssetBundle(name, full));
    }
    // With nothing to load, the average below would divide by zero; the step then counts as done
    // at once.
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
            // Plain average over the loaders, whatever the size of each bundle: loaders at 1, 0.5
            // and 0 give 0.5.
            progress2 = sum / loaders.size();
            if (done) break;
            co_await engine::NextFrame();
        }
    }
    progress2 = 1;
}

engine::Task<void> RaceManager::LoadAssetsAsync() {
    engine::Handle<RaceManager> self(this);
    CrashlyticsState(RACE_LOADING, "loadAssets");
    progress3 = 0;
    for (const RaceSectionRow* row : RaceSections::Return_Order(&RaceSectionRow::assets)) {
        if (!row->present(*this)) continue;
        CrashlyticsState(RACE_LOADING, row->assetsKey);
        co_await row->loadAssets(*this);
        // Checked after each section, because the next row would otherwise work on a race whose
        // managers are already gone.
        if (!Alive(self)) throw std::runtime_error("the race was torn down while loading its assets");
    }
    progress3 = 1;
    co_await AsyncTools::WaitToNextFrame();
    co_await RaceGameObjectPool::Initialize(SpawnCars_Parts::Return_EffectsTemplate(),
                                            SpawnCars_Parts::Return_AudioTemplate(),
                                            {this, &RaceManager::Set_Progress4});
}

engine::Task<void> RaceManager::LoadingProgressAsync() {
    engine::Handle<RaceManager> self(this);
    double t = 0;
    while (self && self->loading) {
        // A real frame wait: the short wait may complete at once, which would spin this loop.
        co_await engine::NextFrame();
        // Tested again after the wait, since the race can finish loading or be destroyed within
        // that frame.
        if (!self || !self->loading) break;
        const float p[7] = {progress1, progress2, progress3, progress4, progress5, progress6, progress7};
        const int percent = Return_LoadingPercent(p);
        t += engine::Time::deltaTime();
        const int seconds = static_cast<int>(t);
        char clock[16];
        // Minutes wrap at 100 so the text keeps five characters: 75 seconds read 01:15, and 6000
        // seconds read 00:00 again.
        std::snprintf(clock, sizeof clock, "%02d:%02d", (seconds / 60) % 100, seconds % 60);
        ProgressBar_Controller::Do_Define_LoadingProgress(percent / 100.0f, clock,
                                                          std::to_string(percent) + "%");
    }
    // Reached after success, failure and destruction alike, so the bar is cleared in each case.
    ProgressBar_Controller::Do_Define_LoadingProgress(0.0f, "", "");
}

int RaceManager::Return_CameraScanDelay() {
    // Held long enough to watch each look point when the scan is being checked by eye.
    return RaceGameplay_Config::instance && RaceGameplay_Config::instance->debugCameraScan ? 2000 : 30;
}

void RaceManager::TriggerCullingState(bool state) {
    if (!raceVisualsWorldManager) return;
    // Props of later slots stay off until the race reaches them; the first slot's go back to how they
    // were authored.
    auto apply = [state](IRaceAction_Renderer* props, bool firstTrack) {
        if (!props) return;
        // The test groups as (!state && firstTrack). With state true each renderer is enabled;
        // with state false the first slot gets its authored value and later slots get false.
        for (auto& renderer : props->meshRenderers)
            if (renderer) renderer->SetEnabled(!state && firstTrack ? props->initializedEnable : state);
    };
    const size_t scenes = raceVisualsWorldManager->currentSceneReferences.size();
    // Bounded by both lists, so a slot without a loaded scene or without a track number is left
    // out. The scene is looked up by the track number in the slot, not by the slot's index.
    for (size_t i = 0; i < scenes && i < track.size(); ++i) {
        IRaceVisuals_SceneReferences* refs = raceVisualsWorldManager->Return_SceneReferences(track[i]);
        ITriggerCulling_System* culling = refs ? refs->triggerCulling_System.get() : nullptr;
        if (!culling) continue;
        const bool first = i == 0;
        // A slot without a flag counts as forward. Only the prop set of the chosen direction is
        // touched; the other one keeps its state.
        const bool reverse = i < context_.inverse.size() && context_.inverse[i];
        apply(reverse ? culling->inverseAlwaysVisible.get() : culling->alwaysVisible.get(), first);
        for (auto& group : reverse ? culling->inverseRaceAction_Renderers : culling->raceAction_Renderers)
            apply(group.get(), first);
    }
}

engine::Task<void> RaceManager::CameraScanAsync() {
    engine::Handle<RaceManager> self(this);
    CrashlyticsState(RACE_LOADING, "cameraScan");
    // A race without its camera has nothing to warm up; without a scene camera neither.
    if (!raceCameraManager || !raceCameraManager->SetCamera_ToLookZones(true)) co_return;
    // The same rows serve to switch the warm-up on, to run it each frame and to switch it off, so
    // a section that was switched on is also switched back unless the race is torn down in
    // between.
    const auto shown = RaceSections::Return_Order(&RaceSectionRow::warmUp);
    for (const RaceSectionRow* row : shown)
        if (row->present(*this)) row->warmUpSection(*this, true);
    const int delay = Return_CameraScanDelay();
    if (raceVisualsWorldManager) {
        // Copied: a scene unloaded meanwhile must not pull the table from under the walk.
        const IRaceVisualsWorld_Manager::SceneTable scenes = raceVisualsWorldManager->currentSceneReferences;
        for (auto& [number, refs] : scenes) {
            if (!refs) continue;
            // Started as a task of its own, so that the sections' warm-up calls can run in every
            // frame the scan takes. The await after the loop then only collects a finished task.
            engine::Task<void> scan = raceCameraManager->StageScanAsync(refs->lookZones, delay);
            while (!scan.IsCompleted()) {
                co_await engine::NextFrame();
                // A race torn down meanwhile leaves at once: its managers and cars are gone with it.
                if (!Alive(self)) co_return;
                for (const RaceSectionRow* row : shown)
                    if (row->warmUpFrame && row->present(*this)) row->warmUpFrame(*this);
            }
            co_await scan;
        }
    }
    co_await ScanVirtualCamerasAsync(delay);
    // ScanVirtualCamerasAsync returns quietly when the race goes away, so this has to be checked
    // again before the managers are used.
    if (!Alive(self)) co_return;
    for (const RaceSectionRow* row : shown)
        if (row->present(*this)) row->warmUpSection(*this, false);
    raceCameraManager->SetCamera_ToLookZones(false);
}

engine::Task<void> RaceManager::ScanVirtualCamerasAsync(int delay) {
    engine::Handle<RaceManager> self(this);
    engine::Handle<IRaceCamera_References> rig = IRaceCamera_References::instance;
    if (!rig) co_return;
    rig->ActivateBrain();
    // Each camera is made live once; the initial one stays live for the race's opening.
    for (auto member : {&IRaceCamera_References::destroyVirtualCamera, &IRaceCamera_References::impactVirtualCamera,
                        &IRaceCamera_References::teleportVirtualCamera, &IRaceCamera_References::raceVirtualCamera}) {
        engine::Handle<IVirtualCameraReferences> camera = (*rig).*member;
        if (!camera) continue;
        camera->Enable(false);
        co_await engine::Delay(delay);
        // Both the race and the camera rig can disappear during the delay. The camera itself is
        // tested separately on the next line, as it may go while the rig stays.
        if (!Alive(self) || !rig) co_return;
        if (camera) camera->Disable(false);
    }
    if (rig->initialVirtualCamera) rig->initialVirtualCamera->Enable(false);
}

engine::Task<void> RaceManager::BenchmarkAsync(bool applyBenchmark) {
    engine::Handle<RaceManager> self(this);
    CrashlyticsState(RACE_LOADING, "benchmark");
    if (!raceCameraManager || !raceCameraManager->SetCamera_ToLookZones(true)) co_return;
    if (applyBenchmark) {
        // The frame rate is measured looking down the first track from where the race starts.
        IRaceVisuals_SceneReferences* refs = nullptr;
        if (raceVisualsWorldManager && !raceVisualsWorldManager->currentSceneReferences.empty())
            refs = raceVisualsWorldManager->currentSceneReferences.front().second.get();
        if (!refs || refs->lookZones.empty()) throw std::runtime_error("the benchmark needs a track look point");
        // If the first slot is run in reverse, the race starts at the other end of the track, so
        // the last look point is used instead of the first.
        const bool last = !context_.inverse.empty() && context_.inverse[0];
        raceCameraManager->DefineCameraPosition((last ? refs->lookZones.back() : refs->lookZones.front()).get());
        RamBenchmark tier = Benchmark_Config::Return_Benchmark();
        if (onBenchmarkStart.HasHandlers()) onBenchmarkStart(static_cast<int>(tier.defaultQuality));
        engine::Application::SetTargetFrameRate(60);
        // Stands as the result when the tier asks for no measurement, so onBenchmarkFinish gets a
        // quality on either path.
        RamBenchmark::BenchmarkQuality result = tier.defaultQuality;
        if (tier.doBenchmark) {
            const float fps = co_await Get_FPSBenchmark();
            if (!Alive(self)) co_return;
            result = Benchmark_Config::instance->Return_Result(tier, fps);
        }
        if (onBenchmarkFinish.HasHandlers()) onBenchmarkFinish(static_cast<int>(result));
    }
    raceCameraManager->SetCamera_ToLookZones(false);
}

// Measures over 60 frames using unscaled time, so the race's speed does not distort the figure.
// Each frame moves the running value a tenth of the way towards the latest frame time, starting
// from 1/60 second. The first 30 samples still carry much of that starting value and are left out;
// the other 30 are averaged in milliseconds and turned into frames per second. A steady 20 ms
// therefore gives about 50.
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

void RaceManager::Initialize() {
    const RaceInitializeData& d = data_;
    CrashlyticsState(RACE_LOADING, "initialize");
    // Freezes scaled time while the sections set themselves up. RunPipelineAsync sets the speed
    // back to 1 after its long wait, and ReleaseFrozenTime does so if loading fails before that.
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

    // The key is written before the section runs, so a report of a crash names the step that was
    // under way. It is written for absent sections too.
    for (const RaceSectionRow* row : RaceSections::Return_Order(&RaceSectionRow::initialize)) {
        CrashlyticsState(RACE_LOADING, row->initializeKey);
        if (row->present(*this)) row->initializeSection(*this);
    }
    CrashlyticsState(RACE_LOADING, "initialize.startCarEngines");
    // Used without a null check, because CreateManagers throws when there is no game mode.
    raceGameplayManager->StartCarEngines();
    CrashlyticsState(RACE_LOADING, "initialize.mirror");
    // Sent after the sections are initialised. Mirror objects enabled by then hear the event, and
    // those enabled later read the stored flag.
    MirrorController::Global_OnMirrorChange(isMirror);
    RaceAction_FinishLine_Mirror::Global_OnMirrorChange(isMirror);
    if (onMirrorActiveAction.HasHandlers()) onMirrorActiveAction(isMirror);
    CrashlyticsState(RACE_LOADING, "initialize.audioPause");
    AudioPause::OnInitializeRace();
    CrashlyticsState(RACE_LOADING, "initialize.cheats");
    Cheats::Initialize(raceVisualsWorldManager != nullptr, raceVisualsCarModelManager != nullptr);
    CrashlyticsState(RACE_LOADING, "initialize.setUser");
    // The first car marked as the player's becomes the user's car. If none is marked, car 0 is
    // taken.
    int player = 0;
    for (size_t i = 0; i < d.carData.size(); ++i)
        if (d.carData[i].player) {
            player = static_cast<int>(i);
            break;
        }
    Set_UserCar(player, true);
    initialized = true;
    // Between here and Activate the race is initialised but not active: Update still carries out
    // pause and resume requests, but neither the pause step nor the race step runs.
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
    if (IRaceHud_References* hud = IRaceHud_References::instance.get()) hud->Activate();
    if (IRaceCamera_References* rig = IRaceCamera_References::instance.get()) {
        rig->gameObject()->SetActive(true);
        if (raceCameraManager) raceCameraManager->ApplyClippingLevel(RaceInputFeedbackData::qualityLevel, 3);
        if (rig->initialVirtualCamera) rig->initialVirtualCamera->Enable(false);
    }
    RaceInputFeedbackData::timeScale = 1;
    UpdateTimeScale();
    // Set last, so the first Step finds the managers, the camera rig and the time scale already
    // activated.
    activated = true;
    CrashlyticsState(RACE_LOADING, "complete");
}

void RaceManager::Update() {
    // The request methods only raise flags; the work is done here, at the start of the frame, and
    // not inside a button's own event. If both flags are set in one frame, the pause runs first
    // and the race ends up resumed.
    if (summonPause) PauseGame();
    if (summonResume) ResumeGame();
    if (!initialized || !activated) return;
    // Runs while the race is paused and after it has quit, unlike Step below.
    Pause_Step();
    if (!sceneQuit && !isPaused) Step();
}

void RaceManager::Pause_Step() {
    if (raceHudManager) raceHudManager->Pause_Step();
}

void RaceManager::Step() {
    if (raceGameplayManager->Return_A()) return;
    if (raceHudManager) raceHudManager->EarlyStep();
    // Passed to each section's step, so a section can stop its work once the player has finished.
    // Missing runtime data counts as not finished.
    const bool cancel =
        RaceGameplay_RuntimeData::instance && RaceGameplay_RuntimeData::instance->playerReachedEnd;
    for (const RaceSectionRow* row : RaceSections::Return_Order(&RaceSectionRow::step))
        if (row->present(*this)) row->stepSection(*this, cancel);
}

void RaceManager::PauseGame() {
    summonPause = false;
    // Changes the engine's speed only. RaceInputFeedbackData::timeScale keeps the race's own
    // speed, so a race running at 2 returns to 2 when ResumeGame applies it.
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
    // Acts when focus comes back, not when it is lost. An initialised race then returns paused,
    // unless isFtue is set, in which case it resumes, or the player has already finished, in which
    // case nothing changes.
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
    // The cars that race: a set-up's cars past the grid were left out at the spawn.
    if (RaceGameplay_SceneReferences::instance && !SpawnCars::allCars.empty())
        return static_cast<int>(RaceGameplay_SceneReferences::instance->allGameplayCars.size());
    // Before the cars are spawned there is only the set-up to count from.
    return static_cast<int>(data_.carData.size());
}

// With fix false only the index is recorded. With fix true the feedback wiring, the danger check,
// the camera, the HUD and the minimap also move to the new car. userCar is written last, because
// the lookups of the old car above depend on its previous value. A car that cannot be found is
// skipped.
void RaceManager::Set_UserCar(int car, bool fix) {
    if (fix) {
        Car_Controller* oldHub = HubAt(userCar);
        Car_Controller* newHub = HubAt(car);
        // The old car is disconnected before the new one is connected. When both are the same car,
        // as can happen on the first call, it still ends up connected once; the danger check below
        // follows the same order.
        CarConnections::SubscribeCarWithFeedback(oldHub, false);
        CarConnections::SubscribeCarWithFeedback(newHub, true);
        RaceGameplayCar_Controller* oldCar = CarAt(userCar);
        RaceGameplayCar_Controller* newCar = CarAt(car);
        if (oldCar) oldCar->Set_CheckDangerArea(false);
        if (newCar) newCar->Set_CheckDangerArea(true);
        if (newCar && raceCameraManager)
            raceCameraManager->Set_UserCar(newCar->transform(), newCar->cameraLookAtPoint.get(),
                                           newHub ? newHub->cameraCar.get() : nullptr);
        if (newCar && raceHudManager)
            raceHudManager->Set_UserIndex(car, newCar->Return_SkillActiveAKey(), newCar->Return_SkillActiveBKey(),
                                          newCar->Return_SkillActiveAName(), newCar->Return_SkillActiveBName());
        if (IMinimapManager* minimap = IMinimapManager::instance.get()) minimap->Set_PlayerIndex(car);
        // Comes after the camera, the HUD and the minimap were pointed at this car, so whatever it
        // sets off meets them in their new state.
        if (newCar) newCar->ForceAction();
    }
    userCar = car;
}

// Fills parallel lists: cars, carTeams and carOrder share one index per car, and minimaps and
// waypoints share one per track slot. A missing car or track still gets an entry (null, false, 0
// or an empty list), because leaving it out would shift the ones after it. Only the length of
// tracks is used; the lookups go by slot position.
MinimapData RaceManager::Create_MinimapData(const std::vector<int>& tracks, bool mirror) const {
    MinimapData data;
    if (RaceGameplay_SceneReferences* refs = RaceGameplay_SceneReferences::instance)
        for (RaceGameplayCar_Controller* car : refs->allGameplayCars) {
            data.cars.push_back(car ? car->transform() : nullptr);
            data.carTeams.push_back(car && car->Return_PlayerTeam());
            data.carOrder.push_back(car ? car->Return_OrderScore() : 0);
        }
    data.isMirror = mirror;
    data.spawnDistanteMarker = {10, 10};
    IRaceHudMinimap_SceneReferences* map = IRaceHudMinimap_SceneReferences::instance.get();
    for (size_t slot = 0; slot < tracks.size(); ++slot) {
        IRaceHudMinimap_TrackInfo* info = map ? map->Return_TrackInfo(static_cast<int>(slot)) : nullptr;
        data.minimaps.push_back(info ? info->minimapTrack : engine::Handle<engine::Sprite>());
        GameplayTrack_Controller* gameplayTrack = RaceGameplay_SceneReferences::instance
                                                      ? RaceGameplay_SceneReferences::instance->Return_TrackInfo(
                                                            static_cast<int>(slot))
                                                      : nullptr;
        data.waypoints.push_back(gameplayTrack && gameplayTrack->trackWaypointContainer
                                     ? gameplayTrack->trackWaypointContainer->Return_ListAsTransforms()
                                     : std::vector<engine::Transform*>{});
    }
    return data;
}

engine::Camera* RaceManager::Return_SceneCamera() const {
    IRaceCamera_References* rig = IRaceCamera_References::instance.get();
    return rig ? rig->sceneCamera.get() : nullptr;
}

void RaceManager::Deactivate(bool deactivateAction) {
    if (teardownDone_) return;
    // Set before anything else, so a handler that calls Deactivate again returns at once, and
    // waiting tasks that test Alive see the race as gone even though its object still exists.
    teardownDone_ = true;
    CrashlyticsState(RACE_STATE, "deactivating");
    for (const RaceSectionRow* row : RaceSections::Return_Order(&RaceSectionRow::teardown))
        if (row->present(*this)) row->deactivateSection(*this);
    // The class-wide events and providers the race wiring reached outlive this race.
    RaceConnections::RaceConnections_Unsubscribe(*this);
    // Raised after the wiring is off but before instance is cleared, so a listener can still reach
    // this race through it.
    if (deactivateAction && onRaceDeactivateAction.HasHandlers()) onRaceDeactivateAction();
    initialized = activated = false;
    if (instance == this) instance = nullptr;
    // Skipped when the object is already being destroyed, so that destruction is not requested a
    // second time.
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
    // Null when there is no runtime data or no result yet, and handed on as it is, so handlers of
    // onRaceCompleteQuitAction have to allow for that.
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
    // A race speed above 1 is kept only while automatic driving is on. Taking back control at
    // speed 2 returns the race to 1.
    if (!RaceInputFeedbackData::inputAutoAi && RaceInputFeedbackData::timeScale > 1) {
        RaceInputFeedbackData::timeScale = 1;
        UpdateTimeScale();
    }
    UpdatePlayerAI();
}

// Builds a manual controller with the mirror flags set before Initialize. The caller owns it, puts
// it into the car's input slot and then calls UpdatePlayerFuncs, as both callers here do.
std::unique_ptr<InputController> RaceManager::CreatePlayerController(RaceGameplayCar_Controller* car) {
    auto player = std::make_unique<InputController_Player_CurveZone>();
    player->onAccelerometerAngleAction.Add(raceInputsManager.get(),
                                           &RaceInputs_Manager::OnAccelerometerAngleAction);
    player->Set_MirrorRace(isMirror);
    player->Set_MirrorActive(RaceInputFeedbackData::ppActive);
    player->Initialize(car, gameMode, isFtue, data_.tracks);
    return player;
}

// Rebuilds the controller in the user's slot to match inputAutoAi. It also runs after a change of
// input mode, so it may replace a controller with a new one of the same kind. The event at the end
// is raised even when no car or slot was found.
void RaceManager::UpdatePlayerAI() {
    RaceGameplayCar_Controller* car = CarAt(userCar);
    auto& slots = raceInputsManager->inputControllers;
    if (car && userCar < static_cast<int>(slots.size())) {
        if (RaceInputFeedbackData::inputAutoAi) {
            auto ai = std::make_unique<InputController_AI>();
            ai->Set_PlayerGameplayCar(car);
            ai->Initialize(car, gameMode, isFtue, data_.tracks);
            // The new controller is fully set up before the old one is unsubscribed; the
            // assignment below then destroys the old one.
            if (slots[userCar]) slots[userCar]->Unsuscribe();
            slots[userCar] = std::move(ai);
            // Switching back to manual driving does not clear this, so the result shows that
            // automatic driving was used at some point in the race.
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
    // Stays 0 when there is no result, no player car or no entry marked as the player's.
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
    // n counts only the cars of the player's team, in list order: with team cars at indexes 1 and
    // 4, n = 1 selects index 4. If n is higher than the team allows, target stays 0.
    int target = 0, seen = 0;
    for (size_t i = 0; i < refs->allGameplayCars.size(); ++i) {
        if (!refs->allGameplayCars[i]->Return_PlayerTeam()) continue;
        if (seen++ == n) {
            target = static_cast<int>(i);
            break;
        }
    }
    auto& slots = raceInputsManager->inputControllers;
    // Each manual controller is removed, whichever slot it sits in, before the new one is made, so
    // two cars never answer the same input. Computer controllers are left as they are.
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
    engine::Handle<RaceManager> self(this);
    RaceGameplayCar_Controller* old = refs->playerGameplayCar;
    Set_UserCar(target, true);
    // A handler of the new car's announcements may have ended the race.
    if (!Alive(self)) return;
    // Choosing the car already being driven needs no move. Otherwise the old car's player wiring
    // is taken off before the new car's is put on.
    if (old != car) {
        if (old) {
            CarConnections::CarConnections_Subscribe_Player(HubOf(old), false);
            old->Set_IsPlayer(false);
        }
        refs->playerGameplayCar = car;
        CarConnections::CarConnections_Subscribe_Player(HubAt(target), true);
        car->Set_IsPlayer(true);
    }
    raceInputsManager->OnPlayerCarReselect(target);
    if (raceHudManager) raceHudManager->OnPlayerCarReselect(target);
}

void RaceManager::OnSwapMinimap(int waypointIndex, int trackIndex) {
    if (IMinimapManager* minimap = IMinimapManager::instance.get()) minimap->SwapMinimapTrack(waypointIndex, trackIndex);
    // From now on OnTeleportAI hands the car and its slot to the minimap instead of turning the
    // car's marker.
    minimapSwaped = true;
}

void RaceManager::OnPlayerTeleport(RaceGameplayCar_Controller* car, RCC_DetectionZone* zone) {
    if (car) PlayerTeleportAsync(car, zone);
}

namespace {
// The turn a teleport gives a car: from the entry tunnel's waypoint to the exit tunnel's.
engine::Quaternion TeleportTurn(const engine::Transform& from, const engine::Transform& to) {
    // The rotation that, applied on the left of the first orientation, gives the second. Headings
    // of 30 and 120 degrees about the same axis give a turn of 90.
    return to.rotation() * glm::inverse(from.rotation());
}

void TurnMarker(const engine::Quaternion& q, engine::Transform* car, int waypointOffset) {
    if (IMinimapManager* minimap = IMinimapManager::instance.get())
        minimap->AddRotationOffset(q.x, q.y, q.z, q.w, car, waypointOffset);
}
}  // namespace

engine::Task<void> RaceManager::PlayerTeleportAsync(RaceGameplayCar_Controller* car, RCC_DetectionZone* zone) {
    engine::Handle<RaceManager> self(this);
    engine::Handle<RaceGameplayCar_Controller> carHandle(car);
    engine::Handle<RCC_DetectionZone> zoneHandle(zone);
    // The lap value doubles as the index of the track slot being entered. With a value of 1, the
    // car leaves through the tunnel of slot 0 and comes out at the waypoint of slot 1.
    const int next = car->Return_CurrentLap();
    auto [to, toIndex] = raceGameplayManager->Return_TeleportToWaypointInfo(next, true);
    auto [from, fromIndex] = raceGameplayManager->Return_TeleportFromWaypointInfo(next - 1, true);
    if (raceCameraManager) raceCameraManager->PrepareToTeleport();
    // True when the slot being entered is the last one: with three laps in total, that is when
    // next is 2.
    if (raceVisualsWorldManager && next + 1 == car->Return_TotalLaps()) raceVisualsWorldManager->Enable_VisualLine(next);
    // Kept as handles across the frame wait below. They become empty if a waypoint is destroyed
    // meanwhile, which the plain pointers could not show.
    engine::Handle<engine::Transform> toHandle(to), fromHandle(from);
    co_await engine::NextFrame();
    // A race torn down meanwhile (or a car or tunnel gone with it) is left alone.
    if (!Alive(self) || !carHandle || !toHandle || !fromHandle || !raceGameplayManager) co_return;
    // The race's own state moves to the new slot before the cars do. A lap past the end of the
    // track list leaves currentTrack as it was.
    if (next < static_cast<int>(track.size())) currentTrack = track[next];
    if (RaceGameplay_SceneReferences::instance) RaceGameplay_SceneReferences::instance->Set_CurrentTrack(next);
    if (IRaceAudioWorld_SceneReferences* audio = IRaceAudioWorld_SceneReferences::instance.get())
        audio->Set_CurrentTrack(next);
    if (raceVisualsCarEffectsManager) raceVisualsCarEffectsManager->Initialize();
    if (raceVisualsWorldManager) {
        raceVisualsWorldManager->EnableTrack(next);
        auto [computerTarget, computerIndex] = raceGameplayManager->Return_TeleportToWaypointInfo(next, false);
        raceVisualsWorldManager->Hide_DeadLight(car->transform(), computerTarget);
    }
    car->carSectionRespawn.Get_TrackWaypoints(next);
    const engine::Quaternion q = TeleportTurn(*from, *to);
    // Computer cars the player can see are carried through with the player, so none pops out of sight;
    // the others are teleported when they reach the zone themselves.
    for (auto& hub : SpawnCars::allCars) {
        RaceGameplayCar_Controller* other = hub ? hub->gameplayCar.get() : nullptr;
        if (!other || other == car || !hub->visualCarModel || !hub->visualCarModel->IsVisible()) continue;
        // A car that refuses the teleport keeps the waypoints of its present track, and its marker
        // is not turned.
        if (!other->TryToTeleport(*from, *to, fromIndex, toIndex)) continue;
        other->carSectionRespawn.Get_TrackWaypoints(next);
        TurnMarker(q, other->transform(), 0);
    }
    car->Teleport(*from, *to, toIndex);
    if (zoneHandle) zoneHandle->teleportIA = true;
    TurnMarker(q, car->transform(), fromIndex - toIndex);
    if (onPlayerTeleport.HasHandlers()) onPlayerTeleport();
}

void RaceManager::OnTeleportAI(RaceGameplayCar_Controller* car, bool behindPlayer) {
    if (!car || !raceGameplayManager) return;
    const int slot = car->Return_CurrentLap();
    auto [to, toIndex] = raceGameplayManager->Return_TeleportToWaypointInfo(slot, behindPlayer);
    auto [from, fromIndex] = raceGameplayManager->Return_TeleportFromWaypointInfo(slot - 1, behindPlayer);
    // Both ends are needed. Without them the car stays where it is, and nothing has been changed
    // yet.
    if (!to || !from) return;
    // The car gets the waypoints of the slot it enters before it is moved, as in the player's
    // teleport.
    car->carSectionRespawn.Get_TrackWaypoints(slot);
    car->Teleport(*from, *to, toIndex);
    IMinimapManager* minimap = IMinimapManager::instance.get();
    if (!minimap) return;
    if (minimapSwaped)
        minimap->OnTeleportAI(car->transform(), slot);
    else
        TurnMarker(TeleportTurn(*from, *to), car->transform(), 0);
}

void RaceManager::OnInputMode(int mode, bool automatic) {
    if (onInputModeAction.HasHandlers()) onInputModeAction(mode, automatic);
    // Runs after the listeners have heard the new mode, so the rebuilt controller starts from
    // whatever they changed.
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
    // Written directly, whatever value OnRaceProgress last recorded.
    CrashlyticsState("raceProgress", "100");
}

void RaceManager::OnRaceProgress(int progress) {
    // Progress only moves forward: a repeated or lower value is dropped, so no value is announced
    // twice.
    if (progress <= lastIndex) return;
    lastIndex = progress;
    // Only multiples of ten reach the crash report, while each new value is announced below. A
    // jump from 29 to 31 skips 30, and the key then keeps its earlier value until 40.
    if (progress % 10 == 0 && progress >= 0 && progress <= 100)
        CrashlyticsState("raceProgress", std::to_string(progress));
    if (onRaceProgressAction.HasHandlers()) onRaceProgressAction(progress);
}
