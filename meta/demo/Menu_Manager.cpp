/*
 * Runs the menu's life: it loads the garage, waits for the player's car bundle, opens the default
 * page, and keeps a stack of pages for the back button. currentCanvasOpened is the page in front
 * and prevCanvasOpened holds those beneath it, the latest last. Start and LoadScene_Garage both go
 * through LoadGarageSceneAsync, which ends in Garage_Initialized and so in EnableMenu. The static
 * functions reach the live menu through instance and mostly do nothing without one.
 */
#include "meta/demo/Menu_Manager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/DemoData.h"
#include "shell/general/SettingsData.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/sceneloader/SceneLoader_System.h"
#include "toolkit/ui_widgets/ProgressBar_Controller.h"

ENGINE_REGISTER(engine::Component, Menu_Manager)

namespace {
constexpr const char* kSystem = "Stand-alone Menu";

void Log(const std::string& text, DebugLog_System::DebugLogType type) { DebugLog_System::DebugLog(kSystem, text, type); }

// Waits frame by frame and drops the value; Result() is still called so that a failed task reports
// its failure to the caller.
template <class Wait>
engine::Task<void> WaitFor(engine::Task<Wait> task) {
    while (!task.IsCompleted()) co_await engine::NextFrame();
    task.Result();
}
}  // namespace

void Menu_Manager::Fields(engine::FieldVisitor& v) {
    v("defaultPage", defaultPage);
    v("menuGroup", menuGroup);
    v("buttonsContainer", buttonsContainer);
    v("returnButton", returnButton);
    v("garageMenuGraphicRaycaster", garageMenuGraphicRaycaster);
    v("uITouchDetector", uITouchDetector);
    v("spritesConfig", spritesConfig);
}

void Menu_Manager::Awake() {
    instance = this;
    // Replaces the shared sprite list with this menu's, even when spritesConfig is empty.
    Sprites_Config::instance = spritesConfig;
}

void Menu_Manager::OnEnable() { instance = this; }

void Menu_Manager::OnDestroy() {
    // A newer menu may have taken instance already; clearing it then would cut that one off.
    if (instance.get() == this) instance.reset();
}

void Menu_Manager::Start() {
    ProgressBar_Controller::Do_Define_LoadingProgress(false);
    StartAsync();
}

engine::Task<void> Menu_Manager::StartAsync() {
    try {
        co_await LoadGarageSceneAsync();
    } catch (const engine::TaskCancelled&) {
        // Cancellation is passed on and not logged as a failed load.
        throw;
    } catch (const std::exception& e) {
        Log(std::string("The garage did not load: ") + e.what(), DebugLog_System::DebugLogType::Error);
    }
}

void Menu_Manager::SetCanvas(CanvasController* _canvas, bool _state) {
    if (_canvas) _canvas->Define_CanvasState(_state);
}

void Menu_Manager::SetRaycaster(Menu_Page* _page, bool _state) {
    if (engine::ui::GraphicRaycaster* r = _page ? _page->GraphicRaycaster() : nullptr) r->SetEnabled(_state);
}

// Opens a page over the current one. With home open, opening stages pushes home, hides it and
// shows the back button; opening car next leaves home and stages on the stack.
void Menu_Manager::Call_EnableCanvas(Menu_Page* _page) {
    if (!_page) return;
    SetCanvas(_page->canvasController.get(), true);
    _page->OpenPage();
    SetRaycaster(_page, true);
    // The first page turns on the input catcher and swaps the main buttons for the back button;
    // later pages find both done.
    if (!currentCanvasOpened) {
        if (garageMenuGraphicRaycaster) garageMenuGraphicRaycaster->SetEnabled(true);
        ActivateGarageCanvas(false);
    } else {
        prevCanvasOpened.push_back(currentCanvasOpened);
        SetCanvas(currentCanvasOpened->canvasController.get(), false);
        SetRaycaster(currentCanvasOpened.get(), false);
    }
    currentCanvasOpened = _page;
    // Comes after currentCanvasOpened is set, because the event reports whether a page is open.
    ReturnButtonAction(_page->blockCamera);
    if (!prevCanvasOpened.empty()) ReturnButtonState(true);
}

// Goes one page back. From car over stages over home it reopens stages, then home, and a third
// call closes home and brings back the main buttons.
void Menu_Manager::Call_DisableOpenedCanvas() {
    if (!currentCanvasOpened) {
        ReturnButtonAction(false);
        return;
    }
    Menu_Page* closing = currentCanvasOpened.get();
    SetCanvas(closing->canvasController.get(), false);
    closing->ClosePage();
    SetRaycaster(closing, false);
    // Pages that went away with their scene are passed over.
    while (!prevCanvasOpened.empty() && !prevCanvasOpened.back()) prevCanvasOpened.pop_back();
    if (!prevCanvasOpened.empty()) {
        currentCanvasOpened = prevCanvasOpened.back();
        prevCanvasOpened.pop_back();
        Menu_Page* page = currentCanvasOpened.get();
        SetCanvas(page->canvasController.get(), true);
        page->OpenPage();
        SetRaycaster(page, true);
        ReturnButtonAction(page->blockCamera);
        if (page == defaultPage.get()) ReturnButtonState(false);
        return;
    }
    currentCanvasOpened.reset();
    if (garageMenuGraphicRaycaster) garageMenuGraphicRaycaster->SetEnabled(false);
    ActivateGarageCanvas(true);
    ReturnButtonAction(false);
}

void Menu_Manager::ActivateGarageCanvas(bool _state) {
    SetCanvas(buttonsContainer.get(), _state);
    SetCanvas(returnButton.get(), !_state);
}

void Menu_Manager::ReturnButtonAction(bool _blockCamera) {
    // The first value tells whether there is a page to close, the second whether the page in front
    // blocks the camera.
    returnButtonAction.Invoke(currentCanvasOpened || !prevCanvasOpened.empty(), _blockCamera);
}

void Menu_Manager::ReturnButtonState(bool _state) { SetCanvas(returnButton.get(), _state); }

void Menu_Manager::EnableMenu() {
    menuStateAction.Invoke(true);
    SetCanvas(menuGroup.get(), true);
    Audio_System::PlayMusic(kMenuMusic, true);
    Call_DisableOpenedCanvas();
    if (defaultPage) {
        Call_EnableCanvas(defaultPage.get());
        // Opening the first page has just shown the back button; the default page does without it.
        ReturnButtonState(false);
    }
    if (garageMenuGraphicRaycaster) garageMenuGraphicRaycaster->SetEnabled(static_cast<bool>(currentCanvasOpened));
}

// Pages are hidden with their group but not closed, so the current page and the stack stay as they
// were.
void Menu_Manager::DisableMenu() {
    menuStateAction.Invoke(false);
    SetCanvas(menuGroup.get(), false);
    // The catcher over the whole screen would keep taking every touch meant for the race the menu hides for.
    if (garageMenuGraphicRaycaster) garageMenuGraphicRaycaster->SetEnabled(false);
    Audio_System::StopMusic(false);
}

// Steps through the catalogue with wrap-around, skipping empty entries and, outside debug mode,
// unreleased cars. With 4 cars, right from index 3 gives 0 and left from 0 gives 3.
void Menu_Manager::ChangeCar(bool _right) {
    const CarList_Config* list = CarList_Config::instance.get();
    if (!list || list->vehicles.empty() || !DemoData::instance) return;
    const bool debug = SettingsData::instance && SettingsData::instance->debugMode;
    const int n = static_cast<int>(list->vehicles.size());
    const std::string start = DemoData::instance->playerCar;
    int index = DemoData::instance->Return_SelectedCarIndexInGarage();
    // One round of the catalogue at most: the start car itself is the last one tried.
    for (int tried = 0; tried < n; ++tried) {
        index += _right ? 1 : -1;
        if (index >= n) index = 0;
        if (index < 0) index = n - 1;
        const CarConfig* car = list->vehicles[static_cast<size_t>(index)].get();
        if (car && (car->released || debug)) {
            Set_Car(car->name());
            return;
        }
        // A skipped car is held in memory only; Set_Car is what saves. If no car fits, the start
        // car is put back below without a save or an event.
        if (car) DemoData::instance->playerCar = car->name();
    }
    DemoData::instance->playerCar = start;
    Log("No released car to change to: the car stays '" + start + "'", DebugLog_System::DebugLogType::Warning);
}

// Stores and saves before raising the event, so listeners already find the new car in DemoData.
void Menu_Manager::Set_Car(const std::string& _car) {
    if (!DemoData::instance) return;
    DemoData::instance->playerCar = _car;
    DemoData::Save();
    onChangeCarAction.Invoke(_car);
}

void Menu_Manager::Call_Settings() { onOpenSettingsAction.Invoke(); }

void Menu_Manager::LoadScene_Garage() { LoadSceneGarageFaded(); }

engine::Task<void> Menu_Manager::LoadSceneGarageFaded() {
    co_await SceneLoader_System::FadeModify(true);
    co_await engine::Delay(100);
    co_await LoadGarageSceneAsync();
    co_await engine::Delay(100);
    if (garageLoaded) garageLoaded();
    co_await engine::Delay(100);
    co_await SceneLoader_System::FadeModify(false);
}

// Leaves out whatever is loaded already, so it can be called again with the garage present.
engine::Task<void> Menu_Manager::LoadGarageSceneAsync() {
    ProgressBar_Controller::Do_Define_LoadingProgress(0, "", "Loading Garage");
    if (SceneLoader_System::Return_DoesSceneExist(kGarageScene)) {
        if (!SceneLoader_System::Return_IsSceneLoaded(kGarageScene)) {
            auto load = engine::SceneManager::LoadSceneAsync(kGarageScene);
            while (load && !load->isDone) co_await engine::NextFrame();
        }
    } else {
        // A scene that is not among the known ones comes from the bundle, which must be loaded
        // before it.
        if (!AssetBundles_System::Return_IsAssetBundleLoaded(kGarageBundle)) {
            AssetBundles_System::AssetBundleLoader loader;
            co_await WaitFor(loader.Load_AssetBundle(kGarageBundle, true));
        }
        if (!SceneLoader_System::Return_IsSceneLoaded(kGarageScene)) {
            co_await WaitFor(SceneLoader_System::LoadSceneAndSetActive(kGarageScene));
            AssetBundles_System::RefreshSceneShaders(engine::SceneManager::GetSceneByName(kGarageScene));
        }
    }
    const std::string car = DemoData::instance ? DemoData::instance->playerCar : std::string();
    // The car is unchanged, but setting it again raises onChangeCarAction for listeners that
    // arrived with the garage.
    if (instance) instance->Set_Car(car);
    // The car display loads the car's bundle; a bundle that never comes does not keep the menu shut.
    const std::string bundle = kCarBundlePrefix + car;
    // Milliseconds become seconds here. Unscaled time keeps the limit running even when the game's
    // time scale is zero.
    const double until = engine::Time::unscaledTimeAsDouble() + kCarBundleTimeoutMs / 1000;
    while (!AssetBundles_System::Return_IsAssetBundleLoaded(bundle)) {
        if (engine::Time::unscaledTimeAsDouble() >= until) {
            Log("The car bundle '" + bundle + "' did not load: the menu opens without it",
                DebugLog_System::DebugLogType::Error);
            break;
        }
        co_await engine::NextFrame();
    }
    co_await engine::Delay(200);
    Garage_Initialized();
    engine::Scene* garage = engine::SceneManager::GetSceneByName(kGarageScene);
    // Falls back to the menu's own scene when the garage cannot be found.
    engine::Scene* active = garage ? garage : engine::SceneManager::GetSceneByName(kMenuScene);
    if (active) engine::SceneManager::SetActiveScene(active);
    ProgressBar_Controller::Do_Define_LoadingProgress(false);
}

engine::Task<void> Menu_Manager::UnloadGarageSceneAsync() {
    ProgressBar_Controller::Do_Define_LoadingProgress(0, "", "Unloading Garage");
    if (SceneLoader_System::Return_IsSceneLoaded(kGarageScene)) {
        auto unload = engine::SceneManager::UnloadSceneAsync(kGarageScene);
        // A null operation skips the wait, and the progress display is closed either way.
        while (unload && !unload->isDone) {
            ProgressBar_Controller::Do_Define_LoadingProgress(unload->progress, "", "Unloading Garage");
            co_await engine::NextFrame();
        }
    }
    ProgressBar_Controller::Do_Define_LoadingProgress(false);
}

void Menu_Manager::ShowCar_ChangeCar(bool _right) {
    if (instance) instance->ChangeCar(_right);
}

void Menu_Manager::Garage_Initialized() {
    Game_EnableMenu();
    ProgressBar_Controller::Do_Define_LoadingProgress(false);
    // The fade is started but not awaited, so the caller goes on at once.
    SceneLoader_System::FadeModify(false);
}

void Menu_Manager::Game_EnableMenu() {
    if (instance) instance->EnableMenu();
}

void Menu_Manager::Game_MenuCanvasActive(bool _state) {
    if (!instance) return;
    // In the built layout the parent is the frame, so this switches the pages, the groups and this
    // component's own object, but not the input catcher. instance survives, as only OnDestroy
    // clears it.
    if (engine::Transform* parent = instance->transform()->parent()) parent->gameObject()->SetActive(_state);
}

void Menu_Manager::Garage_ShowUi(bool) {}

void Menu_Manager::Menu_TrackSelect_MenuPage(Menu_Page* _page) {
    if (instance) instance->Call_EnableCanvas(_page);
}

void Menu_Manager::Game_LoadScene_Garage() {
    if (instance) instance->LoadScene_Garage();
}
