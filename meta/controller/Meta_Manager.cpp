/*
 * Runs the menu flow from boot to race and back, reacting to boot hooks, screen events and calls
 * from the race. Loading prepares the services, the record and the main menu, then reports to the
 * boot once access is granted. A race goes through launch, loaded, result, payment and quit, and
 * the flags `launching_`, `resultShown_` and `continuing_` keep a repeated event from running a
 * stage twice. Static entry points find the controller through `instance` and do without it when
 * it is gone. Race results, the pending load callback and the server data are static, so they
 * outlast a single controller.
 */
#include "meta/controller/Meta_Manager.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/sdk/ServiceSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "meta/access/ServerAccess.h"
#include "meta/controller/MetaScreens.h"
#include "meta/data/Meta_Config.h"
#include "meta/displays/garage/Garage_Manager.h"
#include "meta/ftue/FTUE_Manager.h"
#include "meta/menus/MenuBase.h"
#include "meta/menus/MenuBase_Manager.h"
#include "meta/menus/Popup.h"
#include "meta/menus/PopupData.h"
#include "meta/remote/RemoteConfig_ServerDataLoader.h"
#include "meta/splash/MenuBase_Splash.h"
#include "online/ads/MetaAdvertisement.h"
#include "online/analytics/MetaFirebaseEvents.h"
#include "online/consent/MetaGoogleMobileAds.h"
#include "online/remote/MetaFirebaseRemote.h"
#include "online/vendor/MetaVendorServices.h"
#include "shell/boot/BootHooks.h"
#include "shell/general/MetaData.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/debuglog/DebugLog_System.h"

namespace {
using Events = MetaFirebaseEvents;

void Log(const std::string& text, DebugLog_System::DebugLogType type = DebugLog_System::DebugLogType::Normal) {
    DebugLog_System::DebugLog("Meta", text, type);
}

// Both accessors look the shared object up afresh and can give null. Callers test the result, and
// none of them keeps it across an await.
MetaData* Record() { return MetaData::instance.get(); }
Meta_Config* Economy() { return Meta_Config::instance.get(); }

// Each service's failures go to the crash-report log, once however often the load runs.
template <class E>
void LogErrorsOf(E& event) {
    event.Remove(&MetaFirebaseEvents::LogCrashlytics);
    event.Add(&MetaFirebaseEvents::LogCrashlytics);
}

void LevelLoad(const RaceData& r) {
    Events::LevelLoad(r.world, r.index, r.mirror, r.inverse, r.cars, r.powerPlayer, r.powerEnemy);
}

}  // namespace

// The boot's steps ------------------------------------------------------------------------------------

void Meta_Manager::StartLoad() {
    if (Meta_Manager* m = instance.get()) m->ShowMenu(kSplash);
}

// Static, so it runs even without a controller and then skips the screens and the tutorial.
// Success is reported through OnAccessGranted, not by the end of this task.
engine::Task<void> Meta_Manager::LoadAsync(std::function<void(bool)> _onComplete) {
    onCompleteLoad = std::move(_onComplete);
    try {
        // Removing before adding keeps a repeated load from subscribing twice. The subscriptions
        // come before the services start, so that failures during their start are logged too.
        MetaGoogleMobileAds::onConsentObtained.Remove(&MetaFirebaseEvents::Send_Consent);
        MetaGoogleMobileAds::onConsentObtained.Add(&MetaFirebaseEvents::Send_Consent);
        LogErrorsOf(MetaGoogleMobileAds::onError);
        LogErrorsOf(MetaVendorServices::onError);
        LogErrorsOf(MetaAdvertisement::onError);
        co_await MetaVendorServices::InitializeAsync();
        co_await MetaFirebaseEvents::InitializeAsync();
        isDeveloperVersion = co_await MetaFirebaseRemote::InitializeAsync();
        MetaFirebaseEvents::isDeveloperVersion = isDeveloperVersion;
        MetaData::Load();
        MetaAdvertisement::Initialize();
        MetaGoogleMobileAds::Initialize();
        // The instance is looked up again after each wait, because the controller may be destroyed
        // while the load is suspended.
        if (Meta_Manager* m = instance.get(); m && m->screens) co_await m->screens->LoadMainAsync();
        if (Meta_Manager* m = instance.get(); m && m->ftueManager) m->ftueManager->Initialize();
        // The server data arrives through its own event and may not be here yet. The check then
        // gets a null pointer.
        ServerAccess::Check(serverData ? &*serverData : nullptr, &OnAccessGranted);
    } catch (const engine::TaskCancelled&) {
        // Cancellation is passed on, so stopping the load doesn't bring up the failure popup.
        throw;
    } catch (const std::exception& e) {
        // The player is told instead of being left on a splash that never offers its prompt.
        Log(std::string("The meta game's load failed: ") + e.what(), DebugLog_System::DebugLogType::Error);
        // The boot's callback is not called on this path, so the boot doesn't continue. Confirming
        // the popup quits the application.
        Popup::ShowModalInfo(PopupData("error", "metaLoadFailed_Body", "ok", [] { engine::Application::Quit(); }));
    }
}

void Meta_Manager::SplashLoadComplete() {
    // Consent is asked for only on mobile, and only while ads may not be requested yet.
    if (!engine::sdk::ServiceSettings::current().mobile() || MetaGoogleMobileAds::Return_CanRequestAds()) return;
    MetaGoogleMobileAds::Request_AddConsent([](bool) {});
}

void Meta_Manager::InstallBootHooks() {
    BootHooks::metaStartLoad = &StartLoad;
    // The load is not awaited by the boot: it waits for its access callback instead.
    BootHooks::metaLoadAsync = [](BootHooks::GrantAccess _grant) { LoadAsync(std::move(_grant)); };
    BootHooks::metaSplashLoadComplete = &SplashLoadComplete;
}

void Meta_Manager::OnAccessGranted() {
    // Granted once: the boot's continuation runs a single time even if a popup answers late.
    std::function<void(bool)> complete = std::move(onCompleteLoad);
    // A moved-from std::function has no guaranteed content, so it is emptied explicitly. This
    // happens before the call, so a grant arriving from inside the callback finds nothing to run.
    onCompleteLoad = {};
    if (complete) complete(isDeveloperVersion);
}

// Only stores the data. It has an effect when LoadAsync reaches its access check.
void Meta_Manager::OnGetServerData(const std::optional<ServerData>& _data) { serverData = _data; }

// Menus -----------------------------------------------------------------------------------------------

void Meta_Manager::ShowMenu(const char* _name) {
    if (MenuBase_Manager* menus = MenuBase_Manager::instance.get())
        menus->ShowMenu(_name);
    else
        Log(std::string("No menus to show '") + _name + "' on", DebugLog_System::DebugLogType::Error);
}

void Meta_Manager::GoBack() {
    if (MenuBase_Manager* menus = MenuBase_Manager::instance.get()) menus->GoBack();
}

void Meta_Manager::PlayMenuMusic() { Audio_System::PlayMusic(kMenuMusic, true, false); }

// The common way into the main menu after the splash, a race, a tier-up or an unlock. The car and
// the blocks are refreshed on each entry, because the record may have changed since the last one.
void Meta_Manager::EnterMainMenu() {
    ShowMenu(kMainMenu);
    if (screens) {
        screens->ShowTierCar();
        screens->RefreshMain();
    }
}

// Ties the canvas to whichever camera is the main one at this moment. It has to be called again
// whenever the garage view is switched and after a race, since OnStartRace sets the canvas to
// overlay.
void Meta_Manager::AdaptCamera() {
    if (!canvas) return;
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = engine::Handle<engine::Camera>(engine::Camera::main());
    canvas->planeDistance = 1;
}

void Meta_Manager::OnTapToStart() {
    // Takes the splash off the stack first, so that going back from the main menu can't return to
    // it.
    GoBack();
    EnterMainMenu();
    // Steps 0 and 2 point at main menu buttons, the race button and a stat upgrade. The multiplier
    // step waits for the result screen.
    if (FTUE_Manager* ftue = ftueManager.get(); ftue && (ftue->CurrentStep() == 0 || ftue->CurrentStep() == 2))
        ftue->Show_FTUE_Step();
    PlayMenuMusic();
}

void Meta_Manager::OnGarageLoaded() { AdaptCamera(); }

void Meta_Manager::OnOptions() {
    ShowMenu(kOptions);
    if (screens) screens->OptionsRaceMode(false);
}

void Meta_Manager::OnRaceSettings() {
    Meta_Manager* m = instance.get();
    if (!m) return;
    m->ShowMenu(kOptions);
    if (m->screens) m->screens->OptionsRaceMode(true);
}

// The race ---------------------------------------------------------------------------------------------

engine::Task<void> Meta_Manager::OnStartRace() {
    // The flag stays set until OnRaceQuit, so further taps are ignored during the delay and
    // throughout the race. The missing set-up below returns before setting it, which leaves a
    // later attempt possible.
    if (launching_) co_return;
    if (!onStartRaceFunc) {
        Log("No race set-up is connected: the race cannot start", DebugLog_System::DebugLogType::Error);
        co_return;
    }
    launching_ = true;
    resultShown_ = false;
    Audio_System::StopMusic(false, {}, 0.5f);
    raceData = onStartRaceFunc();
    // The clock starts before the launch delay, so the reported load time includes that delay.
    raceLoadStart = engine::Time::time();
    ShowMenu(kRaceLoading);
    // The player's own race count is preferred. The number in the race data stands in when there
    // is no record.
    if (screens) screens->FillLoading(raceData.world, raceData.index, Record() ? Record()->race : raceData.raceNumber);
    seenRewardedAd = false;
    LevelLoad(raceData);
    // The controller may be destroyed during the delay. The handle shows this, and no member is
    // touched before it has been checked.
    const engine::Handle<Meta_Manager> self(this);
    co_await engine::Delay(kLaunchDelayMs);
    if (!self) co_return;
    Garage_Manager::Menu_EnableVisualGarage(false);
    if (MenuBase_Manager* menus = MenuBase_Manager::instance.get())
        if (MenuBase* main = menus->Return_MenuByName(kMainMenu)) main->Hide();
    // Overlay mode needs no camera, so the loading screen stays visible while the race replaces
    // the main camera.
    if (canvas) canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    onStartRaceAction.Invoke();
}

void Meta_Manager::OnRaceLoaded() {
    Meta_Manager* m = instance.get();
    if (!m) return;
    // The loading screen, the main menu, and one more that finds the stack empty.
    for (int i = 0; i < 3; ++i) m->GoBack();
    // Kept in a static because the level-end event reports the same load time again.
    raceLoadTime = engine::Time::time() - m->raceLoadStart;
    const RaceData& r = m->raceData;
    Events::LevelStart(r.world, r.index, r.mirror, r.inverse, r.cars, r.powerPlayer, r.powerEnemy, raceLoadTime);
}

// Shows the result and works out the reward, but pays nothing. Payment waits for OnTapToContinue,
// which reads `pos` and `reward` set here.
void Meta_Manager::OnOpenRaceEnd(int _pos, int _maxPos, float _secondsPlayed, int _nitrosUsed) {
    Meta_Manager* m = instance.get();
    if (!m) return;
    if (m->resultShown_) {
        Log("The race's end was announced again: the result screen already shows it", DebugLog_System::DebugLogType::Warning);
        return;
    }
    m->resultShown_ = true;
    // Opens the continue button for this result. OnTapToContinue closes it again at the first
    // accepted tap.
    m->continuing_ = false;
    pos = _pos;
    m->ShowMenu(kRaceResult);
    if (m->screens) m->screens->ShowPosition(_pos);
    const MetaData* record = Record();
    // The base reward, without the multiplier. It is 0 when the record or the economy is missing.
    reward = Economy() && record ? Economy()->Return_Reward(static_cast<float>(record->carTier), _pos, _maxPos) : 0;
    if (m->screens) {
        m->screens->ShowReward(reward);
        m->screens->ShowRewardOffer();
    }
    const RaceData& r = m->raceData;
    Events::LevelEnd(r.world, r.index, r.mirror, r.inverse, r.cars, r.powerPlayer, r.powerEnemy, raceLoadTime,
                     _secondsPlayed, _pos, _nitrosUsed);
    if (FTUE_Manager* ftue = m->ftueManager.get(); ftue && ftue->CurrentStep() == FTUE_Manager::kMultiplierStep)
        ftue->Show_FTUE_Step();
}

// Changes only the flag and the displayed amount. The base reward stays as it was, so a repeated
// event can't multiply twice: with a reward of 100 and a factor of 3, it shows 300 each time, and
// 300 is also what gets paid.
void Meta_Manager::OnMultiply() {
    seenRewardedAd = true;
    const int factor = Economy() ? Economy()->raceRewardAdMultipluer : 1;
    if (screens) screens->ShowReward(reward * factor);
}

void Meta_Manager::OnTapToContinue() {
    MetaData* record = Record();
    Meta_Config* economy = Economy();
    // When the record or the economy is missing, `continuing_` stays false, so a later tap can try
    // again.
    if (continuing_ || !record || !economy) {
        if (!continuing_) Log("No progress record or economy: the race is not paid", DebugLog_System::DebugLogType::Error);
        return;
    }
    continuing_ = true;
    record->RacePlayed();
    const int payout = seenRewardedAd ? reward * economy->raceRewardAdMultipluer : reward;
    Events::EarnVirtualCurrency("coins", payout, "race_reward");
    record->GainCoins(payout);
    // Third place or better lowers the player's bonus power, which is why the amount is passed
    // negated.
    if (pos <= 3) record->IncreasePower(-economy->winRaceRemovePlayerPower, economy->maxBonusPlayerPower);
    if (seenRewardedAd) {
        // A watched rewarded ad counts as this race's ad. The interval starts anew and no
        // interstitial follows.
        record->lastRaceSeenAd = record->race;
        MetaData::Save();
        onStartEndAction.Invoke();
        return;
    }
    const int d = record->race - record->lastRaceSeenAd;
    // With an interval of 3 and the last ad at race 4, races 5 and 6 give 1 and 2 and go straight
    // on, while race 7 gives 0 and shows an ad. An interval of 0 skips the division, and the
    // distance itself is used.
    const int m = economy->racesToLaunchAd == 0 ? d : d % economy->racesToLaunchAd;
    if (m != 0) {
        onStartEndAction.Invoke();
        return;
    }
    // The advertisement layer finishes exactly once: closed, failed, timed out or not shown at all.
    const engine::Handle<Meta_Manager> self(this);
    MetaAdvertisement::Interstitial(kRaceCompletePlacement, [self] {
        if (Meta_Manager* m = self.get()) m->FinishRace();
    });
}

// Ends a race whose interstitial is over. The ad mark is saved before the race is told to end, and
// the next interstitial is loaded last.
void Meta_Manager::FinishRace() {
    if (MetaData* record = Record()) {
        record->lastRaceSeenAd = record->race;
        MetaData::Save();
    }
    onStartEndAction.Invoke();
    MetaAdvertisement::Load_Interstitial();
}

void Meta_Manager::OnRaceQuit() {
    Meta_Manager* m = instance.get();
    if (!m) return;
    // Clearing both flags allows the next launch and the next result.
    m->launching_ = false;
    m->resultShown_ = false;
    // The garage is shown again before AdaptCamera, so that the canvas is tied to the camera that
    // is main after the switch.
    Garage_Manager::Menu_EnableVisualGarage(true);
    m->AdaptCamera();
    if (m->screens) m->screens->LockGarageCamera();
    m->GoBack();
    m->EnterMainMenu();
    if (FTUE_Manager* ftue = m->ftueManager.get()) {
        // The player left with the multiplier step still open, and its button exists only on the
        // result screen. The tutorial therefore returns to the race button and saves that, so the
        // next race leads to the multiplier again.
        if (ftue->CurrentStep() == FTUE_Manager::kMultiplierStep) {
            ftue->SetCurrentStep(0);
            ftue->SaveFTUEStep();
        }
        if (ftue->CurrentStep() == 0 || ftue->CurrentStep() == FTUE_Manager::kUpgradeStep) ftue->Show_FTUE_Step();
    }
    m->PlayMenuMusic();
    // A process killed later loses only the time since this race.
    SavePlayTime();
}

// The boosts are granted in the video's callback. It captures nothing and looks up the economy and
// the record when it runs, so it doesn't depend on this controller surviving the ad.
void Meta_Manager::OnNotEnoughBoosts() {
    MetaAdvertisement::Video(kNitroPlacement, [] {
        const int boosts = Economy() ? Economy()->boostsForWatchingAd : 0;
        Events::EarnVirtualCurrency("boosts", boosts, "video_reward_boost");
        if (MetaData* record = Record()) record->GainBoosts(boosts);
        onGainedNitroAction.Invoke(boosts);
    });
}

void Meta_Manager::OnUsedNitroBoost() {
    Events::SpendVirtualCurrency("boosts", 1, "race_nitro");
    if (MetaData* record = Record()) record->GainBoosts(-1);
}

// Tier-up and unlock -------------------------------------------------------------------------------------

engine::Task<void> Meta_Manager::OnCarMaxed() {
    MetaData* record = Record();
    Meta_Config* economy = Economy();
    if (!record || !economy) co_return;
    // Car name and tier are read before CarTierUp changes the record, so the event and the screen
    // describe the car just completed.
    const std::string car = economy->CarName();
    const int tier = record->carTier;
    // The number of tier entries is also the highest tier: with five entries, a car at tier 5
    // isn't raised further.
    if (tier != static_cast<int>(economy->carTier.size())) record->CarTierUp();
    Events::CarTierComplete(tier);
    // Taps on the menu canvas are blocked during the pause, so the player can't start a race or
    // leave before the tier-up screen appears.
    if (mainGraphicRaycaster) mainGraphicRaycaster->SetEnabled(false);
    const engine::Handle<Meta_Manager> self(this);
    co_await engine::Delay(kTierUpDelayMs);
    if (!self) co_return;
    ShowMenu(kTierUp);
    if (screens) screens->FillTierUp(car, tier);
    if (mainGraphicRaycaster) mainGraphicRaycaster->SetEnabled(true);
}

void Meta_Manager::OnTierUpConfirm() {
    // Two steps back: the tier-up screen, then the main menu under it. Whichever screen follows
    // starts from there.
    GoBack();
    GoBack();
    const MetaData* record = Record();
    const Meta_Config* economy = Economy();
    if (!record || !economy || record->carTier == static_cast<int>(economy->carTier.size())) {
        EnterMainMenu();
        return;
    }
    ShowMenu(kCarUnlock);
    if (screens) screens->FillCarUnlock(economy->CarName(), record->carTier);
}

void Meta_Manager::OnCarUnlockLoaded() {
    Garage_Manager::Menu_EnableVisualGarage(false);
    // The unlock scene has just loaded, so the canvas is tied to the camera that is main now.
    AdaptCamera();
}

void Meta_Manager::OnCarUnlockConfirm() {
    // Order matters here: the garage returns first, then the canvas finds its camera, and then
    // that camera is set to the menu pose.
    Garage_Manager::Menu_EnableVisualGarage(true);
    AdaptCamera();
    if (screens) screens->LockGarageCamera();
    GoBack();
    EnterMainMenu();
}

// The progress record ------------------------------------------------------------------------------------

void Meta_Manager::OnDataCreated() { GrantFirstSave(); }

engine::Task<void> Meta_Manager::GrantFirstSave() {
    // The new record is the shared one from the next frame on.
    co_await engine::NextFrame();
    // Looked up only after the wait, since before it the shared record could still be missing or
    // an older one.
    MetaData* record = Record();
    Meta_Config* economy = Economy();
    if (!record || !economy) {
        Log("A new progress record got no starting grants: no record or economy", DebugLog_System::DebugLogType::Error);
        co_return;
    }
    Events::EarnVirtualCurrency("boosts", economy->defaultBoosts, "initials");
    record->GainBoosts(economy->defaultBoosts);
    Events::EarnVirtualCurrency("coins", economy->defaultCoins, "initials");
    record->GainCoins(economy->defaultCoins);
}

void Meta_Manager::SavePlayTime() {
    if (MetaData* record = Record()) record->SaveTime();
}

// Lifecycle ------------------------------------------------------------------------------------------------

void Meta_Manager::Awake() { instance = engine::Handle<Meta_Manager>(this); }

// Subscribes to the splash, the screens and the server data. The handlers for a maxed car and a
// race start launch tasks that nobody awaits, so those tasks check for themselves whether the
// controller still exists.
void Meta_Manager::Start() {
    if (splash) splash->onTapToStartAction.Add(this, &Meta_Manager::OnTapToStart);
    if (screens) {
        MetaScreens::Handlers h;
        h.garageLoaded = [this] { OnGarageLoaded(); };
        h.carMaxed = [this] { OnCarMaxed(); };
        h.startRace = [this] { OnStartRace(); };
        h.options = [this] { OnOptions(); };
        h.tierUpConfirm = [this] { OnTierUpConfirm(); };
        h.carUnlockLoaded = [this] { OnCarUnlockLoaded(); };
        h.carUnlockConfirm = [this] { OnCarUnlockConfirm(); };
        h.tapToContinue = [this] { OnTapToContinue(); };
        h.multiply = [this] { OnMultiply(); };
        screens->Bind(h);
    }
    RemoteConfig_ServerDataLoader::onGetServerData.Add(this, &Meta_Manager::OnGetServerData);
}

void Meta_Manager::OnDestroy() {
    if (splash) splash->onTapToStartAction.Remove(this, &Meta_Manager::OnTapToStart);
    // The event is static and outlives this object, so the subscription has to be taken back.
    RemoteConfig_ServerDataLoader::onGetServerData.Remove(this, &Meta_Manager::OnGetServerData);
    SavePlayTime();
    // Cleared only if it still points here, so a newer controller that has already registered
    // itself is kept.
    if (instance.get() == this) instance = {};
}

// Returns the static state to its starting values, since it isn't tied to a controller's lifetime.
// A pending load callback is dropped without being called.
void Meta_Manager::Reset() {
    instance = {};
    onStartRaceFunc.Clear();
    onStartRaceAction.Clear();
    onStartEndAction.Clear();
    onGainedNitroAction.Clear();
    onCompleteLoad = {};
    serverData.reset();
    isDeveloperVersion = false;
    raceLoadTime = 0;
    reward = 0;
    pos = 0;
}

ENGINE_REGISTER(engine::Component, Meta_Manager)
