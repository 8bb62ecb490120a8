#pragma once
// What the meta controller asks of its screens besides showing and hiding them by name through the menu
// stack: filling them, the main menu's garage view, and their events. The boot scene's screens provide it;
// the controller's tests provide a recording one.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Task.h"

class CustomButton_Controller;

class MetaScreens {
public:
    // The controller's handlers of the screens' events.
    struct Handlers {
        std::function<void()> garageLoaded, carMaxed, startRace, options;
        std::function<void()> tierUpConfirm;
        std::function<void()> carUnlockLoaded, carUnlockConfirm;
        std::function<void()> tapToContinue, multiply;
    };

    virtual ~MetaScreens() = default;

    // Connects the screens' events to the handlers: the main menu, the tier-up screen, the car-unlock
    // screen, then the result screen.
    virtual void Bind(const Handlers& _handlers) = 0;

    // The main menu's load: the garage scene, then its garage-loaded event.
    virtual engine::Task<void> LoadMainAsync() = 0;
    // The main menu's garage view shows the current tier's car.
    virtual void ShowTierCar() = 0;
    // The main menu's car block, then its next-race block.
    virtual void RefreshMain() = 0;
    // The garage view's camera to the menu pose, at once.
    virtual void LockGarageCamera() = 0;

    virtual void FillLoading(const std::string& _world, int _track, int _race) = 0;

    virtual void ShowPosition(int _position) = 0;
    virtual void ShowReward(int _coins) = 0;
    // The multiplier label and the plain reward look.
    virtual void ShowRewardOffer() = 0;

    virtual void FillTierUp(const std::string& _car, int _tier) = 0;
    virtual void FillCarUnlock(const std::string& _car, int _tier) = 0;
    virtual void OptionsRaceMode(bool _inRace) = 0;

    // The tutorial: the button of each step in step order (the race button, the result screen's
    // multiplier, a stat upgrade), and the result screen's tutorial mode (its multiplier free).
    virtual std::vector<CustomButton_Controller*> TutorialStepButtons() { return {}; }
    virtual void ResultTutorialMode() {}
};
