/*
 * Builds, repairs and saves the settings record and hands its values to the race. Load takes the
 * record from SaveRecordFile and passes it through Repair; a new record gets its values from the
 * constructor, which reads the static defaults, the preset list and the benchmark hooks, so these
 * have to be set first. A preset is copied into the record's own fields, which can then differ
 * from it. CopyToRace is a one-way snapshot into static fields, so a later change reaches the race
 * only when it is called again.
 */
#include "shell/general/SettingsData.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Application.h"
#include "engine/serial/NrbfRegistry.h"
#include "race/general/RaceInputFeedbackData.h"
#include "shell/general/SaveRecordFile.h"
#include "toolkit/debuglog/DebugLog_System.h"

ENGINE_NRBF_RECORD(SettingsData)

namespace {
constexpr std::string_view kSystem = "Settings";
}

// Preset() reads graphicsIndex, so the index is set in the initializer list before the body asks
// for it. With no benchmark the index is 5, which needs at least six presets in the list; with
// fewer, the member defaults stay.
SettingsData::SettingsData()
    : currentVersion(engine::Application::version()),
      language(Return_SystemLanguage()),
      gameplayInputMode(default_GameplayInputMode),
      automaticBrake(default_AutomaticBrake),
      graphicsIndex(Return_DefaultGraphicsIndex()) {
    // Without a preset the member defaults stand: every effect on, middle quality at 30 frames.
    if (!Preset()) return;
    ApplyRaceGraphicValues();
    // A device with a preset starts with the particles off until the player turns them on.
    carParticlesActive = false;
    // Presets carry no particle switches, so a later ApplyRaceGraphicValues leaves what the player
    // chose here.
    worldParticlesActive = false;
    cameraParticlesActive = false;
}

// The strings are the names the visitor gets for the values, so they belong to the saved form:
// keep even odd ones such as "shunshafts" when a member is renamed. benchmarkGraphicsQuality goes
// through in its plus-one form.
void SettingsData::Fields(engine::FieldVisitor& v) {
    v("currentVersion", currentVersion);
    v("language", language);
    v("gameplayInputMode", gameplayInputMode);
    v("automaticBrake", automaticBrake);
    v("timeScale", timeScale);
    v("showUi", showUi);
    v("visualizeTrackGuideLine", visualizeTrackGuideLine);
    v("notifications", notifications);
    v("showElementInRace", showElementInRace);
    v("volMaster", volMaster);
    v("volSfx", volSfx);
    v("volMusic", volMusic);
    v("volHud", volHud);
    v("volWorld", volWorld);
    v("graphicsIndex", graphicsIndex);
    v("benchmarkGraphicsQuality", benchmarkGraphicsQuality);
    v("targetFps", targetFps);
    v("qualityLevel", qualityLevel);
    v("resolutionScaler", resolutionScaler);
    v("shadowActive", shadowActive);
    v("carParticlesActive", carParticlesActive);
    v("worldParticlesActive", worldParticlesActive);
    v("cameraParticlesActive", cameraParticlesActive);
    v("ppActive", ppActive);
    v("motionBlur", motionBlur);
    v("bloom", bloom);
    v("shunshafts", shunshafts);
    v("vignette", vignette);
    v("depthOfField", depthOfField);
    v("debugMode", debugMode);
    v("debugUI", debugUI);
    v("gameRaceCamera", gameRaceCamera);
    v("gameRaceCameraEffects", gameRaceCameraEffects);
    v("gameRaceHud", gameRaceHud);
    v("gameRaceVisualsWorld", gameRaceVisualsWorld);
    v("gameRaceVisualsCar", gameRaceVisualsCar);
    v("gameRaceVisualsCarModel", gameRaceVisualsCarModel);
    v("gameRaceVisualsCarEffects", gameRaceVisualsCarEffects);
    v("gameRaceAudioCar", gameRaceAudioCar);
    v("gameRaceAudioWorld", gameRaceAudioWorld);
    v("gameRaceAudioHud", gameRaceAudioHud);
}

// Replaces the whole instance, so references to the previous record end here. The loader returns a
// record even when writing a new one failed, which is why the pointer is used unchecked. Repaired
// values live in memory only until the next Save.
void SettingsData::Load() {
    bool created = false;
    instance = SaveRecordFile::Load<SettingsData>(kFileName, created);
    instance->Repair();
}

void SettingsData::Repair() {
    // A damaged file can carry numbers no option ever writes: the mixer and the renderer get sane ones.
    bool repaired = false;
    for (float* volume : {&volMaster, &volSfx, &volMusic, &volHud, &volWorld}) {
        // The finite test comes first because clamp does not catch NaN. So 1.7 becomes 1, -0.2
        // becomes 0, and NaN or infinity becomes full volume.
        const float fixed = std::isfinite(*volume) ? std::clamp(*volume, 0.0f, 1.0f) : 1.0f;
        // NaN compares unequal to everything, so a replaced NaN counts as a repair too.
        repaired |= fixed != *volume;
        *volume = fixed;
    }
    // Accepts values above 0 up to and including 2; anything else falls back to the member
    // default.
    if (!std::isfinite(resolutionScaler) || resolutionScaler <= 0 || resolutionScaler > 2) {
        resolutionScaler = 0.7f;
        repaired = true;
    }
    if (timeScale < 1) {
        timeScale = 1;
        repaired = true;
    }
    if (repaired)
        DebugLog_System::DebugLog(kSystem, "Settings held values out of range; they were reset",
                                  DebugLog_System::DebugLogType::Warning);
}

// Without an instance the result is false and no write is tried.
bool SettingsData::Save() {
    return instance && LocalData_System::Save_Local(*instance, kFileName);
}

// The target level is asked for only when the first hook says the device is benchmarked.
int SettingsData::Return_DefaultGraphicsIndex() {
    return return_DoBenchmark() ? return_TargetGraphicsLevel() : 5;
}

// The pointer leads into localDataGraphics and is valid until that list is replaced or resized. An
// index of -1 or one past the end gives null, which callers treat as "no preset".
const LocalData_Graphics* SettingsData::Preset() const {
    if (graphicsIndex < 0 || graphicsIndex >= static_cast<int>(localDataGraphics.size())) return nullptr;
    return &localDataGraphics[static_cast<size_t>(graphicsIndex)];
}

void SettingsData::ApplyRaceGraphicValues() {
    const LocalData_Graphics* preset = Preset();
    if (!preset) {
        DebugLog_System::DebugLog(kSystem, "No graphics preset " + std::to_string(graphicsIndex),
                                  DebugLog_System::DebugLogType::Warning);
        return;
    }
    targetFps = preset->targetFps;
    qualityLevel = preset->qualityLevel;
    resolutionScaler = preset->resolutionScaler;
    shadowActive = preset->shadowActive;
    ppActive = preset->ppActive;
    motionBlur = preset->motionBlur;
    bloom = preset->bloom;
    shunshafts = preset->shunshafts;
    vignette = preset->vignette;
    depthOfField = preset->depthOfField;
}

// The index is set before the preset is applied, since Preset() looks it up. A quality of 3 stores
// index 3 and result 4, which Return_QualitySetByBenchmark turns back into 3; -1 stores index -1
// and result 0 and leaves the graphics values as they were. Nothing is written to disk here.
void SettingsData::Set_BenchmarkQuality(int quality) {
    graphicsIndex = quality;
    benchmarkGraphicsQuality = quality < 0 ? 0 : quality + 1;
    if (quality >= 0) ApplyRaceGraphicValues();
}

void SettingsData::CopyToRace() {
    if (!instance) return;
    const SettingsData& s = *instance;
    using R = RaceInputFeedbackData;
    R::language = s.language;
    R::gameplayInputMode = s.gameplayInputMode;
    R::timeScale = s.timeScale;
    R::automaticBrake = s.automaticBrake;
    R::showUi = s.showUi;
    R::volMaster = s.volMaster;
    R::volSfx = s.volSfx;
    R::volMusic = s.volMusic;
    R::volHud = s.volHud;
    R::volWorld = s.volWorld;
    R::targetFps = s.targetFps;
    R::qualityLevel = s.qualityLevel;
    R::resolutionScaler = s.resolutionScaler;
    R::shadowActive = s.shadowActive;
    R::ppActive = s.ppActive;
    R::motionBlur = s.motionBlur;
    R::bloom = s.bloom;
    // The two records spell this field differently.
    R::sunshafts = s.shunshafts;
    R::vignette = s.vignette;
    R::depthOfField = s.depthOfField;
    R::debugMode = s.debugMode;
    R::debugUI = s.debugUI;
    R::gameRaceCamera = s.gameRaceCamera;
    R::gameRaceCameraEffects = s.gameRaceCameraEffects;
    R::gameRaceHud = s.gameRaceHud;
    R::gameRaceVisualsWorld = s.gameRaceVisualsWorld;
    R::gameRaceVisualsCar = s.gameRaceVisualsCar;
    R::gameRaceVisualsCarModel = s.gameRaceVisualsCarModel;
    R::gameRaceVisualsCarEffects = s.gameRaceVisualsCarEffects;
    R::gameRaceAudioCar = s.gameRaceAudioCar;
    R::gameRaceAudioWorld = s.gameRaceAudioWorld;
    R::gameRaceAudioHud = s.gameRaceAudioHud;
    // The guide line and the element markers are never carried into a race from the settings.
    R::visualizeTrackGuideLine = false;
    R::showElementInRace = false;
}

std::string SettingsData::Return_SystemLanguage() {
    // The device's language from the locale, by its two-letter code; any other language starts in English.
    const char* locale = nullptr;
    // The first variable that is set and not empty wins, so LC_ALL overrides the other two.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = std::getenv(name);
        if (locale && *locale) break;
    }
    // A null locale must not reach std::string. "de_DE.UTF-8" is cut to "de" and gives German; "C"
    // matches no code and gives English.
    const std::string code = locale ? std::string(locale).substr(0, 2) : "";
    if (code == "es") return "Spanish";
    if (code == "de") return "German";
    if (code == "it") return "Italian";
    if (code == "fr") return "French";
    return "English";
}
