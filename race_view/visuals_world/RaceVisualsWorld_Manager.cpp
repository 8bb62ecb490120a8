/*
 * Loads one visual scene per distinct track of the chain, keeps the scenes' references by track
 * number, and drives lighting, volumes and events through the slot that is current.
 * LoadAssetsAsync has to finish before Initialize, which stores the race's settings, publishes the
 * static instance and lights the first track. EnableTrack then moves the current slot along the
 * chain. The static handlers reach the current track's light through the instance and that slot,
 * so both must be up to date before they run. Destroy unloads the scenes and clears the instance.
 */
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/LightProbes.h"
#include "engine/core/TextCompare.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race_view/visuals_world/CustomPostProcessRenderer.h"
#include "race_view/visuals_world/Global_PPValuesModify.h"
#include "race_view/visuals_world/LightEnviroment_Manager.h"
#include "race_view/visuals_world/RaceVisuals_SceneReferences.h"
#include "race_view/visuals_world/TriggerCulling_System.h"
#include "race_view/visuals_world/VisualTunnel_Controller.h"
#include "race_view/visuals_world/VisualsTrack_Controller.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/lighting/BakedLight_System.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_VolumeController.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "toolkit/ui_widgets/ProgressBar_Controller.h"

ENGINE_REGISTER_AS(RaceManager_Section, RaceVisualsWorld_Manager, "RaceVisualsWorld_Manager")

namespace {
using Pipeline = CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_Manager;
using VolumeController = CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_VolumeController;

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Matches the tag anywhere in the name and is case-sensitive; scenes and bundles that match are
// candidates for unloading, so an unrelated name must not contain it.
bool IsVisual(const std::string& name) {
    return name.find(RaceVisualsWorld_Manager::kVisualTag) != std::string::npos;
}

engine::Task<void> Await(std::shared_ptr<engine::AsyncOperation> op) {
    while (op && !op->isDone) co_await engine::NextFrame();
}

// Looks only at components on root objects and takes the first match. It also records the scene in
// the references, which EnableTrack and LoadAssetsAsync later need to make that scene active.
RaceVisuals_SceneReferences* Collect(engine::Scene* scene) {
    if (!scene || !scene->isLoaded()) return nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects())
        if (auto* refs = root->GetComponent<RaceVisuals_SceneReferences>()) {
            refs->scene = scene;
            return refs;
        }
    return nullptr;
}
}  // namespace

// A newer manager may already have taken over the static instance, so it is cleared only if it
// still points here.
RaceVisualsWorld_Manager::~RaceVisualsWorld_Manager() {
    if (instance == this) instance = nullptr;
}

const std::vector<std::string>& RaceVisualsWorld_Manager::KnownWorlds() {
    static const std::vector<std::string> worlds{"city", "coast", "desert", "snowy", "tropical"};
    return worlds;
}

bool RaceVisualsWorld_Manager::IsKnownWorld(const std::string& world) {
    const auto& known = KnownWorlds();
    return std::find(known.begin(), known.end(), world) != known.end();
}

// For "city" the result is the single bundle "visual_city"; an unknown world is logged and gives
// an empty list.
RaceManager_Section::BundleList RaceVisualsWorld_Manager::Return_AssetBundles(const std::string& world) {
    if (!IsKnownWorld(world)) {
        engine::Log::Error("RaceVisualsWorld_Manager: unknown world '" + world + "', no visual bundle loads");
        return {};
    }
    return {{kVisualBundlePrefix + world, true}};
}

// Lists the referenced visual bundles other than this world's own. Both names are lowercased
// before comparing, so a bundle differing only in case is still kept.
std::vector<std::string> RaceVisualsWorld_Manager::Return_AssetBundles_Unload(const std::string& world) {
    const std::string keep = Lower(kVisualBundlePrefix + world);
    std::vector<std::string> out;
    for (auto& ref : AssetBundles_System::references)
        if (ref && IsVisual(ref->assetBundleName) && Lower(ref->assetBundleName) != keep)
            out.push_back(ref->assetBundleName);
    return out;
}

engine::Task<void> RaceVisualsWorld_Manager::UnloadVisualScenes() {
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
        if (!scene || !IsVisual(scene->name())) continue;
        co_await Await(engine::SceneManager::UnloadSceneAsync(scene->name()));
        // Unloading takes the scene out of the list and shifts later ones down. After the scene at
        // index 1 goes, the one from index 2 sits at 1, and stepping back makes the loop visit it
        // instead of skipping it.
        --i;
    }
}

// A scene in the build list, matched without regard to case, is loaded directly; otherwise it
// comes from the bundle of `worldName`, which must already be set. A missing bundle or path
// returns silently, and the caller notices when it finds no references.
engine::Task<void> RaceVisualsWorld_Manager::LoadSlotScene(const std::string& sceneName) {
    bool inBuild = false;
    for (const std::string& path : engine::SceneManager::BuildScenePaths())
        inBuild = inBuild || engine::EqualsIgnoreCase(engine::SceneManager::NameFromPath(path), sceneName);
    if (inBuild) {
        auto op = engine::SceneManager::LoadSceneAsync(sceneName);
        while (op && !op->isDone) {
            co_await engine::NextFrame();
            ProgressBar_Controller::Do_Define_LoadingProgress(op->progress, "Loading World", sceneName);
        }
        AssetBundles_System::RefreshSceneShaders(engine::SceneManager::GetSceneByName(sceneName));
        co_return;
    }
    AssetBundles_Reference* bundle = AssetBundles_System::Return_Reference(kVisualBundlePrefix + worldName);
    if (!bundle) co_return;
    const std::string path = bundle->Return_ScenePath(sceneName);
    if (path.empty()) co_return;
    co_await SceneLoader_System::LoadSceneAndSetActive(path);
    AssetBundles_System::RefreshSceneShaders(engine::SceneManager::GetSceneByName(sceneName));
}

// The parameters are taken by value because the coroutine suspends, and references to the caller's
// arguments could dangle by the time it resumes.
engine::Task<void> RaceVisualsWorld_Manager::LoadAssetsAsync(std::string world, std::vector<int> trackNumbers) {
    worldName = std::move(world);
    tracks = std::move(trackNumbers);
    co_await engine::NextFrame();
    co_await UnloadVisualScenes();
    currentSceneReferences.clear();
    if (IsKnownWorld(worldName))
        for (int number : tracks) {
            const std::string sceneName = kVisualBundlePrefix + worldName + "_" + std::to_string(number);
            // Visual scenes were purged above, so one found loaded here belongs to a track
            // repeated in the chain. Tracks {3, 5, 3} load two scenes and make two entries, with
            // slots 0 and 2 both resolving through track number 3.
            if (engine::Scene* loaded = engine::SceneManager::GetSceneByName(sceneName); loaded && loaded->isLoaded())
                continue;
            co_await LoadSlotScene(sceneName);
            if (RaceVisuals_SceneReferences* refs = Collect(engine::SceneManager::GetSceneByName(sceneName)))
                currentSceneReferences.emplace_back(number, engine::Handle<IRaceVisuals_SceneReferences>(refs));
            else
                engine::Log::Warning("RaceVisualsWorld_Manager: no scene references in " + sceneName);
        }
    // Success depends on the current slot alone: without its references the method stops here, and
    // the active scene, the loaded event and the light probes are left untouched.
    RaceVisuals_SceneReferences* current = Return_SlotReferences(currentTrackIndex);
    visualSceneLoaded = current != nullptr;
    if (!visualSceneLoaded) co_return;
    engine::SceneManager::SetActiveScene(current->scene);
    onSceneLoaded.Invoke(current->scene);
    // The probes of the scenes now loaded replace those of the scenes purged.
    engine::LightProbes::Tetrahedralize();
}

// Maps a chain position to its track number and then to that track's references, so slots with the
// same number share them. An out-of-range slot or references of another type give null, which
// callers must check.
RaceVisuals_SceneReferences* RaceVisualsWorld_Manager::Return_SlotReferences(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(tracks.size())) return nullptr;
    return dynamic_cast<RaceVisuals_SceneReferences*>(Return_SceneReferences(tracks[slot]));
}

LightEnviroment_Manager* RaceVisualsWorld_Manager::Return_CurrentLight() const {
    RaceVisuals_SceneReferences* refs = Return_SlotReferences(currentTrackIndex);
    return refs ? refs->Light() : nullptr;
}

void RaceVisualsWorld_Manager::Initialize(const std::string& climateName, bool mirrored, int,
                                          const std::vector<bool>& inverseFlags) {
    // These fields come first because the calls below depend on them: ApplyFirstTrack reads the
    // climate and inverse flags, and UpdatePP, being static, reads `mirror` and finds the light
    // through `instance`.
    climate = climateName;
    inverse = inverseFlags;
    instance = this;
    mirror = mirrored;
    CustomPostProcessRenderer::Install();
    RaceVisuals_SceneReferences* current = Return_SlotReferences(currentTrackIndex);
    if (current) {
        ApplyFirstTrack();
        VolumeController::Set_ActiveVolume(nullptr);
        if (Global_PPValuesModify* pp = Global_PPValuesModify::Instance()) pp->Initialize();
        UpdatePP();
        if (current->collidablesContainer)
            current->collidablesContainer->SetActive(RaceInputFeedbackData::qualityLevel > 0);
    }
    // With no references there are no track lights to switch off, so this only disables the global
    // volume. The event below fires either way.
    if (currentSceneReferences.empty()) DisableVisuals();
    onInitializeRaceAction.Invoke();
}

// Picks the light set for a track. A requested climate must match by name, otherwise the result is
// null rather than a random set. With none requested, the first named draw is remembered: if it
// gives "rain", later tracks look for "rain" first. A track lacking it gets its own draw, but the
// remembered name stays.
BakedLightData* RaceVisualsWorld_Manager::ClimateFor(RaceVisuals_SceneReferences* refs) {
    LightEnviroment_Manager* light = refs ? refs->Light() : nullptr;
    if (!light || light->lightSets.empty()) return nullptr;
    const std::string& wanted = climate.empty() ? drawnClimate_ : climate;
    for (const LightSet& set : light->lightSets)
        if (set.lightData && !wanted.empty() && set.Name() == wanted) return set.lightData.get();
    if (!climate.empty()) return nullptr;
    const LightSet& drawn = light->lightSets[engine::Random::Range(0, static_cast<int>(light->lightSets.size()))];
    if (drawnClimate_.empty()) drawnClimate_ = drawn.Name();
    return drawn.lightData.get();
}

// Resets the chain to slot 0 and prepares the loaded scenes: the first entry is marked current and
// the last one final, so a single-track race has one entry that is both. The base light data is
// gathered for the scenes together, with a null entry where a scene has no light, and applied with
// the first slot's climate.
void RaceVisualsWorld_Manager::ApplyFirstTrack() {
    currentTrackIndex = 0;
    std::vector<BakedLightData*> bases;
    const size_t n = currentSceneReferences.size();
    for (size_t k = 0; k < n; ++k) {
        auto* refs = dynamic_cast<RaceVisuals_SceneReferences*>(currentSceneReferences[k].second.get());
        if (!refs) continue;
        refs->Set_CurrentTrack(k == 0, InverseAt(k), k == n - 1);
        LightEnviroment_Manager* light = refs->Light();
        if (k == n - 1 && light) light->Set_TunnelLightAmbient(climate);
        bases.push_back(light ? light->baseLightData.get() : nullptr);
    }
    BakedLight_System::Set_LightEnviroment(&bases, ClimateFor(Return_SlotReferences(0)));
}

void RaceVisualsWorld_Manager::EnableTrack(int slot) {
    RaceVisuals_SceneReferences* refs = Return_SlotReferences(slot);
    if (!refs) return;
    const bool inv = InverseAt(static_cast<size_t>(slot));
    if (TriggerCulling_System* culling = refs->Culling()) culling->Enable_FirstElement(inv);
    // A slot showing the same track as the current one needs no switch beyond the culling above,
    // and the index stays put. With tracks {4, 4, 7}, enabling slot 1 leaves the index at 0;
    // enabling slot 2 moves it to 2 and disables slot 1, which is track 4's scene.
    if (slot < static_cast<int>(tracks.size()) && currentTrackIndex < static_cast<int>(tracks.size()) &&
        tracks[slot] == tracks[currentTrackIndex])
        return;
    // The index moves before the lighting is applied, because Return_CurrentLight reads it and
    // must resolve to the new track's light.
    currentTrackIndex = slot;
    if (refs->scene) engine::SceneManager::SetActiveScene(refs->scene);
    refs->EnableTrack(inv, true);
    if (slot >= 1)
        if (RaceVisuals_SceneReferences* previous = Return_SlotReferences(slot - 1)) previous->DisableTrack();
    LightEnviroment_Manager* light = refs->Light();
    BakedLight_System::Set_LightEnviroment(light ? light->baseLightData.get() : nullptr, ClimateFor(refs), false);
}

void RaceVisualsWorld_Manager::Enable_VisualLine(int slot) {
    if (RaceVisuals_SceneReferences* refs = Return_SlotReferences(slot)) refs->EnableVisualLine();
}

// Works on the current slot, so EnableTrack must already have switched to the track whose tunnel
// lights are to fade.
void RaceVisualsWorld_Manager::Hide_DeadLight(engine::Transform* player, engine::Transform* point) {
    RaceVisuals_SceneReferences* refs = Return_SlotReferences(currentTrackIndex);
    if (!refs) return;
    if (LightEnviroment_Manager* light = refs->Light()) light->Lerp_DeadLight(player, point);
    if (refs->tunnel) refs->tunnel->ChangeTunnelMat();
}

void RaceVisualsWorld_Manager::Step() {
    onStepUpdateAction.Invoke();
    if (Global_PPValuesModify* pp = Global_PPValuesModify::Instance()) pp->Step();
}

void RaceVisualsWorld_Manager::StepRaceCountdownTimer(float total, float left) {
    if (Global_PPValuesModify* pp = Global_PPValuesModify::Instance()) pp->StepRaceCountdownTimer(total, left);
}

void RaceVisualsWorld_Manager::OnRaceStart() {
    // Rearms the confetti, which PlayConfetti allows once per race start.
    playedParticles = false;
    for (size_t slot = 0; slot < tracks.size(); ++slot)
        if (RaceVisuals_SceneReferences* refs = Return_SlotReferences(static_cast<int>(slot)))
            refs->EnableVisualLine();
    onRaceStartAction.Invoke();
}

// Both the close finish and the open race end call this, and whichever comes first uses up the one
// go. The flag is set before the lookup, so a track without confetti uses it up too.
void RaceVisualsWorld_Manager::PlayConfetti() {
    if (playedParticles) return;
    playedParticles = true;
    RaceVisuals_SceneReferences* refs = Return_SlotReferences(currentTrackIndex);
    VisualsTrack_Controller* direction = refs ? refs->Return_CurrentTrack() : nullptr;
    if (direction && direction->confetti) direction->confetti->Play();
}

void RaceVisualsWorld_Manager::OnCloseFinishStart() {
    PlayConfetti();
    if (Global_PPValuesModify* pp = Global_PPValuesModify::Instance()) pp->OnReachFinishLine();
    onCloseFinishAction.Invoke();
    onCloseFinishStateAction.Invoke(true);
}

void RaceVisualsWorld_Manager::OnOpenRaceEnd() {
    onCloseFinishStateAction.Invoke(false);
    PlayConfetti();
}

void RaceVisualsWorld_Manager::OnAllCarsReachEnd() {
    onAllCarsReachedEndAction.Invoke();
}

// Static so that it can run without a manager: the global volume is still updated then, and only
// the track's local volume is skipped. `ppActive` gates the individual effects, so with it on and
// `bloom` off, only the Bloom component goes off while the local volume stays enabled.
void RaceVisualsWorld_Manager::UpdatePP() {
    const bool pp = RaceInputFeedbackData::ppActive;
    Global_PPValuesModify* global = Global_PPValuesModify::Instance();
    if (engine::Volume* volume = global ? global->volume.get() : nullptr) {
        Global_PPValuesModify::ComponentState(volume, "Vignette", pp && RaceInputFeedbackData::vignette);
        Global_PPValuesModify::ComponentState(volume, "RadialBlur", pp && RaceInputFeedbackData::motionBlur);
        Global_PPValuesModify::ComponentState(volume, "FlipEffectComponent", pp && mirror);
        // Two switches meet here: the component follows the pipeline's flag and its object follows
        // `ppActive`, so the volume takes effect only when both are on.
        volume->SetEnabled(Pipeline::postProcessingActive);
        volume->gameObject()->SetActive(pp);
    }
    LightEnviroment_Manager* light = instance ? instance->Return_CurrentLight() : nullptr;
    if (engine::Volume* local = light ? light->localPP.get() : nullptr) {
        Global_PPValuesModify::ComponentState(local, "Bloom", pp && RaceInputFeedbackData::bloom);
        Global_PPValuesModify::ComponentState(local, "Sunshafts", pp && RaceInputFeedbackData::sunshafts);
        local->SetEnabled(pp);
        local->gameObject()->SetActive(pp);
    }
}

// Levels 2 and 3 count as ultra, as in LightEnviroment_Manager::Ultra, but the level is taken from
// the argument. Without an instance or a current light the call does nothing.
void RaceVisualsWorld_Manager::OnQualityLevel(int current, int) {
    if (LightEnviroment_Manager* light = instance ? instance->Return_CurrentLight() : nullptr)
        light->ApplySpecialEffects(current == 2 || current == 3);
}

void RaceVisualsWorld_Manager::OnSetLightEnviroment(const std::string& ambient) {
    if (LightEnviroment_Manager* light = instance ? instance->Return_CurrentLight() : nullptr)
        light->ApplyLightSet(ambient, LightEnviroment_Manager::Ultra());
}

// Goes through the loaded scenes, not just the current one, since the others have lights and local
// volumes of their own.
void RaceVisualsWorld_Manager::DisableVisuals() {
    for (auto& [number, entry] : currentSceneReferences) {
        auto* refs = dynamic_cast<RaceVisuals_SceneReferences*>(entry.get());
        LightEnviroment_Manager* light = refs ? refs->Light() : nullptr;
        if (!light) continue;
        light->DisableLightSet();
        if (light->localPP) light->localPP->SetEnabled(false);
    }
    Global_PPValuesModify* global = Global_PPValuesModify::Instance();
    if (global && global->volume) global->volume->SetEnabled(false);
}

void RaceVisualsWorld_Manager::Deactivate() {
    DisableVisuals();
    onBackToMenuAction.Invoke();
}

engine::Task<void> RaceVisualsWorld_Manager::Destroy() {
    // Names are copied first because unloading changes the scene list that the indices refer to.
    // Each name is looked up again before its unload, as the scene may have gone during an earlier
    // wait.
    std::vector<std::string> names;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        if (engine::Scene* s = engine::SceneManager::GetSceneAt(i)) names.push_back(s->name());
    for (const std::string& name : names) {
        engine::Scene* scene = engine::SceneManager::GetSceneByName(name);
        if (scene && scene->isLoaded() && IsVisual(name))
            co_await Await(engine::SceneManager::UnloadSceneAsync(name));
    }
    // Cleared after the last wait, so static handlers that run while scenes are unloading can
    // still find an instance.
    instance = nullptr;
}
