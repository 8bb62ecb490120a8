/*
 * Turns the catalogue's JSON into a list of cars, answers lookups on it and writes it back. A
 * loader registered at start-up connects FromJson to the asset system, so a catalogue arrives as
 * an ordinary asset. Lookups by name go through Return_Config_ByName, and the static colour
 * lookups work on the shared `instance`, which has to be set before they can find a car. Gaps in
 * the list survive both reading and writing, so a car's position stays the same.
 */
#include "shell/general/CarList_Config.h"

#include "engine/bundles/AssetLoaders.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "toolkit/debuglog/DebugLog_System.h"

ENGINE_REGISTER(engine::Object, CarList_Config)

namespace {
// The value is only a vehicle: initialising this constant runs the registration during static
// initialisation, without anyone calling it.
const bool loaderRegistered = [] {
    engine::AssetLoaders::Register(std::string(CarList_Config::kAssetClass),
                                   [](const engine::AssetSource& s, std::string& error) {
                                       auto list = CarList_Config::FromJson(s.bytes, error);
                                       // When parsing failed the list is null, and it is returned
                                       // as such with the reason already in `error`.
                                       if (list) list->SetName(std::string(s.name));
                                       return std::unique_ptr<engine::Object>(std::move(list));
                                   });
    return true;
}();
}  // namespace

CarConfig* CarList_Config::Return_Config_ByName(const std::string& _targetName) const {
    for (const auto& car : vehicles)
        if (car && car->name() == _targetName) return car.get();
    return nullptr;
}

std::string CarList_Config::Return_RandomCar() const {
    const int count = static_cast<int>(vehicles.size());
    if (count == 0) {
        DebugLog_System::DebugLog("Car List", "The catalogue has no car to draw",
                                  DebugLog_System::DebugLogType::Error);
        return "";
    }
    // The upper bound is exclusive: 10 cars draw from 0 to 7, 3 cars give only index 0, and 2 cars
    // draw from 0 and 1.
    const int drawn = engine::Random::Range(0, count < 3 ? count : count - 2);
    const CarConfig* car = vehicles[static_cast<size_t>(drawn)].get();
    // A drawn gap gives "" too, so callers must expect it even from a filled catalogue.
    return car ? car->name() : "";
}

std::string CarList_Config::Return_CarEngineAudio(const std::string& _targetName) const {
    const CarConfig* car = Return_Config_ByName(_targetName);
    return car ? car->carEngineAudioType : "";
}

std::optional<std::vector<engine::Color>> CarList_Config::Return_CarColor(const std::string& _car,
                                                                          const std::string& _element) {
    return Return_Color_ByNameAndIndex(_car, _element);
}

std::optional<std::vector<engine::Color>> CarList_Config::Return_Color_ByNameAndIndex(
    const std::string& _car, const std::string& _colorName) {
    if (instance) {
        if (const CarConfig* car = instance->Return_Config_ByName(_car))
            return car->Return_CarColor(_colorName);
    }
    // Kept distinct from none, which comes only from a car that exists but has no set of that
    // name.
    return std::vector<engine::Color>{};
}

std::unique_ptr<CarList_Config> CarList_Config::FromJson(std::string_view text, std::string& error) {
    auto j = engine::ParseJson(text, "car catalogue");
    // The tests run left to right, so "vehicles" is looked up only in an object that has it.
    if (!j || !j->is_object() || !j->contains("vehicles") || !(*j)["vehicles"].is_array()) {
        error = "the car catalogue is not an object with a \"vehicles\" array";
        return nullptr;
    }
    auto list = std::make_unique<CarList_Config>();
    for (const engine::Json& entry : (*j)["vehicles"]) {
        if (entry.is_null()) {
            // A null entry keeps its place as an empty pointer, so the cars after it keep their
            // indexes.
            list->vehicles.emplace_back();
            continue;
        }
        // One bad entry refuses the whole catalogue; the cars read so far are dropped with `list`.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            error = "a catalogue entry has no name";
            return nullptr;
        }
        auto car = std::make_unique<CarConfig>(entry["name"].get<std::string>());
        // The qualifier is needed: a plain FromJson would find this class's own member instead of
        // the engine's field reader.
        if (!engine::FromJson(entry, *car)) {
            error = "catalogue entry \"" + car->name() + "\" does not fit a car";
            return nullptr;
        }
        list->vehicles.push_back(std::move(car));
    }
    return list;
}

engine::Json CarList_Config::ToJson() const {
    engine::Json out = engine::Json::array();
    for (const auto& car : vehicles) {
        if (!car) {
            // Written as null so that FromJson restores the gap at the same position.
            out.push_back(nullptr);
            continue;
        }
        engine::Json entry = engine::ToJson(*car);
        // CarConfig::Fields leaves the name out, and FromJson refuses an entry without one.
        entry["name"] = car->name();
        out.push_back(std::move(entry));
    }
    return engine::Json{{"vehicles", std::move(out)}};
}
