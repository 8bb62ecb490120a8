#pragma once
// Keeps every race car's model, steps them each frame, and tells the race which car bundles its cars need
// and which bundles an earlier race left behind.
#include <string>
#include <vector>

#include "race/presentation/IRaceVisualsCarModel_Manager.h"

class RaceVisualsCarModel_Manager : public IRaceVisualsCarModel_Manager {
public:
    static constexpr const char* CAR_GENERAL_ASSET_BUNDLE = "car - $general";
    static constexpr const char* CAR_EFFECTS_ASSET_BUNDLE = "car - $effects";
    static constexpr const char* CAR_DATA_ASSET_BUNDLE = "car - data";
    static constexpr const char* CAR_BUNDLE_PREFIX = "car - ";

    // The models keep no race-wide state to set up.
    void Initialize() override {}
    // ("car - " + name, full) for each car once, exact names compared, then the shared car bundle; empty
    // while the car models are off.
    BundleList Return_AssetBundles(const std::vector<std::string>& cars) override;
    // The registered car bundles that none of `cars` uses (ignoring case), the shared ones kept; the pool of
    // each dropped car's model goes with it. The same whatever the switches say.
    std::vector<std::string> Return_AssetBundles_Unload(const std::vector<std::string>& cars) override;

    void Add_AllVisualCars(CarVisualsModel_Controller* model) override;
    void Clear_AllVisualCars() override { allVisualCars = {}; }
    void Set_AllVisualCars(std::vector<engine::Handle<CarVisualsModel_Controller>> list) {
        allVisualCars = std::move(list);
    }
    const std::vector<engine::Handle<CarVisualsModel_Controller>>& Return_AllVisualCars() const {
        return allVisualCars;
    }
    // The first model, or none.
    CarVisualsModel_Controller* Return_PlayerVisualCar() const;

    // Unless the player has finished, steps every model still in the race, in list order.
    void Step(bool cancel) override;
};
