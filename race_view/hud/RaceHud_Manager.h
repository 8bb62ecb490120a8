#pragma once
// The race HUD's root for one race: names the HUD's bundles, builds the HUD once in its own scene and
// reuses it while that scene stays loaded, sets every canvas up from the race set-up, steps them, routes
// the race's events to them, turns their buttons into its own events and answers the inputs' polls of the
// on-screen buttons.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "race/general/PlayerCarHealth.h"
#include "race/presentation/IRaceHUDCar_Controller.h"
#include "race/presentation/IRaceHud_Manager.h"

class RaceHud_References;
class CustomButton_Controller;

class RaceHud_Manager : public IRaceHud_Manager {
public:
    static constexpr const char* ASSET_BUNDLE_NAME = "race-hud";
    static constexpr const char* SCENE_NAME = "Race.HUD";
    static constexpr const char* MARKER_TEMPLATE_NAME = "Race.HUD.Car";
    static constexpr const char* TUTORIAL_BUNDLE_NAME = "tutorial_element";
    static constexpr const char* TUTORIAL_SCENE_NAME = "Crash Tutorial";
    static constexpr const char* TUTORIAL_CAMERA_NAME = "Camera - Crash Tutorial";

    // The manager of the running race, once initialised.
    static inline RaceHud_Manager* instance = nullptr;
    // A car's portrait by car name and element; set per race by the race launch.
    static inline engine::Func<engine::Object*(const std::string&, const std::string&)> Return_CarSpriteA;
    // The frame step of whatever registers on it: the letterbox bars, the tutorial's check.
    static inline engine::Event<> stepAction;

    std::vector<engine::Handle<IRaceHUDCar_Controller>> hudCarController;
    std::vector<engine::Handle<engine::Object>> carSprites;
    std::string world;

    engine::Event<int> onReselectCarAction;
    engine::Event<> onShowPanelAction, onHidePanelAction, onRaceHudInitializedAction, onSkillsUpdateAction;

    using ButtonQuery = engine::Func<bool()>;
    ButtonQuery playerPressLeftSteerButton, playerPressRightSteerButton, playerPressLeftThrottleButton,
        playerPressRightThrottleButton, playerPressLeftBrakeButton, playerPressRightBrakeButton,
        playerPressLeftNitroButton, playerPressRightNitroButton;
    engine::Func<std::vector<PlayerCarHealth>()> return_CarsHealthFunc;

    ~RaceHud_Manager() override;

    BundleList Return_AssetBundles(const std::string& gameMode, bool ftue) override;
    std::vector<std::string> Return_AssetBundles_Unload() override;
    engine::Task<void> LoadAssetsAsync(std::string gameMode, bool ftueActive, std::vector<std::string> cars,
                                       std::vector<std::string> elements, bool lowMemory) override;
    void Initialize(const InitializeData& data) override;
    void EarlyStep() override;
    void Step() override;
    void Pause_Step() override;
    void Set_UserIndex(int index, const std::string& skillAKey, const std::string& skillBKey,
                       const std::string& skillAName, const std::string& skillBName) override;
    void OnAutomaticMode() override;
    void OnPlayerCarReselect(int carIndex) override;
    void Deactivate() override;
    engine::Task<void> Destroy() override { return DestroyScene(); }
    static engine::Task<void> DestroyScene();
    void Add_AllHudCars(IRaceHUDCar_Controller* marker) override { hudCarController.emplace_back(marker); }
    void Clear_AllHudCars() override { hudCarController = {}; }

    void OnPause(bool paused) override;
    void OnChangePlayerAI(bool automatic) override;
    void OnRaceStart() override;
    void OnPlayerReachEnd() override;
    void StepRaceTime(float time) override;
    void StepRaceCountdownTimer(float total, float left) override;
    void OnAllCarsReachedEnd(RaceResultData* result) override;
    void OnCarReachEnd(RaceResultData*) {}
    void OnCloseFinishStart() override;
    void OnOpenRaceEnd() override;
    void OnPlayerDeath();
    void OnInitializeGameMode(const std::string& gameMode) override;
    void OnCarDestroy(bool leftTeam, const std::string& leftCar, bool leftIsYou, bool rightTeam,
                      const std::string& rightCar, bool rightIsYou) override;
    void OnStarsPointsDifference(int one, int two, int three) override;
    void OnInitializeTutorial() override;
    void OnStartTutorialPhase(uint8_t phase, engine::Delegate<void()> callback) override;
    void OnEndTutorialPhase(uint8_t phase) override;
    // The settings' element-icon switch, for every marker of the running race.
    static void OnShowElementUI(bool showElement);

    std::optional<bool> Return_PlayerPressLeftSteerButton() override { return Ask(playerPressLeftSteerButton); }
    std::optional<bool> Return_PlayerPressRightSteerButton() override { return Ask(playerPressRightSteerButton); }
    std::optional<bool> Return_PlayerPressLeftThrottleButton() override { return Ask(playerPressLeftThrottleButton); }
    std::optional<bool> Return_PlayerPressRightThrottleButton() override {
        return Ask(playerPressRightThrottleButton);
    }
    std::optional<bool> Return_PlayerPressLeftBrakeButton() override { return Ask(playerPressLeftBrakeButton); }
    std::optional<bool> Return_PlayerPressRightBrakeButton() override { return Ask(playerPressRightBrakeButton); }
    std::optional<bool> Return_PlayerPressLeftNitroButton() override { return Ask(playerPressLeftNitroButton); }
    std::optional<bool> Return_PlayerPressRightNitroButton() override { return Ask(playerPressRightNitroButton); }
    std::optional<std::vector<PlayerCarHealth>> Return_CarsHealthFunc() const;
    // The portrait of a car of this race: the one at the car's place in the set-up.
    engine::Object* Return_CarSprite(const std::string& car) const;
    void Set_StageName();

private:
    static std::optional<bool> Ask(const ButtonQuery& query) {
        if (!query) return std::nullopt;
        return query();
    }
    // Every subscription `Initialize` makes, made or undone in one place so `Deactivate` undoes them all.
    void Subscribe(bool on);
    void BindButtonQueries();
    void FillIntro(const InitializeData& data);
    void OnTutorialInitialize();
    void OnSkillUpdateTutorial();
    engine::Task<void> LoadTutorialElements();

    void OnButtonCallPause() { Raise(onButtonCall_PauseAction); }
    void OnButtonCallChangePosition() { Raise(onButtonCall_ChangePositionAction); }
    void OnButtonCallChangeAI() { Raise(onButtonCall_ChangeAi); }
    void OnButtonCallResume() { Raise(onButtonCall_ResumeAction); }
    void OnButtonCallRestart() { Raise(onButtonCall_RestartAction); }
    void OnButtonCallSettings() { Raise(onButtonCall_SettingsAction); }
    void OnButtonCallQuit() { Raise(onButtonCall_QuitAction); }
    void OnButtonCallTap() { Raise(onButtonCall_EndRaceAction); }
    void OnCompleteRaceEndAnim() { Raise(onCompleteCinematicEndAnim); }
    void OnButtonCallInputMode(int mode, bool automatic) {
        if (onButtonCall_ChangeInputMode.HasHandlers()) onButtonCall_ChangeInputMode.Invoke(mode, automatic);
    }
    void OnShowOrder();
    static void Raise(const engine::Event<>& e) {
        if (e.HasHandlers()) e.Invoke();
    }

    std::vector<std::string> cars_;
    bool subscribed_ = false;
    bool tutorialStep_ = false;
    bool tutorialSkillHook_ = false;
};
