#pragma once
// The race: turns a race set-up into a running race (scene, managers, bundles, assets, initialisation,
// warm-up, benchmark, activation), steps its managers each frame in a fixed order, serves pause and the
// player's requests, and tears the race down. One at a time, reached through `instance`.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "race/general/RaceInitializeData.h"
#include "race/race/RaceLoadContext.h"

class RaceResultData;
class RaceGameplay_Manager;
class RaceInputs_Manager;
class RaceGameplayCar_Controller;
class RCC_DetectionZone;
class InputController;
class IRaceCamera_Manager;
class IRaceCameraEffects_Manager;
class IRaceHud_Manager;
class IRaceVisualsWorld_Manager;
class IRaceVisualsCarModel_Manager;
class IRaceVisualsCarEffects_Manager;
class IRaceAudioWorld_Manager;
class IRaceAudioCar_Manager;
class IRaceAudioHUD_Manager;
class MinimapData;
class RaceManager_Section;
namespace engine {
class Camera;
}

class RaceManager : public engine::Component {
public:
    static inline RaceManager* instance = nullptr;
    static constexpr const char* RACE_STATE = "raceState";
    static constexpr const char* RACE_LOADING = "raceLoading";
    // The type name the race manager component is created by.
    static constexpr const char* kTypeName = "Game.Race.RaceManager,Game.Race";
    static constexpr const char* kGameModePrefix = "Game.Race.Gameplay.RaceGameplay_Manager_";

    std::unique_ptr<RaceInputs_Manager> raceInputsManager;
    std::unique_ptr<RaceGameplay_Manager> raceGameplayManager;
    // The presentation's managers; each is absent when its module switch is off or it is not built.
    std::unique_ptr<IRaceCamera_Manager> raceCameraManager;
    std::unique_ptr<IRaceCameraEffects_Manager> raceCameraEffectsManager;
    std::unique_ptr<IRaceHud_Manager> raceHudManager;
    std::unique_ptr<IRaceVisualsWorld_Manager> raceVisualsWorldManager;
    std::unique_ptr<IRaceVisualsCarModel_Manager> raceVisualsCarModelManager;
    std::unique_ptr<IRaceVisualsCarEffects_Manager> raceVisualsCarEffectsManager;
    std::unique_ptr<IRaceAudioWorld_Manager> raceAudioWorldManager;
    std::unique_ptr<IRaceAudioCar_Manager> raceAudioCarManager;
    std::unique_ptr<IRaceAudioHUD_Manager> raceAudioHUDManager;
    bool initialized = false;
    bool activated = false;
    bool isMirror = false;
    std::string gameMode;
    bool isTutorial = false;
    bool isFtue = false;
    int targetStars = 0;
    int currentTrack = 0;
    std::string world;
    std::vector<int> track;
    bool loading = false;
    float progress1 = 0, progress2 = 0, progress3 = 0, progress4 = 0, progress5 = 0, progress6 = 0,
          progress7 = 0;
    int userCar = 0;
    bool summonPause = false;
    bool summonResume = false;
    bool isPaused = false;
    bool sceneQuit = false;
    bool minimapSwaped = false;
    engine::Event<bool> onPauseAction;
    engine::Event<bool> onMirrorActiveAction;
    engine::Event<bool> onChangePlayerAiAction;
    int lastIndex = -1;

    static inline engine::Event<> onRaceAbandonQuitAction;
    static inline engine::Event<RaceResultData*> onRaceCompleteQuitAction;
    static inline engine::Event<> onRaceRestartAction;
    static inline engine::Event<> onRaceSettingsAction;
    static inline engine::Event<> onRaceDeactivateAction;
    static inline engine::Event<int> onBenchmarkStart;
    static inline engine::Event<int> onBenchmarkFinish;
    static inline engine::Event<> onRaceInitialized;
    static inline engine::Event<bool> onRaceStartAction;
    static inline engine::Event<int, bool> onInputModeAction;
    static inline engine::Event<int> onRaceProgressAction;
    static inline engine::Event<> onRaceTutorialCrashElementAction;
    static inline engine::Event<> onCompleteCinematicEndAnim;
    static inline engine::Event<int, int, float, int> onOpenRaceEndAction;
    static inline engine::Event<> onActivateRaceAction;
    static inline engine::Event<bool> onSummonChangeAutomaticModeAction;
    static inline engine::Event<> onPlayerTeleport;
    static inline engine::Event<> onCheckTutorialFPS;

    RaceManager();
    ~RaceManager() override;

    // Loads and starts a race. True when the race is active; false when a step failed (logged, reported to
    // the crash log, and the engine time scale is never left at 0).
    static engine::Task<bool> PlayRaceAsync(RaceInitializeData data, bool lowMemory, bool applyBenchmark);
    static void CrashlyticsState(const std::string& key, const std::string& value);
    static void ResetCrashlyticsKeys();
    // The loading bar's percentage from the seven weighted stage values.
    static int Return_LoadingPercent(const float (&progress)[7]);
    static void CreateRaceScene();
    static void CreateNewRaceManager();

    engine::Task<void> CreateManagers(std::string mode);
    // Puts a manager into the field the table names `name`; false when it lacks that manager's interface.
    bool Set_Manager(const std::string& name, std::unique_ptr<RaceManager_Section> manager);
    engine::Task<void> UnloadAssetBundlesAsync(bool lowMemory);
    engine::Task<void> LoadAssetBundlesAsync();
    engine::Task<void> LoadAssetsAsync();
    engine::Task<void> LoadingProgressAsync();
    engine::Task<void> CameraScanAsync();
    // Switches the culled props of every loaded track scene for the warm-up (see the scan).
    void TriggerCullingState(bool state);
    engine::Task<void> BenchmarkAsync(bool applyBenchmark);
    engine::Task<float> Get_FPSBenchmark();
    void Set_Progress4(float value) { progress4 = value; }

    void Initialize();
    void Activate();
    void Step();
    void Pause_Step();
    void PauseGame();
    void ResumeGame();
    void UpdateTimeScale();
    void Set_TimeScale(float value);
    float Return_TimeScale();
    void Set_UserCar(int car, bool fix);
    int Return_UserCar() const { return userCar; }
    MinimapData Create_MinimapData(const std::vector<int>& tracks, bool mirror) const;
    int Return_CarCount() const;
    void Deactivate(bool deactivateAction);
    engine::Camera* Return_SceneCamera() const;

    // Requests from the interface and the game mode.
    void Invoke_SummonPauseGame();
    void Invoke_SummonResumeGame();
    void Invoke_RestartGame();
    void Invoke_SettingsGame();
    void Invoke_QuitGame();
    void Invoke_EndRaceTap();
    static void OnStartEnd();
    void OnChangeCamera();
    void OnChangeAI();
    void OnInputMode(int mode, bool automatic);
    void OnElementCrashConfirm();
    void OnCompleteCinematicEndAnim();
    void OnCheckTutorialFPS();
    void OnRaceStart();
    void OnPlayerReachEnd();
    void OnRaceProgress(int progress);
    void OnOpenRaceEnd();
    void OnReselectCar(int n);
    void OnPlayerTeleport(RaceGameplayCar_Controller* car, RCC_DetectionZone* zone);
    void OnTeleportAI(RaceGameplayCar_Controller* car, bool behindPlayer);
    void OnSwapMinimap(int waypointIndex, int trackIndex);
    void UpdatePlayerAI();

    const RaceLoadContext& Return_Context() const { return context_; }
    const RaceInitializeData& Return_Data() const { return data_; }
    // The warm-up's hold per look point and per virtual camera, in milliseconds.
    static int Return_CameraScanDelay();

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    engine::Task<void> RunPipelineAsync(bool lowMemory, bool applyBenchmark);
    // A curve-zone player controller for `car`, connected to the inputs manager.
    std::unique_ptr<InputController> CreatePlayerController(RaceGameplayCar_Controller* car);
    engine::Task<void> PlayerTeleportAsync(RaceGameplayCar_Controller* car, RCC_DetectionZone* zone);
    engine::Task<void> ScanVirtualCamerasAsync(int delay);
    // The race is there and not torn down: what every step after a wait checks.
    static bool Alive(const engine::Handle<RaceManager>& race);

    RaceInitializeData data_;
    RaceLoadContext context_;
    bool teardownDone_ = false;
};
