#pragma once
// The meta game's controller, one component of the boot scene for the whole run: the meta part of the
// start-up (online services, progress record, garage, tutorial, access), the flow between the menu
// screens, the race handed to the shell and taken back, and the economy applied to the progress record
// (race rewards and the multiplier, bonus power, tier-ups, boosts, first-save grants, interstitial cadence).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "meta/data/ServerData.h"
#include "shell/launch/RaceData.h"

namespace engine::ui {
class Canvas;
class GraphicRaycaster;
}  // namespace engine::ui
class FTUE_Manager;
class MenuBase_Splash;
class MetaScreens;

class Meta_Manager : public engine::Component {
public:
    static constexpr const char* kSplash = "Splash";
    static constexpr const char* kMainMenu = "MainMenu";
    static constexpr const char* kRaceLoading = "RaceLoading";
    static constexpr const char* kRaceResult = "RaceResult";
    static constexpr const char* kTierUp = "TierUp";
    static constexpr const char* kCarUnlock = "CarUnlock";
    static constexpr const char* kOptions = "Options";
    static constexpr const char* kMenuMusic = "Music - Menu";
    static constexpr const char* kRaceCompletePlacement = "race_complete";
    static constexpr const char* kNitroPlacement = "race_nitro_boost";
    // How long the loading screen shows before the race is launched, and the pause before the tier-up.
    static constexpr double kLaunchDelayMs = 1300;
    static constexpr double kTierUpDelayMs = 1000;

    static inline engine::Handle<Meta_Manager> instance;
    static inline engine::Func<RaceData()> onStartRaceFunc;
    static inline engine::Event<> onStartRaceAction;
    static inline engine::Event<> onStartEndAction;
    static inline engine::Event<int> onGainedNitroAction;
    static inline std::function<void(bool)> onCompleteLoad;
    static inline std::optional<ServerData> serverData;
    static inline bool isDeveloperVersion = false;
    static inline float raceLoadTime = 0;
    static inline int reward = 0;
    static inline int pos = 0;

    engine::Handle<engine::ui::Canvas> canvas;
    engine::Handle<engine::ui::GraphicRaycaster> mainGraphicRaycaster;
    engine::Handle<FTUE_Manager> ftueManager;
    engine::Handle<MenuBase_Splash> splash;
    // The screens' fillers and events; owned by whoever builds the boot scene.
    MetaScreens* screens = nullptr;
    RaceData raceData;
    float raceLoadStart = 0;
    bool seenRewardedAd = false;

    // The boot's three steps.
    static void StartLoad();
    static engine::Task<void> LoadAsync(std::function<void(bool)> _onComplete);
    static void SplashLoadComplete();
    // Points the boot's meta hooks at the three steps above.
    static void InstallBootHooks();

    static void OnAccessGranted();
    void OnGetServerData(const std::optional<ServerData>& _data);

    // Screen events.
    void OnTapToStart();
    void OnGarageLoaded();
    engine::Task<void> OnStartRace();
    void OnOptions();
    void OnMultiply();
    void OnTapToContinue();
    engine::Task<void> OnCarMaxed();
    void OnTierUpConfirm();
    void OnCarUnlockLoaded();
    void OnCarUnlockConfirm();
    void AdaptCamera();

    // The race's and the shell's events.
    static void OnRaceLoaded();
    static void OnRaceQuit();
    static void OnRaceSettings();
    static void OnOpenRaceEnd(int _pos, int _maxPos, float _secondsPlayed, int _nitrosUsed);
    static void OnNotEnoughBoosts();
    static void OnUsedNitroBoost();
    // A new progress record was made: its grants follow one frame later.
    static void OnDataCreated();

    // The run's play time not yet counted goes into the progress record, which is saved.
    static void SavePlayTime();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Back to the start-up state (statics and hooks' subscriptions of the controller).
    static void Reset();

private:
    void ShowMenu(const char* _name);
    void GoBack();
    void EnterMainMenu();
    void FinishRace();
    void PlayMenuMusic();
    static engine::Task<void> GrantFirstSave();

    // Only one launch and one payout per race, however often their buttons are tapped.
    bool launching_ = false;
    bool continuing_ = false;
    // The race's end opens the result screen once, however often the race announces it.
    bool resultShown_ = false;
};
