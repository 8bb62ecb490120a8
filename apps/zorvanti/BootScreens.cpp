/*
 * Builds the meta game's screens under one canvas, keeps a handle to each, and relays the
 * controller's calls to them. Add has to run before Bind, because Bind passes over a screen whose
 * handle is still null and does not come back to it. Each fill-in checks its handle first, so
 * without its screen the call does nothing and the value is not kept for later. What Bind attaches
 * is recorded in links_, which lets a rebind or the destructor take it off again.
 */
#include "apps/zorvanti/BootScreens.h"

#include "meta/menus/MenuBase_Manager.h"
#include "meta/screens/MenuBase_CarUnlock.h"
#include "meta/screens/MenuBase_Main.h"
#include "meta/screens/MenuBase_Options.h"
#include "meta/screens/MenuBase_RaceLoading.h"
#include "meta/screens/MenuBase_RaceResult.h"
#include "meta/screens/MenuBase_TierUp.h"
#include "meta/screens/ScreenLayouts.h"

BootScreens::~BootScreens() { Disconnect(); }

void BootScreens::Add(engine::GameObject& canvas, MenuBase_Manager& menus) {
    main_ = screens::BuildMainMenu(&canvas);
    loading_ = screens::BuildRaceLoading(&canvas);
    result_ = screens::BuildRaceResult(&canvas);
    tierUp_ = screens::BuildTierUp(&canvas);
    carUnlock_ = screens::BuildCarUnlock(&canvas);
    options_ = screens::BuildOptions(&canvas);
    for (MenuBase* screen : std::initializer_list<MenuBase*>{main_.get(), loading_.get(), result_.get(), tierUp_.get(),
                                                             carUnlock_.get(), options_.get()})
        if (screen) menus.allMenus.emplace_back(screen);
}

// An empty handler leaves no link. Otherwise the delegate is stored first and added from the
// stored entry, so Disconnect hands Remove the same delegate.
void BootScreens::Connect(engine::Component* screen, engine::Event<>& event, const std::function<void()>& handler) {
    if (!handler) return;
    links_.push_back({engine::Handle<engine::Component>(screen), &event, engine::Delegate<void()>(handler)});
    event.Add(links_.back().handler);
}

void BootScreens::Disconnect() {
    // The event pointer is raw and points into its screen, so the handle is tested before it is
    // followed.
    for (Link& l : links_)
        if (l.screen) l.event->Remove(l.handler);
    links_.clear();
}

void BootScreens::Bind(const Handlers& h) {
    // Without this a second Bind would leave the old handlers attached beside the new. With every
    // screen and handler present, links_ holds nine entries after each Bind, not eighteen after
    // two.
    Disconnect();
    if (MenuBase_Main* m = main_.get()) {
        Connect(m, m->onGarageLoadedAction, h.garageLoaded);
        Connect(m, m->onCarMaxedAction, h.carMaxed);
        Connect(m, m->onStartRaceAction, h.startRace);
        Connect(m, m->onOptionsAction, h.options);
    }
    if (MenuBase_TierUp* t = tierUp_.get()) Connect(t, t->onConfirmAction, h.tierUpConfirm);
    if (MenuBase_CarUnlock* c = carUnlock_.get()) {
        Connect(c, c->onCarUnlockLoadedAction, h.carUnlockLoaded);
        Connect(c, c->onConfirmAction, h.carUnlockConfirm);
    }
    if (MenuBase_RaceResult* r = result_.get()) {
        Connect(r, r->onTapToContinueAction, h.tapToContinue);
        Connect(r, r->onMultiplyAction, h.multiply);
    }
}

// Completes without waiting when there is no main menu.
engine::Task<void> BootScreens::LoadMainAsync() {
    if (MenuBase_Main* m = main_.get()) co_await m->LoadAsync();
}

void BootScreens::ShowTierCar() {
    if (MenuBase_Main* m = main_.get()) m->garage.ShowCar();
}

void BootScreens::RefreshMain() {
    if (MenuBase_Main* m = main_.get()) {
        m->UpdateCarData();
        m->UpdateRaceData();
    }
}

void BootScreens::LockGarageCamera() {
    if (MenuBase_Main* m = main_.get()) m->garage.CamLocked(true);
}

void BootScreens::FillLoading(const std::string& _world, int _track, int _race) {
    if (MenuBase_RaceLoading* l = loading_.get()) l->ApplyData(_world, _track, _race);
}

void BootScreens::ShowPosition(int _position) {
    if (MenuBase_RaceResult* r = result_.get()) r->ApplyPos(_position);
}

void BootScreens::ShowReward(int _coins) {
    if (MenuBase_RaceResult* r = result_.get()) r->ApplyReward(_coins);
}

void BootScreens::ShowRewardOffer() {
    if (MenuBase_RaceResult* r = result_.get()) r->X3Normal();
}

void BootScreens::FillTierUp(const std::string& _car, int _tier) {
    if (MenuBase_TierUp* t = tierUp_.get()) t->ApplyCar(_car, _tier);
}

void BootScreens::FillCarUnlock(const std::string& _car, int _tier) {
    if (MenuBase_CarUnlock* c = carUnlock_.get()) c->ApplyCar(_car, _tier);
}

// Bind attaches nothing to the options screen, so here the controller only talks to it, through
// this call.
void BootScreens::OptionsRaceMode(bool _inRace) {
    if (MenuBase_Options* o = options_.get()) o->RaceMode(_inRace);
}
