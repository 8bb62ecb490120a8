#pragma once
// Turns the player's stored settings into the running game: quality level, render scale, main-light
// shadows, HDR, post-processing, mixer volumes, the race-wide settings copy, and one event per setting for
// the race, the car and the boot to follow. Outside a race the menus get fixed values for the costly ones.
// Also switches the language by loading the language's text bundle.

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"

class SettingsUpdater {
public:
    static inline bool raceActive = false;
    // The first quality update of the run applies even when the engine already stands at that level.
    static inline bool forceChange = true;

    static inline engine::Event<> onInputModeAction;
    static inline engine::Event<> onAutomaticBrakeAction;
    static inline engine::Event<bool> onShowUiAction;
    static inline engine::Event<bool> onShowElementUI;
    static inline engine::Event<int, int> onQualityLevelAction;
    static inline engine::Event<int> onShadowActiveAction;
    static inline engine::Event<bool> onCarParticlesActiveAction;
    static inline engine::Event<bool> onWorldParticlesActiveAction;
    static inline engine::Event<bool> onCameraParticlesActiveAction;
    static inline engine::Event<bool> onNotificationEnabled;
    static inline engine::Event<> onModifyPPAction;
    static inline engine::Event<> updateTargetFrameRateAction;
    static inline engine::Event<bool> updateVisualizeTrackGuideLineAction;

    static constexpr int kHighestQualityLevel = 3;

    // Every setting, in a fixed order, the render pipeline first; nothing when no settings record is loaded
    // (logged).
    static void Update_Everything();
    // The menus' or the race's render pipeline for the current quality level.
    static void Update_RenderPipeline();
    static void Update_InputMode();
    static void Update_AutomaticBrake();
    static void Update_VisualizeTrackGuideLine();
    static void Update_Notifications();
    static void Update_ShowElementUI();
    static void Update_ShowUI();
    static void Update_Audio();
    static void Update_TargetFps();
    static void Update_QualityLevel();
    static void Update_HDR();
    static void Update_ResolutionScaler();
    static void Update_ShadowState();
    static void Update_CarParticlesActive();
    static void Update_WorldParticlesActive();
    static void Update_CameraParticlesActive();
    static void Update_PostProcessing();
    static void UpdateDebug();
    static bool SaveLocalData();

    // Unloads the old language's text bundle ("text-" + its name in lower case) when there is one, loads
    // the new one and hands its texts to the language system, as JSON first and as XML when that fails.
    // False when neither form could be read: the language stays as it was.
    static engine::Task<bool> LanguageAsync(std::string oldLanguage, std::string newLanguage);
    static std::string Return_TextBundleName(const std::string& language);

    // Never sleep, or the system's sleep setting.
    static void Set_SleepMode(bool neverSleep);
    // Never sleep while steering by tilting the device, else the system's setting.
    static void Set_SleepMode();

    static void OnActivateRace();
    static void OnActivateGarage();

    // Back to the start-up state: out of a race, the next quality update forced, no subscribers.
    static void Reset();
};
