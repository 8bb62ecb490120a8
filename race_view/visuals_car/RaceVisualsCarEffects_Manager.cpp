/*
 * Looks after car effects as a section of the race: it names the asset bundle to load and unload,
 * sees to the skid mark manager, and steps the effects objects handed to it. Initialize takes its
 * template from that bundle, so the bundle has to be loaded by then.
 */
#include "race_view/visuals_car/RaceVisualsCarEffects_Manager.h"

#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_effects/RCC_SkidmarksManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceManager.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/pool/GameObjectPool_System.h"

ENGINE_REGISTER_AS(RaceManager_Section, RaceVisualsCarEffects_Manager, "RaceVisualsCarEffects_Manager")

RaceManager_Section::BundleList RaceVisualsCarEffects_Manager::Return_AssetBundles() {
    // With the flag off no bundle is requested, and the unload list makes the same test so that
    // the two agree.
    if (!RaceInputFeedbackData::gameRaceVisualsCarEffects) return {};
    return {{CAR_EFFECTS_ASSET_BUNDLE, true}};
}

std::vector<std::string> RaceVisualsCarEffects_Manager::Return_AssetBundles_Unload() {
    if (!RaceInputFeedbackData::gameRaceVisualsCarEffects) return {};
    // The effects pool is deleted before the bundle's name is handed back for unloading.
    GameObjectPool_System::DeletePoolEntity(EFFECTS_POOL_NAME);
    return {CAR_EFFECTS_ASSET_BUNDLE};
}

void RaceVisualsCarEffects_Manager::Add_AllVisualCars(CarVisualsEffects_Controller* effects) {
    // Nothing checks for duplicates here, so add each object once; one added twice would be
    // stepped twice per Step.
    allVisualCars.emplace_back(effects);
}

void RaceVisualsCarEffects_Manager::Initialize() {
    // A skid mark manager that already exists is kept. A new one becomes a child of the
    // RaceManager object and so is destroyed along with it.
    if (!RCC_SkidmarksManager::instance && RaceManager::instance) {
        AssetBundles_Reference* bundle = AssetBundles_System::Return_Reference(CAR_EFFECTS_ASSET_BUNDLE);
        engine::GameObject* source = bundle ? bundle->Return_GameObject(SKIDMARKS_TEMPLATE) : nullptr;
        if (source)
            engine::Instantiate(*source, RaceManager::instance->transform())->SetName(SKIDMARKS_TEMPLATE);
        else
            engine::Log::Warning(std::string("Car effects: no \"") + SKIDMARKS_TEMPLATE + "\" in \"" +
                                 CAR_EFFECTS_ASSET_BUNDLE + "\"; this race lays no skid marks");
    }
    // This static call is made whether the manager was found, has just been created or could not
    // be made.
    RCC_SkidmarksManager::OnInitializeRace();
}

void RaceVisualsCarEffects_Manager::Step(bool cancel) {
    if (cancel) return;
    // An effects object may go before the race does, so empty entries and those already being
    // destroyed are skipped.
    for (const auto& effects : allVisualCars)
        if (effects && !effects->gameObject()->destroying()) effects->Step();
}
