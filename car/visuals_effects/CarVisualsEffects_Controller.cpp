/*
 * Builds a car's effects from an asset bundle and passes the car's events on to them. BuildEffects
 * creates the effect components and wheel particle sets under one container; Initialize then gives
 * them the model's points and links the wheels, after which the step and event methods can drive
 * them. Effect handles are checked before these calls, so a part that was not built is passed
 * over. Deactivate clears effects and hands the object to the pool, while PlayEffects and
 * StopEffects control a separate loop that plays the effects together.
 */
#include "car/visuals_effects/CarVisualsEffects_Controller.h"

#include <algorithm>
#include <typeinfo>

#include "car/visuals_effects/CarEffects_Flares.h"
#include "car/visuals_effects/CarEffects_Lights.h"
#include "car/visuals_effects/CarParticles_Brake.h"
#include "car/visuals_effects/CarParticles_Destroy.h"
#include "car/visuals_effects/CarParticles_Draft.h"
#include "car/visuals_effects/CarParticles_Impact.h"
#include "car/visuals_effects/CarParticles_Nitro.h"
#include "car/visuals_effects/CarParticles_Rain.h"
#include "car/visuals_effects/CarParticles_Snow.h"
#include "car/visuals_effects/CarParticles_WallSpark.h"
#include "car/visuals_effects/CarParticles_WheelsContainer.h"
#include "car/visuals_effects/CarVisualsEffectsWheel_Controller.h"
#include "car/visuals_effects/CarVisualsEffects_Config.h"
#include "car/visuals_effects/RCC_SkidmarksManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/pool/GameObjectPool_System.h"
#include "toolkit/utils/AsyncTools.h"

ENGINE_REGISTER(engine::Component, CarVisualsEffects_Controller)

namespace {

// Makes the transform coincide with its parent: no offset, no rotation, unit scale.
void ResetLocal(engine::Transform* t) {
    t->SetLocalPosition({0, 0, 0});
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale({1, 1, 1});
}

// An instance of the bundle's template under `parent`, named like the template, and its component.
template <class T>
T* Place(AssetBundles_Reference* bundle, const std::string& name, engine::Transform* parent,
         std::string& error) {
    engine::GameObject* source = bundle->Return_GameObject(name);
    // On failure the reason goes into error and the result is null; on success error is left
    // untouched.
    if (!source) {
        error = "template '" + name + "' is missing";
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*source, parent);
    copy->SetName(name);
    T* c = copy->GetComponent<T>();
    if (!c) error = "template '" + name + "' has no " + std::string(engine::TypeRegistry::NameOf(typeid(T)));
    return c;
}

}  // namespace

engine::Task<void> CarVisualsEffects_Controller::SpawnAsync() {
    BuildEffects();
    engine::Handle<CarVisualsEffects_Controller> self(this);
    co_await AsyncTools::WaitToNextFrame();
}

// Places the named templates in turn under the container and stops at the first that fails,
// logging the reason and returning false; parts placed before that stay in their fields. The wheel
// sets come last, one for each name in the config.
bool CarVisualsEffects_Controller::BuildEffects() {
    std::string error;
    auto fail = [&] {
        engine::Log::Error("Car effects: " + error);
        return false;
    };
    // The container hangs from the pivot if there is one, otherwise from the controller's own
    // transform.
    engine::GameObject* container =
        engine::GameObject::Create("Container - Effects", pivot ? pivot.get() : transform());
    carEffectsContainer = container->transform();
    ResetLocal(container->transform());
    AssetBundles_Reference* bundle = AssetBundles_System::Return_Reference(ASSET_BUNDLE_NAME);
    if (!bundle) {
        error = std::string("bundle '") + ASSET_BUNDLE_NAME + "' is not loaded";
        return fail();
    }
    engine::Transform* at = carEffectsContainer.get();
    // The component type is taken from the field's handle, so each call needs only the field and
    // the template name. Place returns null on failure, which makes the handle test false.
    auto place = [&](auto& field, const char* name) {
        using T = std::remove_reference_t<decltype(*field)>;
        field = Place<T>(bundle, name, at, error);
        return static_cast<bool>(field);
    };
    if (!place(carParticles_Draft, "Particles - Draft") ||
        !place(carParticles_WallSpark, "Particles - Wall Spark") ||
        !place(carParticles_Destroy, "Particles - Destroy") ||
        !place(carParticles_Brake, "Particles - Brake") ||
        !place(carParticles_Impact, "Particles - Impact") || !place(carParticles_Rain, "Rain") ||
        !place(carParticles_Snow, "Snow") || !place(carEffects_Flares, "Container - Flares") ||
        !place(carEffects_Lights, "Container - Lights") || !place(carParticles_Nitro, "Particles - Nitro"))
        return fail();
    engine::GameObject* wheels = engine::GameObject::Create("Particles - Wheels Container", at);
    ResetLocal(wheels->transform());
    carParticles_WheelsContainer = wheels->AddComponent<CarParticles_WheelsContainer>();
    const CarVisualsEffects_Config* config = CarVisualsEffects_Config::instance.get();
    // Without a config the list is empty: no wheel sets are made and the build still succeeds.
    const std::vector<std::string> names =
        config ? config->carParticlesWheelsPrefabs : std::vector<std::string>{};
    auto& sets = carParticles_WheelsContainer->wheelsParticles;
    // All entries exist from the start, so index i is ground index i, and entries after a failed
    // one are null.
    sets.assign(names.size(), nullptr);
    for (size_t i = 0; i < names.size(); ++i) {
        sets[i] = Place<CarParticles_Wheels>(bundle, names[i], wheels->transform(), error);
        if (!sets[i]) return fail();
    }
    return true;
}

// Ties a wheel type to its handle. Values outside 0 to 3 give null, as does an unassigned wheel,
// so callers must check.
CarVisualsEffectsWheel_Controller* CarVisualsEffects_Controller::WheelOf(int type) const {
    switch (type) {
        case 0:
            return rearRightWheel.get();
        case 1:
            return rearLeftWheel.get();
        case 2:
            return frontRightWheel.get();
        case 3:
            return frontLeftWheel.get();
        default:
            return nullptr;
    }
}

// Calls f on the wheels in the given order, skipping missing ones; {1, 0, 3, 2} visits rear left,
// rear right, front left, front right.
template <class F>
void CarVisualsEffects_Controller::ForEachWheel(std::initializer_list<int> order, F f) const {
    for (int t : order)
        if (CarVisualsEffectsWheel_Controller* w = WheelOf(t)) f(w);
}

// Needs BuildEffects first, because the wheels take their particles from the sets built there.
void CarVisualsEffects_Controller::Initialize(bool _isPlayer, engine::Transform* front,
                                              engine::Transform* rearSide, engine::Transform* rearCenter,
                                              engine::Transform* nitroFlares,
                                              const std::vector<engine::Transform*>& nitroPivots,
                                              bool flareActive, bool lightsActive, bool rainMods) {
    isPlayer = _isPlayer;
    if (carEffects_Flares)
        carEffects_Flares->Initialize(front, rearSide, rearCenter, nitroFlares, flareActive);
    if (carEffects_Lights) carEffects_Lights->Initialize(front, lightsActive);
    if (carParticles_Nitro) carParticles_Nitro->Initialize(nitroPivots);
    if (carParticles_Rain) carParticles_Rain->Initialize(isPlayer);
    if (carParticles_Snow) carParticles_Snow->Initialize(isPlayer);
    // The links are set before the second pass, since a wheel's Initialize returns early without
    // its controller and sets up skid marks only through a manager it already has.
    for (int t : {1, 0, 3, 2}) {
        if (CarVisualsEffectsWheel_Controller* w = WheelOf(t)) {
            w->Set_VisualCarEffects(this);
            w->Set_WheelType(static_cast<uint8_t>(t));
            w->Set_SkidmarkManager(RCC_SkidmarksManager::instance.get());
        }
    }
    ForEachWheel({1, 0, 3, 2}, [&](CarVisualsEffectsWheel_Controller* w) { w->Initialize(rainMods); });
}

// Flames are animated only at LOD levels up to 3; beyond that their scale stays as it was.
void CarVisualsEffects_Controller::Step() {
    if (currentLODLevel <= 3 && carParticles_Nitro) carParticles_Nitro->Step();
}

void CarVisualsEffects_Controller::FixedStep() {
    // Above level 3 the wheels are not stepped, so particles already playing are neither stopped
    // nor switched here.
    if (currentLODLevel > 3) return;
    ForEachWheel({1, 0, 3, 2}, [](CarVisualsEffectsWheel_Controller* w) {
        w->Skidmark_Step();
        w->WheelParticles_Step();
    });
}

void CarVisualsEffects_Controller::StepCoordinates(engine::Vector3 position, engine::Vector3 euler) {
    transform()->SetPositionAndRotation(position, engine::math::Euler(euler));
}

// Moves only the pivot that carries the effects container; without a pivot nothing happens.
void CarVisualsEffects_Controller::Set_CoordinatesPivot(engine::Vector3 position, engine::Vector3 euler) {
    if (pivot) pivot->SetPositionAndRotation(position, engine::math::Euler(euler));
}

// Plays sparks for a hit on a wall or car that is stronger than SPARK_HIT_FORCE, on the side named
// by the caller, and remembers the object so that CollisionExit can end them.
void CarVisualsEffects_Controller::CollisionEnter(const engine::Collision& collision, float f,
                                                  const std::string& side) {
    if (f <= SPARK_HIT_FORCE) return;
    const CarVisualsEffects_Config* config = CarVisualsEffects_Config::instance.get();
    // These are layer numbers, not bit masks, and are compared directly with the object's layer. A
    // missing object counts as -1.
    const int wall = config ? config->wallLayerMaskIndex : 14, car = config ? config->carLayerMaskIndex : 7;
    engine::GameObject* other = collision.gameObject;
    const int layer = other ? other->layer() : -1;
    if ((layer == wall || layer == car) && carParticles_WallSpark) {
        bool played = true;
        if (side == "Ahead")
            carParticles_WallSpark->Play_Ahead();
        else if (side == "Left")
            carParticles_WallSpark->Play_Left();
        else if (side == "Right")
            carParticles_WallSpark->Play_Right();
        else
            played = false;
        // A side with another name plays nothing and leaves the remembered object alone.
        if (played) currentWallCollision = engine::Handle<engine::Object>(other);
    }
    if (layer == car) OnCarDeathC(collision, f);
}

// Plays the burst of a car-to-car hit when the force exceeds IMPACT_HIT_FORCE.
void CarVisualsEffects_Controller::OnCarDeathC(const engine::Collision& collision, float f) {
    if (f <= IMPACT_HIT_FORCE || !carParticles_Impact) return;
    // Without contacts the car's own position is used. The height does not come from the contact:
    // a contact at (3, 1.2, 8) on a car at height 0.5 puts the burst at (3, 0.95, 8).
    const engine::Vector3 p =
        collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
    carParticles_Impact->Position({p.x, transform()->position().y + 0.45f, p.z});
    carParticles_Impact->Play();
}

void CarVisualsEffects_Controller::CollisionExit(const engine::Collision& collision) {
    // Only the object remembered last ends the sparks. After sparking on A and then on B, leaving
    // A changes nothing and leaving B stops all three sides.
    if (!currentWallCollision || currentWallCollision.get() != collision.gameObject) return;
    if (carParticles_WallSpark) {
        carParticles_WallSpark->Stop_Ahead();
        carParticles_WallSpark->Stop_Left();
        carParticles_WallSpark->Stop_Right();
    }
    currentWallCollision.reset();
}

void CarVisualsEffects_Controller::OnActivateDraft(uint8_t) {
    if (carParticles_Draft) carParticles_Draft->Play();
}
void CarVisualsEffects_Controller::OnStopDraft() {
    if (carParticles_Draft) carParticles_Draft->Stop();
}

// Plays the destruction burst, then clears the wheels, draft, brake, flares and nitro. The wheels
// are marked destroyed last, and their steps do nothing until OnRespawn.
void CarVisualsEffects_Controller::OnCarDeathA() {
    if (carParticles_Destroy) carParticles_Destroy->Play();
    ForEachWheel({3, 2, 1, 0}, [](CarVisualsEffectsWheel_Controller* w) { w->Clear(); });
    if (carParticles_Draft) carParticles_Draft->Clear();
    if (carParticles_Brake) carParticles_Brake->Clear();
    if (carEffects_Flares) carEffects_Flares->Clear();
    if (carParticles_Nitro) carParticles_Nitro->Clear();
    ForEachWheel({3, 2, 1, 0}, [](CarVisualsEffectsWheel_Controller* w) { w->OnCarDeath(); });
}

void CarVisualsEffects_Controller::OnRespawn() {
    ForEachWheel({3, 2, 1, 0}, [](CarVisualsEffectsWheel_Controller* w) { w->OnRespawn(); });
}

void CarVisualsEffects_Controller::OnNitro(bool on) {
    if (carParticles_Nitro) carParticles_Nitro->OnNitro(on);
    if (carEffects_Flares) carEffects_Flares->OnNitro(on);
}

void CarVisualsEffects_Controller::OnHeavyNitro(bool on) {
    if (carParticles_Nitro) carParticles_Nitro->OnHeavyNitro(on);
}

void CarVisualsEffects_Controller::OnBraking(bool on) {
    if (carParticles_Brake) carParticles_Brake->OnCarBrake(on);
}

// The vector is not used; only the wind loop reacts, restarting a frame later while nitro is
// active.
void CarVisualsEffects_Controller::OnTeleport(engine::Vector3) {
    if (carParticles_Nitro) carParticles_Nitro->OnTeleport();
}

void CarVisualsEffects_Controller::OnCarFrontLights(bool on) {
    if (carEffects_Lights) carEffects_Lights->OnCarFrontLights(on);
    if (carEffects_Flares) carEffects_Flares->OnCarFrontLights(on);
}

void CarVisualsEffects_Controller::OnCarBrakeLights(bool on) {
    if (carEffects_Flares) carEffects_Flares->OnCarBrakeLights(on);
}

// The list is the full state, not a change: a name that is absent turns that effect off, so an
// empty list ends both rain and snow.
void CarVisualsEffects_Controller::OnSpecialEffect(const std::vector<std::string>& names) {
    rain = std::find(names.begin(), names.end(), "Rain") != names.end();
    snow = std::find(names.begin(), names.end(), "Snow") != names.end();
    if (carParticles_Rain) carParticles_Rain->OnSpecialEffect(rain);
    if (carParticles_Snow) carParticles_Snow->OnSpecialEffect(snow);
    // The wheels only store the flag here; it remaps the ground at their next OnGroundIndex call.
    ForEachWheel({3, 2, 1, 0}, [&](CarVisualsEffectsWheel_Controller* w) { w->RainMode(rain); });
}

// Clears rather than stops, so that these effects do not carry live particles into the pool.
void CarVisualsEffects_Controller::Deactivate() {
    if (carParticles_Draft) carParticles_Draft->Clear();
    if (carParticles_WallSpark) carParticles_WallSpark->Deactivate();
    if (carParticles_Destroy) carParticles_Destroy->Clear();
    if (carParticles_Impact) carParticles_Impact->Clear();
    if (carParticles_Brake) carParticles_Brake->Clear();
    if (carEffects_Flares) carEffects_Flares->Clear();
    if (carParticles_Rain) carParticles_Rain->Clear();
    if (carParticles_Snow) carParticles_Snow->Clear();
    if (carParticles_WheelsContainer) carParticles_WheelsContainer->Clear();
    // This also resets each wheel's destroyed flag, which would otherwise still be set when the
    // object is used again.
    ForEachWheel({3, 2, 1, 0}, [](CarVisualsEffectsWheel_Controller* w) { w->Deactivate(); });
    if (carParticles_Nitro) carParticles_Nitro->Clear();
    // Comes last, because the object belongs to the pool after this call.
    GameObjectPool_System::SendBackToGameObjectPool(this);
}

void CarVisualsEffects_Controller::PlayEffects() {
    // Set before the call, because the loop tests it first and would end at once.
    loopEffects = true;
    EffectsLoop();
}

engine::Task<void> CarVisualsEffects_Controller::EffectsLoop() {
    engine::Handle<CarVisualsEffects_Controller> self(this);
    // The handle is tested anew after each wait, since the controller may be gone by then, and c
    // is taken again in each round.
    while (self && self->loopEffects) {
        CarVisualsEffects_Controller& c = *self;
        if (c.carParticles_Draft) {
            c.carParticles_Draft->Play();
            c.carParticles_Draft->Play_A();
        }
        if (c.carParticles_WallSpark) {
            c.carParticles_WallSpark->Play_Ahead();
            c.carParticles_WallSpark->Play_Left();
            c.carParticles_WallSpark->Play_Right();
        }
        if (c.carParticles_Destroy) c.carParticles_Destroy->Play();
        if (c.carParticles_Impact) c.carParticles_Impact->Play();
        if (c.carParticles_Brake) c.carParticles_Brake->Play();
        // Weather is limited to the player's car here because Play itself does not check isPlayer;
        // only OnSpecialEffect does.
        if (c.isPlayer && c.carParticles_Rain) c.carParticles_Rain->Play();
        if (c.isPlayer && c.carParticles_Snow) c.carParticles_Snow->Play();
        if (c.carParticles_WheelsContainer) c.carParticles_WheelsContainer->Play();
        if (c.carParticles_Nitro) {
            c.carParticles_Nitro->NitroWind_Play();
            c.carParticles_Nitro->NitroWindLoop_Play();
            c.carParticles_Nitro->NitroFlamesContainer_Play();
            c.carParticles_Nitro->SecondNitro_Play();
        }
        co_await engine::Delay(500);
    }
}

// Clears the effects at once; a loop waiting in its delay sees the flag when it resumes and ends.
void CarVisualsEffects_Controller::StopEffects() {
    loopEffects = false;
    if (carParticles_Draft) {
        carParticles_Draft->Clear();
        carParticles_Draft->Clear_A();
    }
    if (carParticles_WallSpark) carParticles_WallSpark->Deactivate();
    if (carParticles_Destroy) carParticles_Destroy->Clear();
    if (carParticles_Impact) carParticles_Impact->Clear();
    if (carParticles_Brake) carParticles_Brake->Clear();
    // Rain and snow that OnSpecialEffect has turned on are kept; the flags tell them from weather
    // that only the loop started.
    if (carParticles_Rain && !rain) carParticles_Rain->Clear();
    if (carParticles_Snow && !snow) carParticles_Snow->Clear();
    if (carParticles_WheelsContainer) carParticles_WheelsContainer->Clear();
    if (carParticles_Nitro) {
        carParticles_Nitro->NitroWind_Clear();
        carParticles_Nitro->NitroWindLoop_Clear();
        carParticles_Nitro->NitroFlamesContainer_Clear();
        carParticles_Nitro->SecondNitro_Clear();
    }
}

engine::Transform* CarVisualsEffects_Controller::Return_WheelHigh(uint8_t type) const {
    CarVisualsEffectsWheel_Controller* w = WheelOf(type);
    return w ? w->transform() : nullptr;
}

// A missing wheel gives the zero vector, which cannot be told from a wheel at the world origin;
// Return_WheelHigh gives null instead.
engine::Vector3 CarVisualsEffects_Controller::Return_WheelPosition(uint8_t type) const {
    engine::Transform* t = Return_WheelHigh(type);
    return t ? t->position() : engine::Vector3(0);
}

// Only the pivot and the wheels are listed beside the base fields; the effect handles are filled
// by BuildEffects.
void CarVisualsEffects_Controller::Fields(engine::FieldVisitor& v) {
    GameObjectPool_Entity::Fields(v);
    v("pivot", pivot);
    v("frontLeftWheel", frontLeftWheel);
    v("frontRightWheel", frontRightWheel);
    v("rearLeftWheel", rearLeftWheel);
    v("rearRightWheel", rearRightWheel);
}
