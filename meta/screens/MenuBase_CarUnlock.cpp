/*
 * Loads the car-unlock bundle and scene, has CarUnlock_Manager present the car, brings in the name
 * and tier texts, and unloads again on confirm. Show starts the load; OnComplete, reached through
 * the manager's callback or directly when nothing was presented, starts the timer that Update
 * feeds to Texts. Call_Confirm starts the unload, and busy_ and loaded_ refuse a confirm while
 * either task is still at work.
 */
#include "meta/screens/MenuBase_CarUnlock.h"

#include "toolkit/ui_language/Text_Controller.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "meta/data/Meta_Config.h"
#include "meta/displays/car_unlock/CarUnlock_Manager.h"
#include "meta/screens/ScreenText.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "toolkit/ui_transitions/FlashTween.h"

namespace {
void Log(const std::string& text) { DebugLog_System::DebugLog("CarUnlock", text, DebugLog_System::DebugLogType::Error); }
}  // namespace

void MenuBase_CarUnlock::Fields(engine::FieldVisitor& v) {
    MenuBase::Fields(v);
    v("loading", loading);
    v("flashTween", flashTween);
    v("carText", carText);
    v("tierText", tierText);
    v("pivotA", pivotA);
    v("pivotACanvasGroup", pivotACanvasGroup);
    v("pivotB", pivotB);
    v("pivotBCanvasGroup", pivotBCanvasGroup);
    v("pivotAModifier", pivotAModifier);
    v("pivotBModifier", pivotBModifier);
    v("pivotAPosCurve", pivotAPosCurve);
    v("pivotAAlphaCurve", pivotAAlphaCurve);
}

void MenuBase_CarUnlock::Show() {
    MenuBase::Show();
    engine::Task<void> load = LoadCarUnlockAsync();
}

void MenuBase_CarUnlock::ApplyCar(const std::string& _car, int _tier) {
    screens::ShowCode(carText, _car);
    if (tierText) tierText->SetText(std::to_string(_tier));
}

void MenuBase_CarUnlock::Loding(bool _on) { screens::SetOpen(loading, _on); }

// The handle is tested after each wait because the screen can be destroyed while the task is
// suspended. A failed load is logged and still ends with loaded_ set, so loaded_ means that
// loading is over, not that the scene is up; otherwise confirm would stay refused and the player
// would be stuck here.
engine::Task<void> MenuBase_CarUnlock::LoadCarUnlockAsync() {
    engine::Handle<MenuBase_CarUnlock> self(this);
    busy_ = true;
    loaded_ = false;
    Loding(true);
    bool presented = false;
    try {
        AssetBundles_System::AssetBundleLoader loader;
        co_await loader.Load_AssetBundle(ASSET_BUNDLE, true);
        if (!self) co_return;
        co_await SceneLoader_System::LoadSceneAndSetActive(SCENE);
        if (!self) co_return;
        AssetBundles_System::RefreshSceneShaders(engine::SceneManager::GetSceneByName(SCENE));
        if (CarUnlock_Manager* unlock = CarUnlock_Manager::instance.get()) {
            const std::string car = Meta_Config::instance ? Meta_Config::instance->CarName() : std::string();
            unlock->Show({{car, "red", 0, false, false}}, 1, 1, [self] {
                if (self) self->OnComplete();
            });
            presented = true;
        } else {
            Log("The car-unlock scene has no unlock manager");
        }
    } catch (const engine::TaskCancelled&) {
        // Caught ahead of std::exception so that a cancellation is passed on and not logged as a
        // failed load.
        throw;
    } catch (const std::exception& e) {
        Log(std::string("The car-unlock scene failed to load: ") + e.what());
    }
    if (!self) co_return;
    onCarUnlockLoadedAction.Invoke();
    loaded_ = true;
    busy_ = false;
    Loding(false);
    // Without a presentation the texts come in at once, so the player can confirm and go on.
    if (!presented) OnComplete();
}

engine::Task<void> MenuBase_CarUnlock::UnLoadCarUnlockAsync() {
    engine::Handle<MenuBase_CarUnlock> self(this);
    co_await engine::Delay(kConfirmWaitMs);
    if (!self) co_return;
    Loding(true);
    try {
        if (CarUnlock_Manager* unlock = CarUnlock_Manager::instance.get()) unlock->SendCarsBack();
        // After a failed load the scene may not be there, so its unload is skipped while the
        // bundle is still released. The bundle goes last, the reverse of the loading order.
        if (SceneLoader_System::Return_IsSceneLoaded(SCENE)) co_await SceneLoader_System::UnloadScene(SCENE);
        co_await AssetBundles_System::Unload_AssetBundle(ASSET_BUNDLE);
    } catch (const engine::TaskCancelled&) {
        throw;
    } catch (const std::exception& e) {
        Log(std::string("The car-unlock scene failed to unload: ") + e.what());
    }
    if (!self) co_return;
    // A failed unload also arrives here, so the confirm event is still raised and the game can
    // move on.
    loaded_ = false;
    busy_ = false;
    onConfirmAction.Invoke();
    Loding(false);
}

void MenuBase_CarUnlock::OnComplete() {
    showTexts = true;
    timer = 0;
    if (flashTween) flashTween->Show();
}

// busy_ is set before the task starts, so a second tap is refused even during the short wait at
// the head of the unload. Clearing showTexts freezes the texts where they are; it does not hide
// them.
void MenuBase_CarUnlock::Call_Confirm() {
    if (busy_ || !loaded_) return;
    busy_ = true;
    showTexts = false;
    timer = 0;
    engine::Task<void> unload = UnLoadCarUnlockAsync();
}

void MenuBase_CarUnlock::OnEnable() {
    if (pivotACanvasGroup) pivotACanvasGroup->alpha = 0;
    if (pivotBCanvasGroup) pivotBCanvasGroup->alpha = 0;
    if (flashTween) flashTween->ForceHide();
}

// Both pivots share pivot A's curves, and the modifiers only shift the time at which each reads
// them. With pivotBModifier at -0.2, a timer of 0.5 reads the curves at 0.3 for B, so B trails by
// 0.2 seconds.
void MenuBase_CarUnlock::Texts(float t) {
    const float a = t + pivotAModifier, b = t + pivotBModifier;
    screens::PlaceLocal(pivotA.get(), {pivotAPosCurve.Evaluate(a), 0, 0});
    if (pivotACanvasGroup) pivotACanvasGroup->alpha = pivotAAlphaCurve.Evaluate(a);
    screens::PlaceLocal(pivotB.get(), {pivotAPosCurve.Evaluate(b), 0, 0});
    if (pivotBCanvasGroup) pivotBCanvasGroup->alpha = pivotAAlphaCurve.Evaluate(b);
}

void MenuBase_CarUnlock::Update() {
    if (flashTween) flashTween->Step();
    if (!showTexts) return;
    timer += engine::Time::deltaTime();
    Texts(timer);
}
