#pragma once
// The race's car-effects manager: the effects bundle, the skid marks cleared at each race and teleport,
// the list of effects objects the spawner registers, and their frame step.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "race/presentation/RaceManager_Section.h"

class CarVisualsEffects_Controller;

class IRaceVisualsCarEffects_Manager : public RaceManager_Section {
public:
    std::vector<engine::Handle<CarVisualsEffects_Controller>> allVisualCars;

    // Empties every skid mark of the race scene.
    virtual void Initialize() = 0;
    virtual BundleList Return_AssetBundles() = 0;
    virtual std::vector<std::string> Return_AssetBundles_Unload() = 0;
    virtual void Step(bool cancel) = 0;
    virtual void Add_AllVisualCars(CarVisualsEffects_Controller* effects) = 0;
    virtual void Clear_AllVisualCars() = 0;
};
