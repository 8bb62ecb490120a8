/*
 * Connects the meta controller to the boot scene's screens through one handle per screen. The
 * function from Builder fills the handles when the scene runs it; Bind then hooks the controller's
 * handlers to the screens' events, and the remaining methods pass calls on to a screen. A handle
 * that is empty turns such a call into a no-op, so calls made before the screens are built are
 * lost without an error.
 */
#include "meta/controller/BootSceneScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "meta/data/Meta_Config.h"
#include "meta/menus/MenuBase_Manager.h"
#include "meta/screens/MenuBase_CarUnlock.h"
#include "meta/screens/MenuBase_Main.h"
#include "meta/screens/MenuBase_Options.h"
#include "meta/screens/MenuBase_RaceLoading.h"
#include "meta/screens/MenuBase_RaceResult.h"
#include "meta/screens/MenuBase_TierUp.h"
#include "meta/screens/Main_Stat.h"
#include "meta/screens/ScreenLayouts.h"
#include "toolkit/ui_button/CustomButton_Controller.h"

namespace {
// The button of a screen's object found by its name below the screen.
CustomButton_Controller* ButtonNamed(MenuBase* screen, const char* name) {
    // Covers a screen that was not built as well as one without its root object; callers get null
    // for both, as for a name that isn't found.
    if (!screen || !screen->mainGO) return nullptr;
    for (CustomButton_Controller* b : screen->mainGO->GetComponentsInChildren<CustomButton_Controller>(true))
        if (b->gameObject()->name() == name) return b;
    return nullptr;
}

template <class H>
void Add(MenuBase_Manager& menus, H& handle) {
    // Keeps empty handles off the stack's list, so a screen whose build gave nothing adds no null
    // entry.
    if (handle) menus.allMenus.emplace_back(handle.get());
}
}  // namespace

MetaBootScene::AddScreens BootSceneScreens::Builder() {
    // Nothing is built until the returned function runs. It captures `this`, so this object must
    // still exist at that time.
    return [this](engine::GameObject& canvas, MenuBase_Manager& menus) {
        main = engine::Handle<MenuBase_Main>(screens::BuildMainMenu(&canvas));
        raceLoading = engine::Handle<MenuBase_RaceLoading>(screens::BuildRaceLoading(&canvas));
        raceResult = engine::Handle<MenuBase_RaceResult>(screens::BuildRaceResult(&canvas));
        tierUp = engine::Handle<MenuBase_TierUp>(screens::BuildTierUp(&canvas));
        carUnlock = engine::Handle<MenuBase_CarUnlock>(screens::BuildCarUnlock(&canvas));
        options = engine::Handle<MenuBase_Options>(screens::BuildOptions(&canvas));
        // Added after all six are built; this sequence is the order of the screens in `allMenus`.
        Add(menus, main);
        Add(menus, raceLoading);
        Add(menus, raceResult);
        Add(menus, tierUp);
        Add(menus, carUnlock);
        Add(menus, options);
    };
}

// Must run after the builder's function: a screen still missing is skipped here and gets no
// handlers later unless Bind is called again.
void BootSceneScreens::Bind(const Handlers& h) {
    auto bind = [](engine::Event<>& event, const std::function<void()>& handler) {
        // An empty handler is left out, so a controller may set only those it needs.
        if (handler) event.Add(engine::Delegate<void()>(handler));
    };
    if (main) {
        bind(main->onGarageLoadedAction, h.garageLoaded);
        bind(main->onCarMaxedAction, h.carMaxed);
        bind(main->onStartRaceAction, h.startRace);
        // Raised by the main menu's options button event, not by the options screen, which has
        // nothing bound here.
        bind(main->onOptionsAction, h.options);
    }
    if (tierUp) bind(tierUp->onConfirmAction, h.tierUpConfirm);
    if (carUnlock) {
        bind(carUnlock->onCarUnlockLoadedAction, h.carUnlockLoaded);
        bind(carUnlock->onConfirmAction, h.carUnlockConfirm);
    }
    if (raceResult) {
        bind(raceResult->onTapToContinueAction, h.tapToContinue);
        bind(raceResult->onMultiplyAction, h.multiply);
    }
}

engine::Task<void> BootSceneScreens::LoadMainAsync() {
    // Without a main menu the task finishes with nothing awaited.
    if (main) co_await main->LoadAsync();
}

void BootSceneScreens::ShowTierCar() {
    if (main && Meta_Config::instance) main->garage.ShowCar(Meta_Config::instance->CarName());
}

void BootSceneScreens::RefreshMain() {
    if (!main) return;
    main->UpdateCarData();
    main->UpdateRaceData();
}

void BootSceneScreens::LockGarageCamera() {
    if (main) main->garage.CamLocked(true);
}

void BootSceneScreens::FillLoading(const std::string& _world, int _track, int _race) {
    if (raceLoading) raceLoading->ApplyData(_world, _track, _race);
}

void BootSceneScreens::ShowPosition(int _position) {
    if (raceResult) raceResult->ApplyPos(_position);
}

void BootSceneScreens::ShowReward(int _coins) {
    if (raceResult) raceResult->ApplyReward(_coins);
}

void BootSceneScreens::ShowRewardOffer() {
    if (raceResult) raceResult->X3Normal();
}

void BootSceneScreens::FillTierUp(const std::string& _car, int _tier) {
    if (tierUp) tierUp->ApplyCar(_car, _tier);
}

void BootSceneScreens::FillCarUnlock(const std::string& _car, int _tier) {
    if (carUnlock) carUnlock->ApplyCar(_car, _tier);
}

void BootSceneScreens::OptionsRaceMode(bool _inRace) {
    if (options) options->RaceMode(_inRace);
}

std::vector<CustomButton_Controller*> BootSceneScreens::TutorialStepButtons() {
    // The upgrade step uses the button of the first stat; an empty list or an empty first entry
    // gives null.
    CustomButton_Controller* upgrade =
        main && !main->stats.empty() && main->stats.front() ? main->stats.front()->button.get() : nullptr;
    // The list has three places in a fixed order: race, multiply, upgrade. A button that isn't
    // found stays as null, so the others keep their index and the receiver must check each entry.
    return {ButtonNamed(main.get(), "RaceButton"), ButtonNamed(raceResult.get(), "Multiply"), upgrade};
}

void BootSceneScreens::ResultTutorialMode() {
    if (raceResult) raceResult->OnFTUEStep();
}
