/*
 * Assembles a drivable car and a walled ground from engine components, either in code or from JSON
 * scene files. A car goes through two stages: a detached template is built or loaded, then Spawn
 * clones it, places it and brings its controller to a running state. Both ways of making a ground
 * start from Surfaces, which creates the materials and publishes the global ground configuration
 * before any collider refers to them. The returned ground object owns those materials, so it must
 * outlive the colliders that use them.
 */
#include "content/testcar/TestCar.h"

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// One wheel's mount in the car's local space; the front flag alone decides which roles AddWheel
// gives the wheel.
struct WheelSpot {
    const char* name;
    Vector3 position;
    bool front;
};

GameplayCar_Wheel* AddWheel(GameObject& car, const WheelSpot& spot, CarGameplay_Controller* controller,
                            engine::Rigidbody* rb) {
    GameObject* g = GameObject::CreateDetached(spot.name).release();
    // The car takes ownership here, while the raw pointer stays usable for the rest of the setup.
    car.transform()->Attach(std::unique_ptr<GameObject>(g));
    g->transform()->SetLocalPosition(spot.position);
    g->SetLayer(car.layer());
    auto* wc = g->AddComponent<engine::WheelCollider>();
    wc->radius = 0.34f;
    wc->suspensionDistance = 0.25f;
    wc->forceAppPointDistance = 0.1f;
    wc->suspensionSpring = {35000, 3500, 0.5f};
    wc->forwardFriction = {0.4f, 1, 0.8f, 0.75f, 1};
    wc->sidewaysFriction = {0.25f, 1, 0.5f, 0.8f, 1};
    auto* w = g->AddComponent<GameplayCar_Wheel>();
    w->gameplayCar = controller;
    w->wheelCollider = wc;
    w->rigid = rb;
    // Rear wheels drive and take the handbrake, front wheels steer. All four brake, the rear ones
    // at 0.7 strength.
    w->canPower = !spot.front;
    w->canSteer = spot.front;
    w->canBrake = true;
    w->canHandbrake = !spot.front;
    w->brakingMultiplier = spot.front ? 1.0f : 0.7f;
    return w;
}

// Files larger than this are not test content.
constexpr std::streamsize kMaxFileBytes = 4 << 20;

std::optional<engine::Json> ReadJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("Test content: cannot open '" + path + "'");
        return std::nullopt;
    }
    // The buffer is one byte larger than the limit, so a single read tells a file of exactly
    // 4194304 bytes, which is accepted, from a longer one, which fills the extra byte and is
    // rejected.
    std::string text(static_cast<size_t>(kMaxFileBytes) + 1, '\0');
    in.read(text.data(), kMaxFileBytes + 1);
    if (in.gcount() > kMaxFileBytes) {
        engine::Log::Error("Test content: '" + path + "' is too large");
        return std::nullopt;
    }
    // Cuts off the unread zero bytes, which would otherwise reach the parser after the document.
    text.resize(static_cast<size_t>(in.gcount()));
    return engine::ParseJson(text, path);
}

// Straight lines between (RPM, N m) points: each key's tangents are the slopes of its two segments.
engine::AnimationCurve TorqueCurve() {
    const engine::Vector2 points[] = {{1000, 25}, {4000, 32}, {6500, 35}, {8500, 28}};
    std::vector<engine::Keyframe> keys;
    for (const auto& p : points) keys.push_back({p.x, p.y, 0, 0});
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        // The points must have strictly rising RPM, or this divides by zero. From 1000 to 4000 the
        // slope is 7 / 3000, about 0.0023, and from 6500 to 8500 it is -7 / 2000 = -0.0035. The
        // first key's in tangent and the last key's out tangent stay 0.
        float slope = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return engine::AnimationCurve(std::move(keys));
}

GameObject* AddChild(GameObject& parent, const char* name, Vector3 localPosition) {
    auto owned = GameObject::CreateDetached(name);
    GameObject* g = owned.get();
    parent.transform()->Attach(std::move(owned));
    g->transform()->SetLocalPosition(localPosition);
    return g;
}

}  // namespace

std::unique_ptr<GameObject> TestCar::BuildTemplate(const std::string& name) {
    auto car = GameObject::CreateDetached(name);
    car->SetLayer(CarGameplay_Controller::LAYER_COLLIDER_CAR_ENABLED);
    auto* box = car->AddComponent<engine::BoxCollider>();
    box->center = {0, 0.75f, 0};
    // Half the width is 0.9 and half the length 2.1, so the corners lie at atan(0.9 / 2.1), about
    // 23 degrees. Widening or shortening the box raises that angle towards the crash angle set
    // below.
    box->size = {1.8f, 0.7f, 4.2f};
    auto* rb = car->AddComponent<engine::Rigidbody>();
    rb->SetMass(kMass);
    rb->SetAngularDrag(0.05f);
    auto* c = car->AddComponent<CarGameplay_Controller>();
    c->col = box;
    // The chassis corners lie 23 degrees off the heading, so a flat head-on hit stays "Ahead".
    c->frontCrashAngle = 30;
    c->rigid = rb;
    c->COM = AddChild(*car, "COM", {0, 0.35f, 0})->transform();
    c->cameraLookAtPoint = AddChild(*car, "CameraLookAt", {0, 1.0f, 0})->transform();
    // Wheel mounts sit a radius plus half the travel above the car's origin, so the car rests on y = 0.
    const float y = 0.34f + 0.125f;
    // The height y is 0.465: taking off 0.125 of travel and the 0.34 radius gives 0. It repeats
    // the radius and suspension distance set in AddWheel, so change them together. The order of
    // the entries matters too, as the named wheel fields below are filled by index.
    const WheelSpot spots[] = {{"WheelRR", {0.8f, y, -1.35f}, false},
                               {"WheelRL", {-0.8f, y, -1.35f}, false},
                               {"WheelFR", {0.8f, y, 1.35f}, true},
                               {"WheelFL", {-0.8f, y, 1.35f}, true}};
    for (const WheelSpot& s : spots) c->allWheelColliders.emplace_back(AddWheel(*car, s, c, rb));
    c->RearRightWheelCollider = c->allWheelColliders[0];
    c->RearLeftWheelCollider = c->allWheelColliders[1];
    c->FrontRightWheelCollider = c->allWheelColliders[2];
    c->FrontLeftWheelCollider = c->allWheelColliders[3];
    c->carSectionEngine.engineTorqueCurve = TorqueCurve();
    c->carSectionSteeringWheel.antiRollFrontHorizontal = 4000;
    c->carSectionSteeringWheel.antiRollRearHorizontal = 3000;
    return car;
}

// Returns null when cloning fails or the clone has no controller. The pose is set before
// Initialize, and the engine is started only after the stats are in place.
CarGameplay_Controller* TestCar::Spawn(const GameObject& carTemplate, const Vector3& position,
                                       float yawDegrees) {
    GameObject* g = engine::Instantiate(carTemplate);
    if (!g) return nullptr;
    g->transform()->SetPositionAndRotation(position, engine::math::Euler({0, yawDegrees, 0}));
    auto* c = g->GetComponent<CarGameplay_Controller>();
    if (!c) return nullptr;
    c->Initialize(g->name(), kMaxSpeed, kAcceleration, kHandling, kHandlingDrift, 1);
    c->carSectionEngine.StartEngine();
    c->UnCancel();
    return c;
}

std::unique_ptr<GameObject> TestCar::LoadTemplate(const std::string& path) {
    auto doc = ReadJsonFile(path);
    if (!doc) return nullptr;
    return engine::SceneFile::ReadTemplate(*doc);
}

std::unique_ptr<TestGround> TestGround::Load(engine::Scene& scene, const std::string& path) {
    auto doc = ReadJsonFile(path);
    if (!doc) return nullptr;
    auto t = Surfaces();
    engine::SceneFile::ReadOptions options;
    // Asset references in the scene file are matched by exact material name, "Asphalt", "Dirt" or
    // "Wall"; any other name resolves to null. The lambda captures a plain pointer because
    // ownership stays with the local variable, which is returned at the end.
    options.resolveAsset = [g = t.get()](std::string_view name, const engine::FieldType&) -> engine::Object* {
        for (engine::PhysicMaterial* m : {g->asphalt.get(), g->dirt.get(), g->wall.get()})
            if (m->name() == name) return m;
        return nullptr;
    };
    // On failure the local ground object is destroyed, and its destructor withdraws the
    // configuration that Surfaces published.
    if (!engine::SceneFile::Populate(scene, *doc, options)) return nullptr;
    t->ground = scene.FindRoot("Ground");
    return t;
}

// Publishing replaces whatever ground configuration was current, so the latest ground created
// wins. The position in the frictions list is the surface index: 0 for asphalt, 1 for dirt.
std::unique_ptr<TestGround> TestGround::Surfaces() {
    auto t = std::make_unique<TestGround>();
    t->asphalt = std::make_unique<engine::PhysicMaterial>("Asphalt");
    t->dirt = std::make_unique<engine::PhysicMaterial>("Dirt");
    t->wall = std::make_unique<engine::PhysicMaterial>("Wall");
    t->config = std::make_unique<GroundMaterials_Config>();
    t->config->wallPhysicMaterial = t->wall.get();
    t->config->frictions.resize(2);
    t->config->frictions[0].groundMaterial = t->asphalt.get();
    t->config->frictions[1].groundMaterial = t->dirt.get();
    GroundMaterials_Config::instance = t->config.get();
    return t;
}

std::unique_ptr<TestGround> TestGround::Build(engine::Scene& scene, float halfSize) {
    auto t = Surfaces();
    GameObject* ground = GameObject::Create("Ground", &scene);
    ground->SetLayer(6);
    // The box is 1 high and centred at -0.5, which puts its top face at y = 0, the height the test
    // car is built to rest on.
    ground->transform()->SetPosition({0, -0.5f, 0});
    auto* box = ground->AddComponent<engine::BoxCollider>();
    box->size = {2 * halfSize, 1, 2 * halfSize};
    box->sharedMaterial = t->asphalt.get();
    t->ground = ground;
    // Walls are centred on the ground's edges, 1 thick and 2 high, standing from y = 0 to 2. With
    // a half size of 500 each is 1000 long and its inner face lies 499.5 from the centre.
    const struct {
        const char* name;
        Vector3 position, size;
    } walls[] = {{"WallNorth", {0, 1, halfSize}, {2 * halfSize, 2, 1}},
                 {"WallSouth", {0, 1, -halfSize}, {2 * halfSize, 2, 1}},
                 {"WallEast", {halfSize, 1, 0}, {1, 2, 2 * halfSize}},
                 {"WallWest", {-halfSize, 1, 0}, {1, 2, 2 * halfSize}}};
    for (const auto& w : walls) {
        GameObject* g = GameObject::Create(w.name, &scene);
        g->SetLayer(14);
        g->transform()->SetPosition(w.position);
        auto* b = g->AddComponent<engine::BoxCollider>();
        b->size = w.size;
        b->sharedMaterial = t->wall.get();
    }
    return t;
}

TestGround::~TestGround() {
    // If a second ground was published while this one lived, the slot holds the other
    // configuration and is left alone.
    if (GroundMaterials_Config::instance == config.get()) GroundMaterials_Config::instance.reset();
}
