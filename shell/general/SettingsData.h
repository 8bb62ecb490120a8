#pragma once
// The player's settings, kept in "settings.dat": version, language, input mode, volumes, the graphics preset
// and its values, the debug switches and the switches of the race's presentation managers.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "shell/general/LocalData_Graphics.h"

class SettingsData {
public:
    static constexpr std::string_view kClassName = "Game.General.SettingsData";
    static constexpr std::string_view kModuleName = "Game.General";
    static constexpr const char* kFileName = "settings.dat";

    static inline std::unique_ptr<SettingsData> instance;
    // Defaults for a new record; the tuning profile overwrites them before the settings load.
    static inline int default_GameplayInputMode = 0;
    static inline bool default_AutomaticBrake = true;
    // The graphics presets, set by the tuning profile.
    static inline std::vector<LocalData_Graphics> localDataGraphics;
    // Set by the boot's wiring to the race's benchmark configuration.
    static inline engine::Func<bool()> return_DoBenchmark;
    static inline engine::Func<int()> return_TargetGraphicsLevel;

    std::string currentVersion;
    std::string language;
    int32_t gameplayInputMode = 0;
    bool automaticBrake = true;
    int32_t timeScale = 1;
    bool showUi = true;
    bool visualizeTrackGuideLine = false;
    bool notifications = true;
    bool showElementInRace = false;
    float volMaster = 1;
    float volSfx = 1;
    float volMusic = 1;
    float volHud = 1;
    float volWorld = 1;
    int32_t graphicsIndex = -1;
    int32_t targetFps = 30;
    int32_t qualityLevel = 3;
    float resolutionScaler = 0.7f;
    int32_t shadowActive = 0;
    bool carParticlesActive = true;
    bool worldParticlesActive = true;
    bool cameraParticlesActive = true;
    bool ppActive = true;
    bool motionBlur = true;
    bool bloom = true;
    bool shunshafts = true;
    bool vignette = true;
    bool depthOfField = true;
    bool debugMode = false;
    bool debugUI = false;
    bool gameRaceCamera = true;
    bool gameRaceCameraEffects = true;
    bool gameRaceHud = true;
    bool gameRaceVisualsWorld = true;
    bool gameRaceVisualsCar = true;
    bool gameRaceVisualsCarModel = true;
    bool gameRaceVisualsCarEffects = true;
    bool gameRaceAudioCar = true;
    bool gameRaceAudioWorld = true;
    bool gameRaceAudioHud = true;

    // A new record: the profile's defaults, and the values of the preset the benchmark points at.
    SettingsData();

    // Reads the file into `instance`; a missing or unreadable file becomes a new record, written at once.
    static void Load();
    // Writes `instance`; false (logged) when the file could not be written.
    static bool Save();

    // The benchmark's preset when the device is benchmarked, else 5 (Ultra).
    static int Return_DefaultGraphicsIndex();
    static void A(std::vector<LocalData_Graphics> _temp) { localDataGraphics = std::move(_temp); }

    // Copies the values of preset `graphicsIndex`; an index without a preset changes nothing (logged).
    void ApplyRaceGraphicValues();
    // Keeps the benchmark's preset (−1: none) as the graphics index and as the benchmark's result.
    void Set_BenchmarkQuality(int quality);
    // The benchmark's preset, −1 while there is no result.
    int Return_QualitySetByBenchmark() const { return benchmarkGraphicsQuality - 1; }
    // Copies `instance` into the race-wide settings record.
    static void CopyToRace();

    void Fields(engine::FieldVisitor& v);

private:
    // The benchmark's result plus one, so that 0 means "no result" and a VeryLow result (0) is kept.
    int32_t benchmarkGraphicsQuality = 0;

    const LocalData_Graphics* Preset() const;
    // Brings values out of every option's range (a damaged file) back to defaults; logs when it did.
    void Repair();
    static std::string Return_SystemLanguage();
};
