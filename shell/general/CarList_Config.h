#pragma once
// The car catalogue every part of the game consults: one entry per car, found by the car's name. It comes
// as the asset "Car List Config" of the bundle "car - data".

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonFields.h"
#include "engine/core/Object.h"
#include "shell/general/CarConfig.h"

class CarList_Config : public engine::Object {
public:
    static constexpr std::string_view kAssetClass = "CarList_Config";
    static constexpr std::string_view kAssetName = "Car List Config";
    static constexpr std::string_view kBundleName = "car - data";

    static inline engine::Handle<CarList_Config> instance;

    // Entries may be missing (a catalogue with a gap reads as one); they are passed over.
    std::vector<std::unique_ptr<CarConfig>> vehicles;

    // The first entry named exactly `_targetName`, or none.
    CarConfig* Return_Config_ByName(const std::string& _targetName) const;
    // A car drawn from the shared random sequence over every entry but the last two (those are kept out
    // of random opponents); a catalogue of fewer than three cars draws over all of them. "" when empty.
    std::string Return_RandomCar() const;
    // The engine sound type of a car, "" when the catalogue lacks it.
    std::string Return_CarEngineAudio(const std::string& _targetName) const;

    static std::optional<std::vector<engine::Color>> Return_CarColor(const std::string& _car,
                                                                     const std::string& _element);
    // The colour set of a car from `instance`: none when the car has no such set; an empty set when there
    // is no catalogue or no such car.
    static std::optional<std::vector<engine::Color>> Return_Color_ByNameAndIndex(
        const std::string& _car, const std::string& _colorName);

    // A catalogue from its JSON form, {"vehicles": [{"name": ..., <CarConfig fields>}, ...]}; none, with the
    // reason, when the text does not fit.
    static std::unique_ptr<CarList_Config> FromJson(std::string_view text, std::string& error);
    engine::Json ToJson() const;
};
