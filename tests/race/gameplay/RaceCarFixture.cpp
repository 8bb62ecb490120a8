/*
 * Builds a small race world for the gameplay tests: flat ground, straight tracks of waypoints with
 * optional brake zones, and cars that drive themselves. SetUp publishes the configuration, race
 * record and scene references that the cars look up through static instances, and TearDown takes
 * them back. Tests add tracks first and then spawn cars, whose positions are free but whose
 * waypoints come from those tracks. Spawn wires each car's events by hand and attaches a driver,
 * which then feeds stored inputs and steps the car on each update.
 */
#include "tests/race/gameplay/RaceCarFixture.h"

#include "content/testracecar/TestRaceCar.h"
#include "engine/core/SceneFile.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "race/general/RaceInputFeedbackData.h"

using engine::GameObject;
using engine::Vector3;

// Inputs are set before the step so that they count in the same frame. A test steers by changing
// `inputs`, or disables the driver to step the car itself. The check covers a car that no longer
// exists.
void RaceCarDriver::Update() {
    RaceGameplayCar_Controller* c = car.get();
    if (!c) return;
    c->Set_FramesInputs(inputs);
    c->Step();
}

namespace {

// A trigger box of `size`; the physics world reads a shape when its collider is enabled.
engine::BoxCollider* AddTriggerBox(GameObject* g, Vector3 size) {
    auto* box = g->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    box->SetEnabled(false);
    box->SetEnabled(true);
    return box;
}

}  // namespace

std::unique_ptr<GameObject> RaceCarFixture::BuildRaceCarTemplate() {
    return TestRaceCar::BuildTemplate();
}

// Layer 9 is left colliding with layers 7 and 8 alone. Layer 11, which holds the waypoint and zone
// triggers, ignores itself, so neighbouring trigger boxes that overlap do not report each other.
void RaceCarFixture::SeparateRaceLayers() {
    for (int layer = 0; layer < 32; ++layer)
        if (layer != 7 && layer != 8) engine::Physics::IgnoreLayerCollision(9, layer);
    engine::Physics::IgnoreLayerCollision(11, 11);
}

// The scene is made active before anything is built. The configuration and the race record are in
// place before a test can spawn a car, and the race counts as started from the outset, so there is
// no countdown to wait for.
void RaceCarFixture::SetUp() {
    EngineTest::SetUp();
    scene = engine::SceneManager::CreateScene("race");
    engine::SceneManager::SetActiveScene(scene);
    ground = TestGround::Build(*scene, 3000);
    carTemplate = BuildRaceCarTemplate();
    config = std::make_unique<RaceGameplay_Config>();
    config->groundLayerMask = 1 << 6;
    config->obstacleLayers = (1 << 7) | (1 << 14);
    RaceGameplay_Config::instance = config.get();
    runtime = std::make_unique<RaceGameplay_RuntimeData>();
    runtime->raceStarted = true;
    SeparateRaceLayers();
    GameObject* holder = GameObject::Create("Gameplay", scene);
    refs = holder->AddComponent<RaceGameplay_SceneReferences>();
    RaceGameplay_SceneReferences::instance = refs;
    RaceInputFeedbackData::automaticBrake = true;
    CarSkill_Active_Nitro::nitroBoosts = 0;
    CarSkill_Active_Nitro::return_PlayerCarTier.Clear();
}

// The base class is torn down first, while the configuration, record, ground and template still
// exist. The static references are cleared before the objects they point to are released. Static
// settings that a test may have changed, such as the death respawn, go back to the values other
// tests expect.
void RaceCarFixture::TearDown() {
    EngineTest::TearDown();
    engine::Physics::ResetLayerCollisionMatrix();
    RaceGameplay_SceneReferences::instance = nullptr;
    RaceGameplay_Config::instance.reset();
    runtime.reset();
    config.reset();
    ground.reset();
    carTemplate.reset();
    CarSkill_Active_Nitro::nitroBoosts = 0;
    CarSkill_Active_Nitro::return_PlayerCarTier.Clear();
    CarSection_Respawn::deathRespawnActive = true;
    RaceInputFeedbackData::automaticBrake = true;
}

// Adds a track whose slot is the number of tracks so far, in `tracks` and in the scene references
// alike, so one index serves both. Waypoint i lies i * kSpacing along the track's own forward
// axis, so the yaw turns the whole row. A `finish` outside 0 to count - 1 leaves the track without
// a finish.
GameplayTrack_Controller* RaceCarFixture::AddTrack(Vector3 origin, float yaw, int count, int finish) {
    const int slot = static_cast<int>(tracks.size());
    GameObject* root = GameObject::Create("Track " + std::to_string(slot), scene);
    root->transform()->SetPositionAndRotation(origin, engine::math::Euler({0, yaw, 0}));
    auto* track = root->AddComponent<GameplayTrack_Controller>();
    GameObject* list = GameObject::Create("Waypoints", root->transform());
    auto* waypoints = list->AddComponent<RCC_WaypointContainer>();
    for (int i = 0; i < count; ++i) {
        GameObject* g = GameObject::Create("WP " + std::to_string(i), list->transform());
        g->SetLayer(11);
        g->transform()->SetLocalPosition({0, 1, i * kSpacing});
        auto* box = AddTriggerBox(g, {40, 4, 1});
        auto* w = g->AddComponent<RCC_Waypoint>();
        w->boxCollider = box;
        w->distanceToThisWaypoint = i * kSpacing;
        // The last waypoint has nothing after it, so its distance to the next is 0.
        w->distanceToNextWaypoint = i + 1 < count ? kSpacing : 0;
        w->finishRaceWaypoint = i == finish;
        waypoints->waypoints.emplace_back(w);
    }
    GameObject* zoneList = GameObject::Create("Zones", root->transform());
    track->trackWaypointContainer = waypoints;
    // Created empty even if no zone follows, because AddZone hangs its zones below this container.
    track->kestrixZoneContainer = zoneList->AddComponent<RCC_KestrixZoneContainer>();
    tracks.push_back(track);
    refs->tracksInfo.emplace_back(track);
    return track;
}

// Places a brake zone `along` metres from the start of the track. The trigger is a thin box at the
// beginning, and the end is a child object `length` further on, so both follow the track's
// rotation. With along 100 and length 50 the zone ends at 150. An unknown slot throws.
Kestrix_Zone_Data* RaceCarFixture::AddZone(int slot, float along, float length, bool exit) {
    GameplayTrack_Controller* track = tracks.at(slot);
    RCC_KestrixZoneContainer* zones = track->kestrixZoneContainer.get();
    GameObject* g = GameObject::Create("Zone", zones->transform());
    g->SetLayer(11);
    g->transform()->SetPositionAndRotation(TrackPoint(slot, along) + Vector3(0, 1, 0),
                                           track->transform()->rotation());
    auto* box = AddTriggerBox(g, {40, 4, 1});
    auto* z = g->AddComponent<Kestrix_Zone_Data>();
    z->box = box;
    z->exitZone = exit;
    GameObject* end = GameObject::Create("End", g->transform());
    end->transform()->SetLocalPosition({0, 0, length});
    z->brakeZoneEndPivot = end->transform();
    zones->kestrixZones.emplace_back(z);
    return z;
}

// Converts track distances into a world position, with positive `side` to the right of the driving
// direction. The height is that of the track's origin, so callers add their own.
Vector3 RaceCarFixture::TrackPoint(int slot, float along, float side) const {
    const engine::Transform* t = tracks.at(slot)->transform();
    return t->position() + t->forward() * along + t->right() * side;
}

// Both kinds of car share the same stats and element, and differ in name and in the two team
// flags. Without `nitro` the active skill keeps its default, empty data.
RaceInitializeData_Car RaceCarFixture::CarData(bool player, bool playerTeam, bool nitro) {
    RaceInitializeData_Car d;
    d.carName = player ? "player" : "rival";
    d.element = "red";
    d.player = player;
    d.playerTeam = playerTeam;
    d.statMaxSpeed = TestCar::kMaxSpeed;
    d.statAcceleration = TestCar::kAcceleration;
    d.statHandling = TestCar::kHandling;
    d.statHandlingDrift = TestCar::kHandlingDrift;
    d.statMaxHealth = 80;
    d.curremtHealthPercent = 100;
    if (nitro) {
        d.activeSkillA.skillKey = "Nitro";
        d.activeSkillA.skillName = "Nitro";
    }
    return d;
}

// Connects the car's events to its own handlers and sections, so the sections must already exist.
// One trigger contact reaches the draft, detection-zone, finish and waypoint handlers alike, and
// each has to pick out the colliders that concern it.
void RaceCarFixture::Wire(RaceGameplayCar_Controller& car) {
    car.carSectionHealth.onCarDeathActionA.Add(&car, &RaceGameplayCar_Controller::OnDeath);
    car.onCollisionEnterAction.Add(&car.carSectionHealth, &CarSection_Health::CollisionEnter);
    car.onCollisionEnterAction.Add(&car, &RaceGameplayCar_Controller::CollisionEnter);
    car.onCollisionExitAction.Add(&car, &RaceGameplayCar_Controller::CollisionExit);
    car.onTriggerEnterAction.Add(&car.carSectionDraft, &CarSection_Draft::Enter_DraftZone);
    car.onTriggerExitAction.Add(&car.carSectionDraft, &CarSection_Draft::Exit_DraftZone);
    car.onTriggerEnterAction.Add(&car, &RaceGameplayCar_Controller::Enter_DetectionZone);
    car.onTriggerExitAction.Add(&car, &RaceGameplayCar_Controller::Exit_DetectionZone);
    car.onTriggerEnterAction.Add(&car, &RaceGameplayCar_Controller::Enter_FinishAndCloseFinishZones);
    car.onTriggerEnterAction.Add(&car, &RaceGameplayCar_Controller::Enter_Waypoint);
}

// Takes a car from template to racing. It is listed in the scene references before Initialize,
// which receives its position in that list as the index. Sections come before the wiring and the
// wiring before Initialize. The driver is added last, so no update can step a car that is not
// ready, and it starts at full throttle.
RaceGameplayCar_Controller* RaceCarFixture::Spawn(Vector3 at, float yaw, const RaceInitializeData_Car& data,
                                                  int laps) {
    GameObject* g = engine::Instantiate(*carTemplate);
    g->transform()->SetPositionAndRotation(at, engine::math::Euler({0, yaw, 0}));
    auto* car = g->GetComponent<RaceGameplayCar_Controller>();
    refs->allGameplayCars.push_back(car);
    if (data.player) refs->playerGameplayCar = car;
    car->CreateSections(&data.passiveSkill, &data.activeSkillA, &data.activeSkillB);
    Wire(*car);
    car->Initialize(false, data, static_cast<int>(refs->allGameplayCars.size()) - 1, 1, laps, 1);
    car->carSectionEngine.StartEngine();
    car->OnRaceStart();
    auto* driver = g->AddComponent<RaceCarDriver>();
    driver->car = car;
    driver->inputs.throttleInput = 1;
    drivers.push_back(driver);
    return car;
}

// Searches by car and gives null for one that Spawn did not create.
RaceCarDriver* RaceCarFixture::DriverOf(RaceGameplayCar_Controller* car) const {
    for (RaceCarDriver* d : drivers)
        if (d->car.get() == car) return d;
    return nullptr;
}

void RaceCarFixture::SetSpeed(RaceGameplayCar_Controller* car, float kmh) {
    // Converts km/h to m/s, so 90 becomes 25. The whole velocity is replaced, which also removes
    // any sideways or vertical motion.
    car->rigid->SetVelocity(car->transform()->forward() * (kmh / 3.6f));
}
