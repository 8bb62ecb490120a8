#pragma once
// The car-visual configuration a race needs before it loads, as the game shell publishes it at start-up:
// the car models' looks, the car effects' settings with the template of the race's effects pool, and the
// template of each car's visual-car object. The effect pieces themselves (and the race's skid-mark manager)
// come from the bundle "car - $effects" once the race has loaded it.
#include <memory>

#include "content/cars/CarEffectsBuilder.h"
#include "engine/core/GameObject.h"

class RaceVisualsCarModel_Config;
class RaceVisualsCarEffects_Config;
class RaceVisualsCar_Config;

class RaceVisualsContent {
public:
    static constexpr const char* kVisualCarTemplate = "Race.Visuals.Car";

    // Publishes the three configurations, unless `publish` is false (the boot's configuration assigner then
    // publishes them); they stay published as long as this object lives.
    explicit RaceVisualsContent(bool publish = true);
    ~RaceVisualsContent();
    RaceVisualsContent(const RaceVisualsContent&) = delete;
    RaceVisualsContent& operator=(const RaceVisualsContent&) = delete;

    RaceVisualsCarModel_Config& modelConfig() { return *modelConfig_; }
    RaceVisualsCarEffects_Config& effectsConfig() { return *effectsConfig_; }
    RaceVisualsCar_Config& visualCarConfig() { return *visualCarConfig_; }

private:
    CarEffectsAssets effects_;
    std::unique_ptr<engine::GameObject> visualCarTemplate_;
    std::unique_ptr<RaceVisualsCarModel_Config> modelConfig_;
    std::unique_ptr<RaceVisualsCarEffects_Config> effectsConfig_;
    std::unique_ptr<RaceVisualsCar_Config> visualCarConfig_;
};
