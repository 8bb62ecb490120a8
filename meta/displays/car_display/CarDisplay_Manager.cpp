/*
 * Shows one car, with an optional mirrored copy, using models borrowed from a shared pool. An
 * assignment returns the old models, loads the bundles, tops up the pool, then borrows, dresses
 * and places the new copies. It spans many frames, so each assignment takes a number and gives up
 * after a wait if a newer one has started or the display is gone. The entity handles record what
 * is on loan, and SendCurrentCarBack is the one place that returns it. Step drives the suspension
 * bounce of both copies.
 */
#include "meta/displays/car_display/CarDisplay_Manager.h"

#include <algorithm>
#include <exception>

#include "car/visuals_model/CarVisualsModel_Config.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "car/visuals_model/Section_Materials.h"
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/debuglog/DebugLog_System.h"
#include "toolkit/pool/GameObjectPool_System.h"

ENGINE_REGISTER_AS(engine::Component, CarDisplay_Manager, "CarDisplay_Manager")

namespace {
using Log = DebugLog_System;

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

constexpr const char* kGomi = "gomi";

void LogError(const std::string& text) { Log::DebugLog("Car Display", text, Log::DebugLogType::Error); }
}  // namespace

void CarDisplay_Manager::Fields(engine::FieldVisitor& v) {
    v("carContainer", carContainer);
    v("haveReflection", haveReflection);
    v("rotateFrontWheels", rotateFrontWheels);
    v("rotation", rotation);
    v("gomiBonusY", gomiBonusY);
}

CarVisualsModel_Controller* CarDisplay_Manager::Return_Model() const { return model.get(); }

void CarDisplay_Manager::AssignCar(std::string _car, std::string _element, bool _blocked, bool _evo,
                                   bool _multipleUnlock) {
    // Not awaited: the task goes on by itself and ends with the display ready.
    AssignCarAsync(std::move(_car), std::move(_element), _blocked, _evo, _multipleUnlock);
}

engine::Task<void> CarDisplay_Manager::LoadBundle(std::string _bundleName) {
    auto loadingNow = [&] {
        return std::find(bundlesLoading.begin(), bundlesLoading.end(), _bundleName) != bundlesLoading.end();
    };
    // Waits while another call is loading the same bundle, so it isn't loaded twice. If that load
    // ends without the bundle, the loop ends too and this call tries for itself.
    while (loadingNow() && !AssetBundles_System::Return_IsAssetBundleLoaded(_bundleName))
        co_await engine::NextFrame();
    if (AssetBundles_System::Return_IsAssetBundleLoaded(_bundleName)) co_return;
    bundlesLoading.push_back(_bundleName);
    AssetBundles_System::AssetBundleLoader loader;
    engine::Task<void> load = loader.Load_AssetBundle(_bundleName, true);
    while (!load.IsCompleted()) co_await engine::NextFrame();
    // Searched for again after the wait, since other calls may have changed the list and made an
    // earlier iterator invalid. A failed load also clears its entry, so a later call can retry.
    auto it = std::find(bundlesLoading.begin(), bundlesLoading.end(), _bundleName);
    if (it != bundlesLoading.end()) bundlesLoading.erase(it);
}

engine::Task<bool> CarDisplay_Manager::FillPool(const std::string& _car, GameObjectPool_Entity* _template) {
    GameObjectPool_EntityData* record = GameObjectPool_System::Return_EntityData_ByPrefabName(_car);
    const int resting = record ? record->Return_ReferencesInPoolCount() : 0;
    // With a reflection, an empty pool gets 2 copies and a pool with one resting gets 1 more.
    // Without a reflection the numbers are 1 and 1. Two or more resting need nothing.
    const int wanted = resting == 0 ? (haveReflection ? 2 : 1) : resting == 1 ? 1 : 0;
    if (wanted == 0) co_return true;
    // No record means nothing resting, so this point is always reached for a car the pool doesn't
    // know yet.
    if (!record) record = GameObjectPool_System::Return_Entity_ByCreation(_template);
    if (!record) co_return false;
    co_await GameObjectPool_System::CreatePoolEntitiesAsync(record, wanted);
    co_return true;
}

engine::Task<void> CarDisplay_Manager::AssignCarAsync(std::string _car, std::string _element, bool _blocked,
                                                      bool _evo, bool _multipleUnlock) {
    engine::Handle<CarDisplay_Manager> self(this);
    // If car A takes number 1 and car B takes 2 while A loads, A wakes to find 2 and stops,
    // leaving the loading flag and the display to B.
    const int mine = ++assignment_;
    // A newer assignment started, or the display went away, while this one waited.
    auto superseded = [&] { return !self || assignment_ != mine; };
    loading = true;
    // Compared before the name is overwritten. Assigning the same car again, for a new colour say,
    // doesn't restart the suspension bounce.
    const bool changed = _car != currentCarName;
    SendCurrentCarBack();
    currentCarName.clear();
    currentElement.clear();
    // An empty name clears the display, and the number taken above also stops an assignment still
    // waiting.
    if (_car.empty()) {
        loading = false;
        co_return;
    }
    currentCarName = _car;
    currentElement = _element;

    co_await LoadBundle(CAR_GENERAL_BUNDLE);
    if (superseded()) co_return;
    // Only the bundle name is lower-cased; the object in the bundle and the pool record are looked
    // up by the name as given.
    const std::string bundleName = CAR_BUNDLE_PREFIX + Lower(_car);
    co_await LoadBundle(bundleName);
    if (superseded()) co_return;

    AssetBundles_Reference* bundle = AssetBundles_System::Return_Reference(bundleName);
    engine::GameObject* source = bundle ? bundle->Return_GameObject(_car) : nullptr;
    GameObjectPool_Entity* templateEntity = source ? source->GetComponent<GameObjectPool_Entity>() : nullptr;
    if (!templateEntity) {
        LogError("No template of the car " + _car + " in the bundle " + bundleName);
        // Forgetting the name keeps OnEnable from trying to borrow this car and makes the next
        // attempt count as a change.
        currentCarName.clear();
        currentElement.clear();
        loading = false;
        co_return;
    }
    const bool filled = co_await FillPool(_car, templateEntity);
    if (superseded()) co_return;
    // Another display showing the same car may have taken what the top-up made: make up the difference.
    if (GameObjectPool_EntityData* record = GameObjectPool_System::Return_EntityData_ByPrefabName(_car)) {
        // With a reflection and one copy resting, 2 - 1 asks for one more. A surplus gives a
        // negative number and creates nothing.
        const int missing = (haveReflection ? 2 : 1) - record->Return_ReferencesInPoolCount();
        if (missing > 0) co_await GameObjectPool_System::CreatePoolEntitiesAsync(record, missing);
        if (superseded()) co_return;
    }
    if (!filled) {
        LogError("No pool for the car " + _car);
        loading = false;
        co_return;
    }

    // OnEnable can borrow a model during the waits, because the name is already set; it must go
    // back before the handles are overwritten. No wait follows, so the rest runs in one go.
    SendCurrentCarBack();
    modelEntity = GameObjectPool_System::Return_GameObjectPoolEntity(templateEntity, nullptr);
    if (haveReflection)
        modelReflectionEntity = GameObjectPool_System::Return_GameObjectPoolEntity(templateEntity, nullptr);
    // A null entity or another type gives a null model, which Dress and Place skip.
    model = dynamic_cast<CarVisualsModel_Controller*>(modelEntity.get());
    modelReflection = dynamic_cast<CarVisualsModel_Controller*>(modelReflectionEntity.get());
    if (!modelEntity) LogError("The pool of the car " + _car + " lent nothing");

    Dress(model.get(), _blocked, _evo, _multipleUnlock, changed);
    Dress(modelReflection.get(), _blocked, _evo, _multipleUnlock, changed);
    Place(model.get(), false);
    if (haveReflection) Place(modelReflection.get(), true);
    onCarReadyAction();
    loading = false;
}

void CarDisplay_Manager::Dress(CarVisualsModel_Controller* _copy, bool _blocked, bool _evo,
                               bool _multipleUnlock, bool _changed) {
    if (!_copy) return;
    // Errors are caught for each copy, so a failure on one still lets the other be dressed and
    // both be placed.
    try {
        std::optional<std::vector<engine::Color>> body;
        if (Return_ElementColor) body = Return_ElementColor(currentCarName, "classic");
        // These colours stand in when no CarVisualsModel_Config is present.
        engine::Color wheel{1, 1, 1, 1}, caliper{0.6588235f, 0, 0, 1};
        if (CarVisualsModel_Config* config = CarVisualsModel_Config::instance.get()) {
            wheel = config->wheelsCapColor;
            caliper = config->caliperColor;
        }
        // The decorations follow the main model, also while the reflection is dressed.
        if (modelEntity)
            engine::Messages::Broadcast(*modelEntity->gameObject(), "MultipleUnlock", _multipleUnlock,
                                        engine::SendMessageOptions::DontRequireReceiver);
        _copy->Initialize(body ? &*body : nullptr, wheel, caliper, nullptr, true, false, _blocked,
                          currentElement, _evo);
        _copy->OnSpecialEffect({});
        _copy->Set_BrakeLights(true);
        _copy->Set_FrontLights(true);
        // Written even when zero, because a pooled copy may have been shown with turned wheels by
        // another display.
        const engine::Vector3 steer(0, rotateFrontWheels ? FRONT_WHEEL_ROTATION : 0, 0);
        _copy->Define_WheelLocalEulerAngles(2, steer);
        _copy->Define_WheelLocalEulerAngles(3, steer);
        if (_changed) StartSuspention(_copy);
    } catch (const std::exception& e) {
        LogError(std::string("Dressing the car ") + currentCarName + " failed: " + e.what());
    }
}

void CarDisplay_Manager::Place(CarVisualsModel_Controller* _copy, bool _reflection) {
    if (!_copy) return;
    engine::Transform* t = _copy->transform();
    t->SetParent(carContainer.get(), false);
    const float gomi = currentCarName == kGomi ? gomiBonusY : 0;
    // A bonus of 0.2 puts the car at 0.2 and the reflection at -0.25; the extra 0.05 keeps the two
    // apart for cars without a bonus.
    t->SetLocalPosition(_reflection ? engine::Vector3(0, -gomi - 0.05f, 0) : engine::Vector3(0, gomi, 0));
    t->SetLocalEulerAngles(rotation);
    // The reflection is the car turned upside down below the floor.
    t->SetLocalScale(_reflection ? engine::Vector3(1, -1, 1) : engine::Vector3(1, 1, 1));
}

// Goes through a full assignment of the same car and colour, so the models are returned and
// borrowed anew, without a bounce.
void CarDisplay_Manager::Evolve() { AssignCar(currentCarName, currentElement, false, true, false); }

void CarDisplay_Manager::StartSuspention() { StartSuspention(model.get()); }

void CarDisplay_Manager::StartSuspention(CarVisualsModel_Controller* _model) {
    if (_model) _model->InitialSuspention_Start();
}

// Works on the main model only; the reflection's materials are left alone.
void CarDisplay_Manager::Burn() {
    if (!model) return;
    for (auto& section : model->section_Materials)
        if (section) section->Burn();
}

void CarDisplay_Manager::UnBurn() {
    if (!model) return;
    for (auto& section : model->section_Materials)
        if (section) section->UnBurn();
}

void CarDisplay_Manager::SendCurrentCarBack() {
    if (modelEntity) {
        // The unlock decorations are switched off while the copy is still held, so it doesn't
        // carry them to its next borrower.
        engine::Messages::Broadcast(*modelEntity->gameObject(), "MultipleUnlock", false,
                                    engine::SendMessageOptions::DontRequireReceiver);
        GameObjectPool_System::SendBackToGameObjectPool(modelEntity.get());
    }
    // Clearing the handles makes a second call harmless, which AssignCarAsync relies on by calling
    // this twice.
    modelEntity.reset();
    model.reset();
    if (modelReflectionEntity) GameObjectPool_System::SendBackToGameObjectPool(modelReflectionEntity.get());
    modelReflectionEntity.reset();
    modelReflection.reset();
}

void CarDisplay_Manager::OnEnable() {
    // Nothing to do without a car or while a model is still held. No bundle is loaded here: the
    // pool must already have a record with a prefab.
    if (currentCarName.empty() || modelEntity) return;
    GameObjectPool_EntityData* record = GameObjectPool_System::Return_EntityData_ByPrefabName(currentCarName);
    if (!record || !record->prefab) return;
    // Held as the display's model so that the next disable or assignment gives it back.
    modelEntity = GameObjectPool_System::Return_GameObjectPoolEntity(record->prefab.get(), carContainer.get());
    model = dynamic_cast<CarVisualsModel_Controller*>(modelEntity.get());
}

void CarDisplay_Manager::Step() {
    stepAction();
    if (model) model->InitialSuspention_Step();
    if (modelReflection) modelReflection->InitialSuspention_Step();
    // Taps are read after the copies have moved, so a bounce started here gets its first step on
    // the next call.
    SuspentionTap_Step();
}

void CarDisplay_Manager::SuspentionTap_Step() {
    // While the delay runs, taps are dropped rather than remembered, even in the frame where it
    // runs out.
    if (suspentionTimer > 0) {
        suspentionTimer -= engine::Time::deltaTime();
        return;
    }
    bool tapped = engine::Input::GetKeyDown(engine::KeyCode::Space);
    for (int i = 0; i < engine::Input::touchCount() && !tapped; ++i)
        tapped = engine::Input::GetTouch(i).tapCount > 0;
    if (!tapped) return;
    suspentionTimer = SUSPENTION_TAP_DELAY;
    // Both copies start together, so the reflection keeps time with the car.
    StartSuspention(model.get());
    StartSuspention(modelReflection.get());
}
