/*
 * Pushes the stored settings record out to the engine, the post-processing pipeline, the mixer and
 * the events other code subscribes to. Nothing is cached here, so a caller changes the record
 * first and then runs the matching update, or Update_Everything for the whole sequence. The shared
 * raceActive flag picks between the player's choice and a fixed menu value, and entering a race or
 * the garage sets it before reapplying everything. Switching the language is a separate coroutine
 * that does not touch the record.
 */
#include "shell/settings/SettingsUpdater.h"

#include <vector>

#include "engine/bundles/BundleName.h"
#include "engine/bundles/TextAsset.h"
#include "engine/platform/ScreenSleep.h"
#include "engine/render/QualitySettings.h"
#include "shell/settings/Pipeline_Config.h"
#include "shell/general/SettingsData.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/language/Language_Config.h"
#include "toolkit/language/Language_System.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"

using CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_Manager;

namespace {
constexpr const char* kSystem = "Settings";

// Null while no record is loaded, so callers test the result before reading a field.
const SettingsData* Settings() { return SettingsData::instance.get(); }
}  // namespace

void SettingsUpdater::Update_Everything() {
    // Checked once up front: without it the updates that need the record would skip silently,
    // while the others, such as HDR and the events without a value, would still run.
    if (!Settings()) {
        DebugLog_System::DebugLog(kSystem, "No settings are loaded: nothing to apply",
                                  DebugLog_System::DebugLogType::Error);
        return;
    }
    Update_RenderPipeline();
    Update_InputMode();
    Update_AutomaticBrake();
    Update_VisualizeTrackGuideLine();
    Update_Notifications();
    Update_ShowElementUI();
    Update_ShowUI();
    Update_Audio();
    Update_TargetFps();
    Update_QualityLevel();
    Update_HDR();
    Update_ResolutionScaler();
    Update_ShadowState();
    Update_CarParticlesActive();
    Update_WorldParticlesActive();
    Update_CameraParticlesActive();
    Update_PostProcessing();
    UpdateDebug();
}

void SettingsUpdater::Update_RenderPipeline() {
    const Pipeline_Config* pipelines = Pipeline_Config::instance;
    if (!pipelines) return;
    engine::QualitySettings::renderPipeline = raceActive ? pipelines->racePipeline : pipelines->metagamePipeline;
}

void SettingsUpdater::Update_InputMode() {
    // The sleep timeout is set before the event goes out. The event carries no value, so a
    // subscriber has to read the mode itself.
    Set_SleepMode();
    onInputModeAction.Invoke();
}

void SettingsUpdater::Set_SleepMode(bool neverSleep) {
    engine::platform::ScreenSleep::SetTimeout(neverSleep ? engine::platform::ScreenSleep::NeverSleep
                                                         : engine::platform::ScreenSleep::SystemSetting);
}

// Mode 1 alone keeps the screen awake; another mode, or a missing record, gives the system's
// setting.
void SettingsUpdater::Set_SleepMode() { Set_SleepMode(Settings() && Settings()->gameplayInputMode == 1); }

void SettingsUpdater::Update_AutomaticBrake() { onAutomaticBrakeAction.Invoke(); }

// The toggle on the options page shows the guide line: the stored choice is what reaches the race.
void SettingsUpdater::Update_VisualizeTrackGuideLine() {
    if (const SettingsData* s = Settings()) updateVisualizeTrackGuideLineAction.Invoke(s->visualizeTrackGuideLine);
}

void SettingsUpdater::Update_Notifications() {
    if (const SettingsData* s = Settings()) onNotificationEnabled.Invoke(s->notifications);
}

void SettingsUpdater::Update_ShowElementUI() {
    if (const SettingsData* s = Settings()) onShowElementUI.Invoke(s->showElementInRace);
}

void SettingsUpdater::Update_ShowUI() {
    if (const SettingsData* s = Settings()) onShowUiAction.Invoke(s->showUi);
}

// Effects are mixed a little under the other groups. The master slider drives the master group.
void SettingsUpdater::Update_Audio() {
    const SettingsData* s = Settings();
    if (!s) return;
    // With the effects slider at 0.8 the mixer receives 0.8 * 0.75 = 0.6, and a full slider gives
    // 0.75. The other groups get their stored value unchanged.
    Audio_System::UpdateAudioMixerVolume({{"Vol - Master", s->volMaster},
                                          {"Vol - SFX", s->volSfx * 0.75f},
                                          {"Vol - Music", s->volMusic},
                                          {"Vol - HUD", s->volHud}});
}

void SettingsUpdater::Update_TargetFps() { updateTargetFrameRateAction.Invoke(); }

// A quality change is costly: it is applied only when the level differs, or once at boot.
void SettingsUpdater::Update_QualityLevel() {
    const SettingsData* s = Settings();
    if (!s) return;
    // With level 2 stored and the engine already at 2, this returns without raising the event,
    // unless forceChange is still set. A subscriber that joins later therefore hears nothing until
    // the level really changes.
    if (s->qualityLevel == engine::QualitySettings::qualityLevel && !forceChange) return;
    // The force is used up by the first update that finds a record; Reset arms it again.
    forceChange = false;
    engine::QualitySettings::qualityLevel = s->qualityLevel;
    onQualityLevelAction.Invoke(s->qualityLevel, kHighestQualityLevel);
}

// Not a player setting: HDR is on in the menus and off in a race.
void SettingsUpdater::Update_HDR() { PostProcessing_Pipeline_Manager::HDR(!raceActive); }

void SettingsUpdater::Update_ResolutionScaler() {
    const SettingsData* s = Settings();
    // A stored scale of 0.77 takes effect only in a race; outside one the scale is 1.
    if (s) PostProcessing_Pipeline_Manager::RenderScale(raceActive ? s->resolutionScaler : 1.0f);
}

// Modes: 0 real-time shadows, 1 the car's baked shade only, 2 none; the menus always show mode 0.
void SettingsUpdater::Update_ShadowState() {
    const SettingsData* s = Settings();
    if (!s) return;
    // With 2 stored, a race sends 2 and turns the main light's shadows off, while the garage sends
    // 0 and turns them on. A stored value outside 0 to 2 still reaches the subscribers in a race
    // but leaves the main light as it was.
    const int mode = raceActive ? s->shadowActive : 0;
    onShadowActiveAction.Invoke(mode);
    if (mode == 0)
        PostProcessing_Pipeline_Manager::MainLightCastShadows(true);
    else if (mode == 1 || mode == 2)
        PostProcessing_Pipeline_Manager::MainLightCastShadows(false);
}

void SettingsUpdater::Update_CarParticlesActive() {
    // Outside a race this is true whatever is stored; in a race the stored choice decides. The
    // world and camera particles follow the same rule.
    if (const SettingsData* s = Settings()) onCarParticlesActiveAction.Invoke(!raceActive || s->carParticlesActive);
}

void SettingsUpdater::Update_WorldParticlesActive() {
    if (const SettingsData* s = Settings())
        onWorldParticlesActiveAction.Invoke(!raceActive || s->worldParticlesActive);
}

void SettingsUpdater::Update_CameraParticlesActive() {
    if (const SettingsData* s = Settings())
        onCameraParticlesActiveAction.Invoke(!raceActive || s->cameraParticlesActive);
}

void SettingsUpdater::Update_PostProcessing() {
    const SettingsData* s = Settings();
    if (!s) return;
    // Switched before the event, so subscribers run with post-processing already in its new state.
    PostProcessing_Pipeline_Manager::PostProcessingActive(!raceActive || s->ppActive);
    onModifyPPAction.Invoke();
}

// Refreshes the race-wide copy of the settings.
void SettingsUpdater::UpdateDebug() { SettingsData::CopyToRace(); }

bool SettingsUpdater::SaveLocalData() { return SettingsData::Save(); }

std::string SettingsUpdater::Return_TextBundleName(const std::string& language) {
    return "text-" + engine::BundleName::Lower(language);
}

// Both names are taken by value: the coroutine keeps its own copies, so the caller's strings may
// be gone by the time it resumes.
engine::Task<bool> SettingsUpdater::LanguageAsync(std::string oldLanguage, std::string newLanguage) {
    if (!oldLanguage.empty()) co_await AssetBundles_System::Unload_AssetBundle(Return_TextBundleName(oldLanguage));
    const std::string bundle = Return_TextBundleName(newLanguage);
    // Lives in the coroutine's frame, so it lasts through the wait on the next line.
    AssetBundles_System::AssetBundleLoader loader;
    co_await loader.Load_AssetBundle(bundle, true);
    std::vector<std::string> texts;
    // A missing record or asset list leaves the texts empty, and assets that are not text are
    // passed over. Set_Language is called either way and its answer decides the result.
    if (AssetBundles_Reference* record = AssetBundles_System::Return_Reference(bundle); record && record->allReferences)
        for (const AssetBundles_Asset& asset : *record->allReferences)
            if (auto* text = dynamic_cast<engine::TextAsset*>(asset.object.get())) texts.push_back(text->text());
    Language_Config& config = Language_Config::Current();
    // The format travels through the shared configuration, not as an argument, so it is set before
    // each attempt. After a success it stays on the form that worked.
    config.textFileType = TextFileType::JSON;
    if (Language_System::Set_Language(newLanguage, texts)) co_return true;
    config.textFileType = TextFileType::XML;
    if (Language_System::Set_Language(newLanguage, texts)) co_return true;
    DebugLog_System::DebugLog(kSystem, "The texts of '" + newLanguage + "' could not be read as JSON or XML",
                              DebugLog_System::DebugLogType::Error);
    co_return false;
}

void SettingsUpdater::OnActivateRace() {
    // Set before the update, because the updates below read it; the other way round the race would
    // get the menus' values.
    raceActive = true;
    Update_Everything();
}

void SettingsUpdater::OnActivateGarage() {
    raceActive = false;
    Update_Everything();
}

void SettingsUpdater::Reset() {
    raceActive = false;
    forceChange = true;
    // Grouped by signature, since each Event type is distinct. A new event has to be added to one
    // of these lists or cleared on its own, or its subscribers survive the reset.
    for (engine::Event<>* e : {&onInputModeAction, &onAutomaticBrakeAction, &onModifyPPAction, &updateTargetFrameRateAction})
        e->Clear();
    for (engine::Event<bool>* e : {&onShowUiAction, &onShowElementUI, &onCarParticlesActiveAction,
                                   &onWorldParticlesActiveAction, &onCameraParticlesActiveAction,
                                   &onNotificationEnabled, &updateVisualizeTrackGuideLineAction})
        e->Clear();
    onQualityLevelAction.Clear();
    onShadowActiveAction.Clear();
}
