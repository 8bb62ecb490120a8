/*
 * Gives each car hub its presentation parts in three steps: Attach creates the parts and stores
 * them in the hub, Register hands them to the race's managers, and Initialize feeds them the car's
 * data. The hub's handles link the steps: a part that is switched off or cannot be made leaves its
 * handle empty, and the later steps skip it. Visual car, model and HUD marker are cloned from
 * templates, while effects and audio are borrowed from pools. A part that cannot be made costs a
 * warning at most, but a pool that lends the wrong class stops the spawning with an exception.
 */
#include "race/race/SpawnCars_Parts.h"

#include <algorithm>
#include <stdexcept>

#include "car/visuals_effects/CarVisualsEffects_Config.h"
#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/general/RaceInitializeData_Car.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/presentation/IMinimapManager.h"
#include "race/presentation/IRaceAudioCar_Config.h"
#include "race/presentation/IRaceAudioCar_Controller.h"
#include "race/presentation/IRaceAudioCar_Manager.h"
#include "race/presentation/IRaceCameraCar_Controller.h"
#include "race/presentation/IRaceCamera_Manager.h"
#include "race/presentation/IRaceHUDCar_Controller.h"
#include "race/presentation/IRaceHud_Manager.h"
#include "race/presentation/IRaceVisualsCarEffects_Manager.h"
#include "race/presentation/IRaceVisualsCarModel_Manager.h"
#include "race/presentation/IRaceVisualsCar_Config.h"
#include "race/presentation/IVisualCar_Controller.h"
#include "race/presentation/IVisualMinimapFollow.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/Race_Config.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace {
using F = RaceInputFeedbackData;

std::string Lower(std::string s) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // plain char gives for non-ASCII bytes where it is signed.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Makes `part` one of the hub's own: under it, at its origin, named as the race names its parts.
void Place(engine::GameObject* part, Car_Controller& hub, const char* name) {
    engine::Transform* t = part->transform();
    // The parent comes first, as the local values after it are relative to the hub; a pooled part
    // may still carry the pose of an earlier use.
    t->SetParent(hub.transform(), false);
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    t->SetLocalScale({1, 1, 1});
    part->SetName(name);
}

void Missing(const std::string& car, const std::string& what) {
    engine::Log::Warning("Race: " + car + " has no " + what + "; it races without it");
}

// A copy of `source` under the hub when it carries `T`; otherwise nothing is left of the copy.
template <class T>
T* Instantiate(const engine::GameObject& source, Car_Controller& hub, const char* name, const std::string& car,
               const std::string& what) {
    engine::GameObject* copy = engine::Instantiate(source, hub.transform());
    T* part = copy->GetComponent<T>();
    if (!part) {
        // Destroyed at once rather than later, so the rejected copy is gone before Attach searches
        // the hub's children for the camera part.
        engine::DestroyImmediate(copy);
        Missing(car, what);
        return nullptr;
    }
    Place(copy, hub, name);
    return part;
}

// A pooled part lent to the hub; none when the pool is empty. A lent object of another class than the race
// asks for is a broken pool, and the race cannot be spawned from it.
template <class T>
T* Borrow(GameObjectPool_Entity* source, Car_Controller& hub, const char* name, const std::string& car,
          const char* raceClass) {
    GameObjectPool_Entity* lent = GameObjectPool_System::Return_GameObjectPoolEntity(source, hub.transform());
    if (!lent) {
        Missing(car, std::string(name) + " (its pool is empty)");
        return nullptr;
    }
    T* part = dynamic_cast<T*>(lent);
    // A null raceClass accepts whatever casts to T; otherwise the type name must match exactly, so
    // even a class derived from it is refused. The object goes back to the pool before the throw,
    // or it would stay lent with no hub holding it.
    if (!part || (raceClass && lent->TypeName() != raceClass)) {
        GameObjectPool_System::SendBackToGameObjectPool(lent);
        throw std::runtime_error(std::string("the pool lent ") + std::string(lent->TypeName()) + " for " + name);
    }
    Place(lent->gameObject(), hub, name);
    return part;
}

void AttachVisualCar(Car_Controller& hub, const std::string& car) {
    IRaceVisualsCar_Config* config = IRaceVisualsCar_Config::instance.get();
    if (!F::gameRaceVisualsCar || !config || !config->visualCarPrefab) return;
    hub.visualCar = Instantiate<IVisualCar_Controller>(*config->visualCarPrefab, hub, "Race.Visuals.Car", car,
                                                       "visual car in its template");
}

void AttachModel(Car_Controller& hub, const std::string& car) {
    if (!F::gameRaceVisualsCar || !F::gameRaceVisualsCarModel) return;
    // For a car named Falcon the bundle is "car - falcon", while the asset inside keeps the name
    // Falcon. A bundle that is not found ends in the same warning as one without the asset.
    const std::string bundleName = "car - " + Lower(car);
    AssetBundles_Reference* bundle = AssetBundles_System::Return_Reference(bundleName);
    engine::GameObject* source = bundle ? bundle->Return_GameObject(car) : nullptr;
    if (!source) {
        Missing(car, "model (\"" + car + "\" in the bundle \"" + bundleName + "\")");
        return;
    }
    CarVisualsModel_Controller* model = source->GetComponent<CarVisualsModel_Controller>();
    // Checked on the template, before any copy is made; the type name must match exactly, so a
    // model of a base or derived class is turned away.
    if (!model || model->TypeName() != SpawnCars_Parts::kRaceModelClass) {
        Missing(car, std::string("race model: its template has no ") + SpawnCars_Parts::kRaceModelClass);
        return;
    }
    hub.visualCarModel =
        Instantiate<CarVisualsModel_Controller>(*source, hub, "Race.Visuals.Car.Model", car, "model");
}

void AttachEffects(Car_Controller& hub, const std::string& car) {
    GameObjectPool_Entity* source = SpawnCars_Parts::Return_EffectsTemplate();
    // Effects need the model in place, so this has to run after AttachModel; a car without a model
    // gets none, with no second warning.
    if (!source || !F::gameRaceVisualsCar || !hub.visualCarModel) return;
    hub.visualCarEffects = Borrow<CarVisualsEffects_Controller>(source, hub, "Race.Visuals.Car.Effects", car,
                                                                SpawnCars_Parts::kRaceEffectsClass);
}

void AttachAudio(Car_Controller& hub, const std::string& car) {
    GameObjectPool_Entity* source = SpawnCars_Parts::Return_AudioTemplate();
    if (!source || !F::gameRaceAudioCar) return;
    hub.audioCar = Borrow<IRaceAudioCar_Controller>(source, hub, "Race.Audio.Car", car, nullptr);
}

void AttachHudMarker(Car_Controller& hub, const std::string& car) {
    Race_Config* config = Race_Config::instance.get();
    if (!F::gameRaceHud || !config || !config->carHudPrefab) return;
    hub.hudCar =
        Instantiate<IRaceHUDCar_Controller>(*config->carHudPrefab, hub, "Race.HUD.Car", car, "HUD marker");
}

}  // namespace

GameObjectPool_Entity* SpawnCars_Parts::Return_EffectsTemplate() {
    CarVisualsEffects_Config* config = CarVisualsEffects_Config::instance.get();
    if (!F::gameRaceVisualsCarEffects || !config) return nullptr;
    return config->visualCarEffectsPrefab.get();
}

// The pool component is looked up on the configured prefab, giving null when it has none. Unlike
// the effects switch, the audio switch is tested in AttachAudio, not here.
GameObjectPool_Entity* SpawnCars_Parts::Return_AudioTemplate() {
    IRaceAudioCar_Config* config = IRaceAudioCar_Config::instance.get();
    if (!config || !config->audioCarPrefab) return nullptr;
    return config->audioCarPrefab->GetComponent<GameObjectPool_Entity>();
}

void SpawnCars_Parts::Attach(Car_Controller& hub, const RaceInitializeData_Car& data, int index) {
    AttachVisualCar(hub, data.carName);
    AttachModel(hub, data.carName);
    AttachEffects(hub, data.carName);
    AttachAudio(hub, data.carName);
    AttachHudMarker(hub, data.carName);
    // The camera part is not cloned: it is looked for in the hub's own hierarchy, and a handle
    // already set is kept.
    if (!hub.cameraCar) hub.cameraCar = hub.gameObject()->GetComponentInChildren<IRaceCameraCar_Controller>();
    // Icons are matched by car index; with 4 icons, cars 0 to 3 get one and later cars get none
    // from here.
    if (IMinimapManager* minimap = IMinimapManager::instance.get())
        if (index < static_cast<int>(minimap->icons.size())) hub.hudMinimapCar = minimap->icons[index];
}

void SpawnCars_Parts::Register(RaceManager& race, Car_Controller& hub, bool player) {
    if (IRaceAudioCar_Manager* audio = race.raceAudioCarManager.get()) {
        if (hub.audioCar) audio->Add_AllAudioCars(hub.audioCar.get());
        // Assigned even when the player's car has no audio part, so that a handle from an earlier
        // race does not linger.
        if (player) audio->playerAudioCar = hub.audioCar;
    }
    if (race.raceVisualsCarModelManager && hub.visualCarModel)
        race.raceVisualsCarModelManager->Add_AllVisualCars(hub.visualCarModel.get());
    if (race.raceVisualsCarEffectsManager && hub.visualCarEffects)
        race.raceVisualsCarEffectsManager->Add_AllVisualCars(hub.visualCarEffects.get());
    if (race.raceHudManager && hub.hudCar) race.raceHudManager->Add_AllHudCars(hub.hudCar.get());
    if (race.raceCameraManager && hub.cameraCar) race.raceCameraManager->Add_AllCameraCars(hub.cameraCar.get());
}

void SpawnCars_Parts::Initialize(Car_Controller& hub, const RaceInitializeData_Car& data, bool player,
                                 const std::string& gameMode, const std::string& world, bool teamRace) {
    if (hub.visualCar) hub.visualCar->Initialize();
    CarVisualsModel_Controller* model = hub.visualCarModel.get();
    if (CarVisualsEffects_Controller* fx = hub.visualCarEffects.get()) {
        std::vector<engine::Transform*> flames;
        if (model)
            for (auto& pivot : model->nitroFlamesPivot) flames.push_back(pivot.get());
        // Without a model the containers are null and the flame list is empty. The last argument
        // is false in the world named desert and true in every other.
        fx->Initialize(player, model ? model->frontLightsFlareContainer.get() : nullptr,
                       model ? model->rearSideLightsFlareContainer.get() : nullptr,
                       model ? model->rearCenterLightsFlareContainer.get() : nullptr,
                       model ? model->nitroFlaresContainer.get() : nullptr, flames, false, false,
                       world != "desert");
    }
    // The cast yields null when the decal is absent or is not a Texture2D, and the last argument
    // is true for a stars level of exactly 2.
    if (model)
        model->Initialize(&data.bodyColors, data.wheelsColor, data.caliperColor,
                          dynamic_cast<engine::Texture2D*>(data.decal.get()), player, true, false, data.element,
                          data.starsLevel == 2);
    if (hub.cameraCar) hub.cameraCar->isPlayer = player;
    RaceGameplayCar_Controller* car = hub.gameplayCar.get();
    if (hub.audioCar && car)
        hub.audioCar->Initialize(data.carName, car->carSectionEngine.brakeTorque, car->carSectionEngine.maxEngineRPM,
                                 player, data.engineAudio, player);
    // The marker gets the model name, and the boss name stands in when that is empty.
    if (hub.hudCar && car)
        hub.hudCar->Initialize(data.modelName.empty() ? data.bossName : data.modelName, gameMode, car->transform(),
                               data.playerTeam, data.element, F::showElementInRace, teamRace);
}
