/*
 * Sets up by hand what the unlock scene needs to run alone, then asks its manager to show one car.
 * The order matters: each configuration is published before the system that reads it starts, and
 * the colour lookup is set before the car is dressed.
 */
#include "meta/displays/car_unlock/CarUnlockDemo.h"

#include "car/visuals_effects/CarVisualsEffects_Config.h"
#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_model/CarVisualsModel_Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "meta/displays/car_display/CarDisplay_Manager.h"
#include "meta/displays/car_unlock/CarUnlock_Manager.h"
#include "shell/general/CarList_Config.h"
#include "toolkit/assetbundles/AssetBundles_Config.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_Config.h"
#include "toolkit/audio/Audio_System.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/pool/GameObjectPool_System.h"
#include "toolkit/postprocessing/PostProcessing_Pipeline_Manager.h"

ENGINE_REGISTER_AS(engine::Component, CarUnlockDemo, "CarUnlockDemo")

void CarUnlockDemo::Fields(engine::FieldVisitor& v) {
    v("car", car);
    v("element", element);
    v("starsNumber", starsNumber);
    v("starsQuality", starsQuality);
    v("carList", carList);
    v("carModel_Config", carModel_Config);
    v("carEffects_Config", carEffects_Config);
}

void CarUnlockDemo::Start() { Run(); }

engine::Task<void> CarUnlockDemo::Run() {
    engine::Handle<CarUnlockDemo> self(this);
    // Waiting a frame lets the scene's other components run their Start, where CarUnlock_Manager
    // publishes the instance used below. This object may be destroyed meanwhile, hence the handle
    // check after it.
    co_await engine::NextFrame();
    if (!self) co_return;
    Audio_Config::instance = audioConfig;
    Audio_System::Initialize();
    GameObjectPool_System::Initialize();
    CarList_Config::instance = carList;
    CarVisualsModel_Config::instance = carModel_Config;
    CarVisualsEffects_Config::instance = carEffects_Config;
    AssetBundles_Config::instance = config;
    AssetBundles_System::Initialize_StreamingAssets();
    CustomTool::PostProcessing::Pipeline::PostProcessing_Pipeline_Manager::PostProcessingActive(true);
    CarDisplay_Manager::Return_ElementColor.Set(&CarList_Config::Return_CarColor);
    CarUnlock_Manager::CarCreationData record;
    record.car = car;
    record.element = element;
    record.stars = starsNumber;
    // Quality 2 marks the car as evolved and 0 as basic; the default of 1 sets neither flag.
    record.evo = starsQuality == 2;
    record.basic = starsQuality == 0;
    if (CarUnlock_Manager::instance)
        CarUnlock_Manager::instance->Show({record}, starsNumber, starsQuality, nullptr);
    else
        DebugLog_System::DebugLog("Car Unlock", "The unlock demo found no unlock scene to show its car in",
                                  DebugLog_System::DebugLogType::Warning);
    // The setup is needed only once, so the object goes inactive whether or not a manager was
    // found.
    gameObject()->SetActive(false);
}
