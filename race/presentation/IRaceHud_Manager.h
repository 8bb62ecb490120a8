#pragma once
// The race HUD as the race drives it: its bundles and scene, initialisation with the race's cars, the
// player's index and skills, the frame steps, teardown, the button events the race answers, the handlers
// the race wiring connects and the on-screen button queries the inputs read.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "race/presentation/RaceManager_Section.h"

class IRaceHUDCar_Controller;
class RaceResultData;

class IRaceHud_Manager : public RaceManager_Section {
public:
    // Whether the tutorial race loads its crash-tutorial elements; set by the tuning profile.
    static inline bool tutorial_ShowElements = false;

    // Buttons of the HUD's canvases.
    engine::Event<> onButtonCall_PauseAction;
    engine::Event<> onButtonCall_ResumeAction;
    engine::Event<> onButtonCall_RestartAction;
    engine::Event<> onButtonCall_SettingsAction;
    engine::Event<> onButtonCall_QuitAction;
    engine::Event<> onButtonCall_ChangePositionAction;
    engine::Event<> onButtonCall_ChangeAi;
    engine::Event<int, bool> onButtonCall_ChangeInputMode;
    engine::Event<> onButtonCall_EndRaceAction;
    engine::Event<> onTutorialCrashElementAction;
    engine::Event<> onCompleteCinematicEndAnim;
    engine::Event<> onRaceEndCanvasActivate;

    virtual BundleList Return_AssetBundles(const std::string& gameMode, bool ftue) = 0;
    // The HUD's bundles that the coming race may drop with the last race's.
    virtual std::vector<std::string> Return_AssetBundles_Unload() = 0;
    virtual engine::Task<void> LoadAssetsAsync(std::string gameMode, bool ftueActive, std::vector<std::string> cars,
                                               std::vector<std::string> elements, bool lowMemory) = 0;
    // Per car, in the race's car order.
    struct InitializeData {
        std::string gameMode, world, music;
        bool mirror = false;
        int totalCars = 0;
        std::vector<std::string> cars, elements, enemyCars, playerCars, playerElements;
        bool ftueEnabled = false;
        int boss = 0;
        std::vector<int> starsNumber, starsLevel;
        std::vector<std::string> models, bosses;
        std::vector<bool> playerTeam;
    };
    virtual void Initialize(const InitializeData& data) = 0;
    virtual void EarlyStep() = 0;
    virtual void Step() = 0;
    virtual void Pause_Step() = 0;
    virtual void Set_UserIndex(int index, const std::string& skillAKey, const std::string& skillBKey,
                               const std::string& skillAName, const std::string& skillBName) = 0;
    virtual void OnAutomaticMode() = 0;
    virtual void OnPlayerCarReselect(int carIndex) = 0;
    virtual void Deactivate() = 0;
    // Removes the HUD scene that earlier races kept; the race runs it when the HUD is switched off.
    virtual engine::Task<void> Destroy() = 0;
    virtual void Add_AllHudCars(IRaceHUDCar_Controller* marker) = 0;
    virtual void Clear_AllHudCars() = 0;

    // Handlers of the race wiring.
    virtual void OnPause(bool paused) = 0;
    virtual void OnChangePlayerAI(bool automatic) = 0;
    virtual void OnRaceStart() = 0;
    virtual void OnPlayerReachEnd() = 0;
    virtual void StepRaceTime(float time) = 0;
    virtual void StepRaceCountdownTimer(float total, float left) = 0;
    virtual void OnAllCarsReachedEnd(RaceResultData* result) = 0;
    virtual void OnCloseFinishStart() = 0;
    virtual void OnOpenRaceEnd() = 0;
    virtual void OnInitializeGameMode(const std::string& gameMode) = 0;
    virtual void OnCarDestroy(bool attackerIsPlayer, const std::string& attacker, bool attackerTeam,
                              bool deadIsPlayer, const std::string& dead, bool deadTeam) = 0;
    virtual void OnStarsPointsDifference(int one, int two, int three) = 0;
    virtual void OnInitializeTutorial() = 0;
    virtual void OnStartTutorialPhase(uint8_t phase, engine::Delegate<void()> callback) = 0;
    virtual void OnEndTutorialPhase(uint8_t phase) = 0;

    // Held state of the on-screen buttons; no value when the HUD has no such button.
    virtual std::optional<bool> Return_PlayerPressLeftSteerButton() = 0;
    virtual std::optional<bool> Return_PlayerPressRightSteerButton() = 0;
    virtual std::optional<bool> Return_PlayerPressLeftThrottleButton() = 0;
    virtual std::optional<bool> Return_PlayerPressRightThrottleButton() = 0;
    virtual std::optional<bool> Return_PlayerPressLeftBrakeButton() = 0;
    virtual std::optional<bool> Return_PlayerPressRightBrakeButton() = 0;
    virtual std::optional<bool> Return_PlayerPressLeftNitroButton() = 0;
    virtual std::optional<bool> Return_PlayerPressRightNitroButton() = 0;
};
