#pragma once
// Keeps every race car's effects object, steps them each frame, clears the race's skid marks when a race
// starts and after the player's teleport, and names the effects bundle the race needs.
#include <string>
#include <vector>

#include "race/presentation/IRaceVisualsCarEffects_Manager.h"

class RaceVisualsCarEffects_Manager : public IRaceVisualsCarEffects_Manager {
public:
    static constexpr const char* CAR_EFFECTS_ASSET_BUNDLE = "car - $effects";
    // The pool of effects objects is named after its template.
    static constexpr const char* EFFECTS_POOL_NAME = "Race.Visuals.Car.Effects";
    static constexpr const char* SKIDMARKS_TEMPLATE = "Skidmarks Manager";

    BundleList Return_AssetBundles() override;
    // The effects bundle and, with it, its pool; empty while the effects are off.
    std::vector<std::string> Return_AssetBundles_Unload() override;

    void Add_AllVisualCars(CarVisualsEffects_Controller* effects) override;
    void Clear_AllVisualCars() override { allVisualCars = {}; }
    void Set_AllVisualCars(std::vector<engine::Handle<CarVisualsEffects_Controller>> list) {
        allVisualCars = std::move(list);
    }
    const std::vector<engine::Handle<CarVisualsEffects_Controller>>& Return_Effects() const {
        return allVisualCars;
    }

    // Empties every skid mark of the race. A race without a skid-mark manager first gets the effects
    // bundle's one, placed under the race so that it goes with it.
    void Initialize() override;
    // Unless the player has finished, steps every effects object still in the race, in list order.
    void Step(bool cancel) override;
};
