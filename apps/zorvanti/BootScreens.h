#pragma once
// The meta game's screens in the boot scene, as the controller sees them: the main menu, race loading and
// result, tier-up, car-unlock and options screens laid out under the menu canvas and put on the menu stack,
// their events handed to the controller's handlers, and the controller's fill-ins passed to each screen.

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "meta/controller/MetaScreens.h"

class MenuBase_Manager;
class MenuBase_Main;
class MenuBase_RaceLoading;
class MenuBase_RaceResult;
class MenuBase_TierUp;
class MenuBase_CarUnlock;
class MenuBase_Options;

class BootScreens : public MetaScreens {
public:
    BootScreens() = default;
    ~BootScreens() override;
    BootScreens(const BootScreens&) = delete;
    BootScreens& operator=(const BootScreens&) = delete;

    // Lays every screen out under the canvas and adds it to the stack's screens.
    void Add(engine::GameObject& canvas, MenuBase_Manager& menus);

    void Bind(const Handlers& _handlers) override;
    engine::Task<void> LoadMainAsync() override;
    void ShowTierCar() override;
    void RefreshMain() override;
    void LockGarageCamera() override;
    void FillLoading(const std::string& _world, int _track, int _race) override;
    void ShowPosition(int _position) override;
    void ShowReward(int _coins) override;
    void ShowRewardOffer() override;
    void FillTierUp(const std::string& _car, int _tier) override;
    void FillCarUnlock(const std::string& _car, int _tier) override;
    void OptionsRaceMode(bool _inRace) override;

private:
    // A screen's event and the handler put on it; the event goes with its screen.
    struct Link {
        engine::Handle<engine::Component> screen;
        engine::Event<>* event;
        engine::Delegate<void()> handler;
    };
    void Connect(engine::Component* screen, engine::Event<>& event, const std::function<void()>& handler);
    void Disconnect();

    engine::Handle<MenuBase_Main> main_;
    engine::Handle<MenuBase_RaceLoading> loading_;
    engine::Handle<MenuBase_RaceResult> result_;
    engine::Handle<MenuBase_TierUp> tierUp_;
    engine::Handle<MenuBase_CarUnlock> carUnlock_;
    engine::Handle<MenuBase_Options> options_;
    std::vector<Link> links_;
};
