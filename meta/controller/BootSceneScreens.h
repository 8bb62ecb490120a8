#pragma once
// The screens of the boot scene as the meta controller drives them: each laid out by the screens' module
// under the menu canvas and put on the menu stack, their events bound to the controller.

#include "engine/core/Object.h"
#include "meta/controller/MetaBootScene.h"
#include "meta/controller/MetaScreens.h"

class MenuBase_CarUnlock;
class MenuBase_Main;
class MenuBase_Options;
class MenuBase_RaceLoading;
class MenuBase_RaceResult;
class MenuBase_Splash;
class MenuBase_TierUp;

class BootSceneScreens : public MetaScreens {
public:
    // Lays the screens out on the boot scene's canvas and adds them to its stack.
    MetaBootScene::AddScreens Builder();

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
    std::vector<CustomButton_Controller*> TutorialStepButtons() override;
    void ResultTutorialMode() override;

    engine::Handle<MenuBase_Main> main;
    engine::Handle<MenuBase_RaceLoading> raceLoading;
    engine::Handle<MenuBase_RaceResult> raceResult;
    engine::Handle<MenuBase_TierUp> tierUp;
    engine::Handle<MenuBase_CarUnlock> carUnlock;
    engine::Handle<MenuBase_Options> options;
};
