/*
 * Answers which car bundles a race needs and which registered ones it can drop, and steps the
 * cars' models. Both bundle lists build names from the same prefix, but the load list compares
 * them exactly and the unload list ignores case. The models sit in one list in the order they were
 * added, and that order decides which of them counts as the player's.
 */
#include "race_view/visuals_car/RaceVisualsCarModel_Manager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "race/general/RaceInputFeedbackData.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/pool/GameObjectPool_System.h"

ENGINE_REGISTER_AS(RaceManager_Section, RaceVisualsCarModel_Manager, "RaceVisualsCarModel_Manager")

namespace {
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Destroyed at the end of the frame or already gone: a car being removed is not stepped.
template <class T>
bool Live(const engine::Handle<T>& h) {
    // The handle is tested first, because a car that is already gone has no game object to ask.
    return h && !h->gameObject()->destroying();
}
}  // namespace

RaceManager_Section::BundleList RaceVisualsCarModel_Manager::Return_AssetBundles(
    const std::vector<std::string>& cars) {
    BundleList out;
    if (!RaceInputFeedbackData::gameRaceVisualsCarModel) return out;
    for (const std::string& car : cars) {
        std::pair<std::string, bool> entry{CAR_BUNDLE_PREFIX + car, true};
        // Exact comparison: two spellings of one car are two entries, which the registry then loads once.
        if (std::find(out.begin(), out.end(), entry) == out.end()) out.push_back(std::move(entry));
    }
    out.emplace_back(CAR_GENERAL_ASSET_BUNDLE, true);
    return out;
}

// Returns names for the caller to unload, but deletes the matching model pools itself. With "Foo"
// among the cars, a registered "car - foo" is kept, since both become "car - foo" in lower case.
std::vector<std::string> RaceVisualsCarModel_Manager::Return_AssetBundles_Unload(
    const std::vector<std::string>& cars) {
    std::vector<std::string> wanted;
    for (const std::string& car : cars) wanted.push_back(Lower(CAR_BUNDLE_PREFIX + car));
    const std::string prefix = CAR_BUNDLE_PREFIX;
    std::vector<std::string> out;
    for (const auto& ref : AssetBundles_System::references) {
        if (!ref) continue;
        const std::string& name = ref->assetBundleName;
        const size_t at = name.find(prefix);
        if (at == std::string::npos || name == CAR_GENERAL_ASSET_BUNDLE || name == CAR_DATA_ASSET_BUNDLE ||
            name == CAR_EFFECTS_ASSET_BUNDLE)
            continue;
        if (std::find(wanted.begin(), wanted.end(), Lower(name)) != wanted.end()) continue;
        out.push_back(name);
        // The pool of a car's models is named after the car.
        GameObjectPool_System::DeletePoolEntity(std::string(name).erase(at, prefix.size()));
    }
    return out;
}

// The player's model has to be added first, because Return_PlayerVisualCar takes the front of the
// list.
void RaceVisualsCarModel_Manager::Add_AllVisualCars(CarVisualsModel_Controller* model) {
    allVisualCars.emplace_back(model);
}

CarVisualsModel_Controller* RaceVisualsCarModel_Manager::Return_PlayerVisualCar() const {
    return allVisualCars.empty() ? nullptr : allVisualCars.front().get();
}

void RaceVisualsCarModel_Manager::Step(bool cancel) {
    if (cancel) return;
    for (const auto& model : allVisualCars)
        if (Live(model)) model->Step();
}
