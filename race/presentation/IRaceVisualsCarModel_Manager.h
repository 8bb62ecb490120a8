#pragma once
// The race's car-model manager: the car bundles a race needs and those it drops, the list of car models
// the spawner registers, and their frame step.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "race/presentation/RaceManager_Section.h"

class CarVisualsModel_Controller;

class IRaceVisualsCarModel_Manager : public RaceManager_Section {
public:
    std::vector<engine::Handle<CarVisualsModel_Controller>> allVisualCars;

    virtual void Initialize() = 0;
    // ("car - " + name, true) per distinct car, then ("car - $general", true).
    virtual BundleList Return_AssetBundles(const std::vector<std::string>& cars) = 0;
    // Loaded car bundles no car of this race uses; their pool entries are deleted with them.
    virtual std::vector<std::string> Return_AssetBundles_Unload(const std::vector<std::string>& cars) = 0;
    virtual void Step(bool cancel) = 0;
    virtual void Add_AllVisualCars(CarVisualsModel_Controller* model) = 0;
    virtual void Clear_AllVisualCars() = 0;
};
