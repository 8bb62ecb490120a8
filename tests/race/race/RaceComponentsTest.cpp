// Benchmark tiers and results, view switches, mirror flip, particle quality, knock-down props with their
// hub, the racing-line conversion and the racing-line fixer.
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/gameplay_track/RCC_Waypoint.h"
#include "race/inputs/InputController_Player_CurveZone.h"
#include "race/race/Benchmark_Config.h"
#include "race/race/Cheats.h"
#include "race/race/ColProp.h"
#include "race/presentation/IAudioColProp_Controller.h"
#include "race/presentation/IVisualsColProp_Controller.h"
#include "race/race/GameplayColProp_Controller.h"
#include "race/race/MirrorController.h"
#include "race/race/ParticlesController.h"
#include "race/race/devtools/ConvertWaypoints_VisualToGameplay.h"
#include "race/race/devtools/IntersectionCalculator.h"
#include "race/race/devtools/WaypointFixer.h"
#include "tests/support/TestSupport.h"

using Q = RamBenchmark::BenchmarkQuality;

// The index depends on the thresholds in the list, given in gigabytes, while the memory is passed
// in megabytes. Entry 0 is what remains when no later entry is reached.
TEST(BenchmarkConfig, MemoryTierIsTheHighestReachedEntryFromOneUp) {
    std::vector<RamBenchmark> tiers(3);
    tiers[0].ram = 0;
    tiers[1].ram = 3;
    tiers[2].ram = 6;
    struct Case {
        int megabytes, tier;
    };
    // 3072 MB is exactly 3 GB, so the limit itself counts as reached, and 3071 MB falls back to 0
    // because nothing is rounded up. 8192 MB is 8 GB, which reaches both 3 and 6, and the higher
    // one is taken.
    for (const Case& c : {Case{3072, 1}, Case{3071, 0}, Case{8192, 2}, Case{0, 0}})
        EXPECT_EQ(Benchmark_Config::Return_BenchmarkIndex(tiers, c.megabytes), c.tier) << c.megabytes;
    // An empty list also answers 0, which is not a valid position in it. A caller has to know the
    // list has entries before indexing with the result.
    EXPECT_EQ(Benchmark_Config::Return_BenchmarkIndex({}, 8192), 0);
}

TEST(BenchmarkConfig, MeasuredFrameRateChoosesTheBand) {
    Benchmark_Config config;
    RamBenchmark tier;
    tier.result_A = Q::Ultra;
    tier.result_B = Q::High;
    tier.result_C = Q::Low;
    tier.result_D = Q::VeryLow;
    struct Case {
        float fps;
        Q result;
    };
    // The limits are pinned from both sides where they matter: 50 is still High while 50.5 is
    // Ultra, so the top limit itself is excluded. 20 is still Low while 19.9 is VeryLow, so the
    // bottom limit is included. 30 belongs to High.
    for (const Case& c : {Case{50.5f, Q::Ultra}, Case{50, Q::High}, Case{30, Q::High}, Case{20, Q::Low},
                          Case{19.9f, Q::VeryLow}})
        EXPECT_EQ(config.Return_Result(tier, c.fps), c.result) << c.fps;
}

TEST(Cheats, CameraLayerSetsAndClearsOneBit) {
    engine::Camera camera;
    // Starts from an empty mask, so each expected value below consists of just the bits set by the
    // calls.
    camera.cullingMask = 0;
    Cheats::CameraLayer(&camera, true, 21);
    EXPECT_EQ(camera.cullingMask, 1 << 21);
    Cheats::CameraLayer(&camera, true, 4);
    // Clearing bit 21 must leave bit 4, set just before, as it was; an implementation that
    // assigned the mask instead of changing one bit would fail here.
    Cheats::CameraLayer(&camera, false, 21);
    EXPECT_EQ(camera.cullingMask, 1 << 4);
    Cheats::CameraLayer(&camera, true, 40);  // out of range: ignored
    Cheats::CameraLayer(nullptr, true, 3);
    EXPECT_EQ(camera.cullingMask, 1 << 4);
    // After the call each pair holds opposite values: the world shows gizmos and hides its
    // visuals, the car does the reverse. These flags are not tied to an object and keep their
    // values after the test ends.
    Cheats::Initialize(false, true);
    EXPECT_TRUE(Cheats::worldGizmosState);
    EXPECT_FALSE(Cheats::worldVisualState);
    EXPECT_FALSE(Cheats::carGizmosState);
    EXPECT_TRUE(Cheats::carVisualState);
}

// Gives each test an active scene and puts back the static state that the mirror and particle
// components read when they are enabled. Without that, an object enabled in one test would pick up
// the flag or quality level announced in another.
class RaceComponentsTest : public testing_support::EngineTest {
protected:
    // The base set-up has to run first, so that the engine is ready when the scene is created and
    // made active.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Track"));
    }
    void TearDown() override {
        // The statics are restored before the base tear-down, undoing the test in the reverse
        // order of its set-up.
        MirrorController::globalMirrorState = false;
        ParticlesController::currentQualityLevel = ParticlesController::maxQualityLevel = 0;
        EngineTest::TearDown();
    }
};

TEST_F(RaceComponentsTest, MirrorFollowsTheAnnouncedFlagAndLateObjectsPickItUp) {
    auto* plain = engine::GameObject::Create("Plain");
    plain->transform()->SetLocalScale({2, 3, 4});
    auto* m = plain->AddComponent<MirrorController>();
    // No mirror has been announced yet, so adding the component leaves the scale as it was.
    EXPECT_EQ(plain->transform()->localScale(), engine::Vector3(2, 3, 4));
    MirrorController::Global_OnMirrorChange(true);
    EXPECT_TRUE(m->localMirrorState);
    // The x axis alone changes sign, and its size is kept: 2 becomes -2 while 3 and 4 stay.
    EXPECT_EQ(plain->transform()->localScale(), engine::Vector3(-2, 3, 4));

    auto* turned = engine::GameObject::Create("Turned");
    // Kept inactive until rotateY is set, because the component applies the current flag when it
    // is enabled. On an active object that would happen inside AddComponent, before the option was
    // in place.
    turned->SetActive(false);
    auto* r = turned->AddComponent<MirrorController>();
    r->rotateY = true;
    turned->SetActive(true);  // enabled after the announcement
    EXPECT_EQ(turned->transform()->localScale(), engine::Vector3(-1, 1, -1));
    EXPECT_NEAR(turned->transform()->localEulerAngles().y, 180, 0.01f);
    // With rotateY the half turn and the sign of x follow the flag, while z is -1 in both states:
    // mirrored gives (-1, 1, -1) at 180 degrees, not mirrored gives (1, 1, -1) at 0.
    MirrorController::Global_OnMirrorChange(false);
    EXPECT_EQ(turned->transform()->localScale(), engine::Vector3(1, 1, -1));
    EXPECT_NEAR(turned->transform()->localEulerAngles().y, 0, 0.01f);
}

TEST_F(RaceComponentsTest, ParticleEmissionScalesWithQuality) {
    auto* g = engine::GameObject::Create("Sparks");
    // The controller looks for its particle system when it is enabled, so the object stays
    // inactive until the field is assigned.
    g->SetActive(false);
    auto* ps = g->AddComponent<engine::ParticleSystem>();
    ps->rateOverTime = 30;
    auto* pc = g->AddComponent<ParticlesController>();
    pc->particle = ps;
    g->SetActive(true);
    EXPECT_FALSE(ps->emissionEnabled);  // no announcement yet: level 0 of 0
    struct Case {
        int level;
        float rate;
        bool on;
    };
    // The factor is 0.2 + 0.8 x level / highest level: level 1 of 3 gives 0.46667 and a rate of
    // 14, level 2 gives 22, level 3 the full 30 and level 0 gives 6. The levels are announced one
    // after another on the same system, so the results also show that scaling starts from the
    // original 30. Scaling the current 14 at level 2 would give about 10.3.
    for (const Case& c :
         {Case{1, 30 * 0.46667f, true}, Case{2, 30 * 0.73333f, true}, Case{3, 30, true}, Case{0, 6, false}}) {
        ParticlesController::OnQualityLevel(c.level, 3);
        EXPECT_NEAR(ps->rateOverTime, c.rate, 0.01f) << c.level;
        // Level 0 still gets a rate of 6, but emission is switched off, so the rate alone does not
        // tell whether particles appear.
        EXPECT_EQ(ps->emissionEnabled, c.on);
    }
    // The capture must exist before the component is added. The object is active, so the message
    // is written during AddComponent, with no frame run.
    testing_support::LogCapture log;
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<ParticlesController>();
    (void)empty;
    EXPECT_TRUE(log.Contains("NO SE HA ASIGNADO LA PARTICULA"));
}

TEST_F(RaceComponentsTest, ParticleBurstsScaleWithQualityAndKeepAtLeastOne) {
    auto* g = engine::GameObject::Create("Debris");
    g->SetActive(false);
    auto* ps = g->AddComponent<engine::ParticleSystem>();
    // The second value of each burst is its count. The three cover a count that drops below one
    // when scaled, one that stays large and one that is below one from the start.
    ps->bursts = {{0, 3, 1, 0.01f}, {0.5f, 100, 1, 0.01f}, {0.7f, 0.5f, 1, 0.01f}};
    auto* pc = g->AddComponent<ParticlesController>();
    pc->particle = ps;
    g->SetActive(true);
    // Enabling the controller stored the authored counts, 0.5 included, without raising them to
    // one. Later announcements scale from this copy.
    EXPECT_EQ(pc->burstRateOverTime, (std::vector<float>{3, 100, 0.5f}));
    struct Case {
        int level;
        std::vector<float> counts;
        bool on;
    };
    // 3 at level 1 of 3 is 3 x 0.4667; a count below one is raised to one, even at level 0.
    for (const Case& c : {Case{0, {1, 20, 1}, false}, Case{1, {1.4f, 46.667f, 1}, true},
                          Case{2, {2.2f, 73.333f, 1}, true}, Case{3, {3, 100, 1}, true}}) {
        // At level 0 the first burst is 3 x 0.2 = 0.6 and is raised to 1. Level 1 then gives 1.4,
        // which is possible just because it starts from the stored 3; scaling the current 1 would
        // have ended at 1 again. The third burst is 0.5 even at full quality, so it stays at 1
        // throughout.
        ParticlesController::OnQualityLevel(c.level, 3);
        for (size_t i = 0; i < c.counts.size(); ++i)
            EXPECT_NEAR(ps->bursts[i].count, c.counts[i], 0.01f) << "level " << c.level << " burst " << i;
        EXPECT_EQ(ps->emissionEnabled, c.on);
    }
}

TEST_F(RaceComponentsTest, AParticleControllerWithoutItsSystemIsLogged) {
    testing_support::LogCapture log;
    // The object is active and the field is null, so the controller has to cope with being enabled
    // without a system: it logs and carries on.
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<ParticlesController>();
    (void)empty;
    EXPECT_TRUE(log.Contains("NO SE HA ASIGNADO LA PARTICULA"));
}

TEST_F(RaceComponentsTest, PropIsKnockedOnlyByAMovingCarAndResetsAtRaceStart) {
    auto* prop = engine::GameObject::Create("Cone");
    auto* box = prop->AddComponent<engine::BoxCollider>();
    auto* body = prop->AddComponent<engine::Rigidbody>();
    // Switched off while the controller is added and its body and collider are assigned, so that
    // its start-up finds both fields filled.
    prop->SetActive(false);
    auto* p = prop->AddComponent<GameplayColProp_Controller>();
    p->rb = body;
    p->col = box;
    prop->SetActive(true);
    // The rest state is checked after a frame because a reset is carried out later than it is
    // requested. The checks near the end of this test rely on that delay.
    engine::Engine::RunFrame();
    EXPECT_EQ(prop->layer(), GameplayColProp_Controller::kRestLayer);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_FALSE(body->useGravity());
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(body->interpolation(), engine::RigidbodyInterpolation::None);
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::Discrete);

    auto* car = engine::GameObject::Create("Car");
    car->SetLayer(GameplayColProp_Controller::CAR_COLLIDER_LAYER_MASK_INDEX);
    car->transform()->SetPosition({0, 0, -5});
    auto* carBody = car->AddComponent<engine::Rigidbody>();
    auto* carBox = car->AddComponent<engine::BoxCollider>();
    int hits = 0;
    p->onHitAction.Add([&] { ++hits; });

    // The trigger is called directly, so the result does not depend on where the car stands or on
    // the physics step finding an overlap. What counts is the velocity of the body on the
    // collider's object, which is still zero.
    p->OnTriggerEnter(*carBox);  // parked
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(prop->layer(), GameplayColProp_Controller::kRestLayer);

    // Velocity is in metres per second: 250 / 3.6 is about 69.4, that is 250 km/h.
    carBody->SetVelocity({0, 0, 250 / 3.6f});
    p->OnTriggerEnter(*carBox);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(prop->layer(), GameplayColProp_Controller::kKnockedLayer);
    // A knocked prop turns from a trigger into a solid collider with gravity, so it can fall and
    // come to rest on other colliders.
    EXPECT_FALSE(box->isTrigger);
    EXPECT_TRUE(body->useGravity());
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_EQ(body->interpolation(), engine::RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
    // The force is checked against a range and not one value: from 65 x 0.8 = 52 up to 65 x 1.8 =
    // 117.
    EXPECT_GE(p->force, 65 * 0.8f);
    EXPECT_LE(p->force, 65 * 1.8f);

    // The announcement goes through a static action, not through this prop, and the frame after it
    // lets the reset take place. All the values set by the hit must return to those checked at the
    // start.
    GameplayColProp_Controller::onInitializeRaceAction();
    engine::Engine::RunFrame();
    EXPECT_EQ(prop->layer(), GameplayColProp_Controller::kRestLayer);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_FALSE(body->useGravity());
    EXPECT_EQ(body->interpolation(), engine::RigidbodyInterpolation::None);
    EXPECT_EQ(body->collisionDetectionMode(), engine::CollisionDetectionMode::Discrete);

    // A reset still pending when a car hits the prop is cancelled by the hit: the prop stays knocked.
    GameplayColProp_Controller::onInitializeRaceAction();
    p->OnTriggerEnter(*carBox);
    engine::Engine::RunFrame();
    EXPECT_EQ(prop->layer(), GameplayColProp_Controller::kKnockedLayer);
    EXPECT_FALSE(box->isTrigger);
}

TEST(IntersectionCalculator, SegmentsCrossOnlyWithinBothEnds) {
    using V = engine::Vector2;
    // The diagonals of a 2 by 2 square meet in its middle. The result is a Vector3 with the
    // crossing in x and y and with z at 0.
    EXPECT_EQ(IntersectionCalculator::IntersectionPointTwoLines(V(0, 0), V(2, 2), V(0, 2), V(2, 0)),
              engine::Vector3(1, 1, 0));
    // The endless lines would meet at (3, 0), but the first segment ends at x = 1. The zero vector
    // is the answer for "no crossing", so a real crossing at the origin cannot be told from none.
    EXPECT_EQ(IntersectionCalculator::IntersectionPointTwoLines(V(0, 0), V(1, 0), V(3, -1), V(3, 1)),
              engine::Vector3(0, 0, 0));
    EXPECT_EQ(IntersectionCalculator::IntersectionPointTwoLines(V(0, 0), V(1, 0), V(0, 1), V(1, 1)),
              engine::Vector3(0, 0, 0));  // parallel
    // A point slightly past the end still counts: 0.0004 is inside the tolerance and 0.01 is
    // outside it.
    EXPECT_TRUE(IntersectionCalculator::IsIntersectionInBounds(V(0, 0), V(1, 0), V(1.0004f, 0)));
    EXPECT_FALSE(IntersectionCalculator::IsIntersectionInBounds(V(0, 0), V(1, 0), V(1.01f, 0)));
}

TEST_F(RaceComponentsTest, RacingLineSetsEachGateFractionAndCarriesItOver) {
    // Positions are set in world space on the ground plane, x across and z along the track, with y
    // at 0.
    auto point = [](engine::Transform* parent, float x, float z) {
        auto* g = engine::GameObject::Create("P", parent);
        g->transform()->SetPosition({x, 0, z});
        return g->transform();
    };
    auto* root = engine::GameObject::Create("Gameplay");
    auto gate = [&](float z) {
        auto* w = engine::GameObject::Create("W", root->transform())->AddComponent<RCC_Waypoint>();
        w->leftPoint = point(w->transform(), 10, z);
        w->rightPoint = point(w->transform(), 20, z);
        return w;
    };
    // The gates run from x = 10 on the left to x = 20 on the right, so a fraction is easy to read
    // off: x = 12.5 is a quarter of the way. Creation order is also child order, which puts the
    // gate at z = 5 before the one at z = 50.
    RCC_Waypoint* crossed = gate(5);
    RCC_Waypoint* missed = gate(50);
    auto* line = engine::GameObject::Create("Visual Line");
    point(line->transform(), 12.5f, 0);
    point(line->transform(), 12.5f, 10);
    point(line->transform(), 18, 20);

    auto* tool = engine::GameObject::Create("Tool")->AddComponent<ConvertWaypoints_VisualToGameplay>();
    tool->gameplay = root->transform();
    tool->visuals = line->transform();
    // Execute fills the list of gates from the children of the gameplay root, and Calculate works
    // on that list, so the order of the two calls matters.
    tool->Execute();
    ASSERT_EQ(tool->waypoints.size(), 2u);
    tool->Calculate();
    // The first stretch of the line runs along x = 12.5 and crosses z = 5, giving (12.5 - 10) /
    // (20 - 10) = 0.25. The line ends at z = 20 and does not reach the second gate, which takes
    // over the 0.25 of the gate before it.
    EXPECT_NEAR(crossed->aiLerpPoint, 0.25f, 1e-4f);
    EXPECT_NEAR(missed->aiLerpPoint, 0.25f, 1e-4f);

    // Index 1 is used twice on purpose: once the second point is detached, the former third point
    // moves up to index 1. One point is left, so the line has no segment.
    line->transform()->GetChild(1)->SetParent(nullptr);
    line->transform()->GetChild(1)->SetParent(nullptr);
    tool->Calculate();
    // With nothing crossed and no earlier gate to carry from, the fraction is the middle, 0.5. The
    // 0.25 of the previous run is not kept.
    EXPECT_EQ(crossed->aiLerpPoint, 0.5f);
}

namespace {
// Counts calls instead of logging them, since the hub test asks how often each part was reached,
// not in which order.
class SoundProbe : public IAudioColProp_Controller {
public:
    int played = 0;
    void PlaySFX() override { ++played; }
};

class LooksProbe : public IVisualsColProp_Controller {
public:
    int effects = 0, resets = 0;
    void PlayVFX() override { ++effects; }
    void OnReset() override { ++resets; }
};
}  // namespace

TEST_F(RaceComponentsTest, PropHubLetsSoundAndLooksFollowHitsAndLaterResets) {
    auto* prop = engine::GameObject::Create("Barrel");
    // Inactive until the hub's fields are assigned, because the hub connects itself to the prop
    // when it starts up.
    prop->SetActive(false);
    auto* p = prop->AddComponent<GameplayColProp_Controller>();
    auto* sound = prop->AddComponent<SoundProbe>();
    auto* looks = prop->AddComponent<LooksProbe>();
    auto* hub = prop->AddComponent<ColProp>();
    hub->gameplayColProp = p;
    hub->audioColProp = sound;
    hub->visualColProp = looks;
    // This hub has a sound but no prop to listen to, and it is active from the start. It must
    // neither fail nor play: the count of 1 after the first hit would be higher if it passed
    // anything on.
    auto* lonely = engine::GameObject::Create("Hub without a prop")->AddComponent<ColProp>();
    lonely->audioColProp = sound;
    prop->SetActive(true);
    engine::Engine::RunFrame();
    EXPECT_EQ(looks->resets, 0);  // the reset at the prop's creation comes before the hub listens

    auto* car = engine::GameObject::Create("Car");
    car->SetLayer(GameplayColProp_Controller::CAR_COLLIDER_LAYER_MASK_INDEX);
    car->AddComponent<engine::Rigidbody>()->SetVelocity({0, 0, 20});
    auto* carBox = car->AddComponent<engine::BoxCollider>();
    p->OnTriggerEnter(*carBox);  // a prop without a body still reacts
    EXPECT_EQ(sound->played, 1);
    EXPECT_EQ(looks->effects, 1);
    GameplayColProp_Controller::onInitializeRaceAction();
    // The looks are told at once, with no frame run after the announcement.
    EXPECT_EQ(looks->resets, 1);
    EXPECT_EQ(sound->played, 1);

    // Parts that go away before the prop are no longer called; nor is anything once the hub has gone.
    engine::Destroy(sound);
    // The frame lets the destruction take effect before the next hit. From here on the sound
    // pointer must not be read, so the test checks the looks alone.
    engine::Engine::RunFrame();
    p->OnTriggerEnter(*carBox);
    EXPECT_EQ(looks->effects, 2);
    engine::Destroy(hub);
    // The prop itself is still alive and is hit and reset again below. The counts staying at 2 and
    // 1 show that the hub's listeners went away with it.
    engine::Engine::RunFrame();
    p->OnTriggerEnter(*carBox);
    GameplayColProp_Controller::onInitializeRaceAction();
    EXPECT_EQ(looks->effects, 2);
    EXPECT_EQ(looks->resets, 1);
}

TEST(WaypointFixer, ScoresCountInWholeMetresAndUnholdableOnesNever) {
    // The lowest int stands for a score that has no whole metre. It is smaller than any metre
    // index, so comparing against it does not cause a recording.
    constexpr int kNever = std::numeric_limits<int>::min();
    struct Case {
        float score;
        int metres;
    };
    // The fraction is cut off towards zero, so 3.99 is 3, -0.5 is 0 and -2.5 is -2. 1e10 is above
    // the largest 32-bit int, about 2.1e9, and converting such a float, an infinity or a NaN to
    // int is undefined in C++. Those inputs have to be caught before the conversion.
    for (const Case& c : {Case{0, 0}, Case{3.99f, 3}, Case{-0.5f, 0}, Case{-2.5f, -2}, Case{1e10f, kNever},
                          Case{std::numeric_limits<float>::infinity(), kNever},
                          Case{-std::numeric_limits<float>::infinity(), kNever},
                          Case{std::numeric_limits<float>::quiet_NaN(), kNever}})
        EXPECT_EQ(WaypointFixer::Return_WholeMetres(c.score), c.metres) << c.score;
}

TEST_F(RaceComponentsTest, WaypointFixerSnapsTheLineToTheCarAndRecordsSteeringPerMetre) {
    // The fixer finds the line by this object name, so the test uses the fixer's own constant.
    auto* line = engine::GameObject::Create(WaypointFixer::kVisualLineName);
    for (float z : {10.0f, 20.0f, 30.0f})
        engine::GameObject::Create("Point", line->transform())->transform()->SetPosition({0, 0, z});
    auto* testCar = engine::GameObject::Create("Test car");
    auto* fixer = testCar->AddComponent<WaypointFixer>();
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Marker", testCar->transform());

    // The player's car and controller whose score and steering are recorded.
    engine::GameObject::Create("Gameplay references")->AddComponent<RaceGameplay_SceneReferences>();
    auto* playerObject = engine::GameObject::Create("Player car");
    // The car stays inactive, so the test alone decides its score; it serves as a holder for the
    // value the fixer reads.
    playerObject->SetActive(false);
    auto* player = playerObject->AddComponent<RaceGameplayCar_Controller>();
    player->distanceScore_Current = {0};
    RaceGameplay_SceneReferences::instance->playerGameplayCar = player;
    InputController_Player_CurveZone controller;
    // The static instance points at a local variable here, so it has to be cleared before the test
    // returns.
    InputController_Player::instance = &controller;

    struct Step {
        engine::Vector3 car;
        float score, steering;
        int passed;                 // points of the line passed so far
        std::vector<float> inputs;  // steering recorded so far
    };
    // Each row is one frame and builds on the rows before it. In the third, score 2.5 is already
    // metre 2, but metre 1 is next in line and takes 0.3; metre 2 then takes 0.4 in the fourth
    // row. There the car at z = 35 is beyond the points at 20 and 30, yet just the point at 20 is
    // passed, and the one at 30 follows a frame later.
    const Step steps[] = {
        {{0, 0, 0}, 0, 0.1f, 0, {0.1f}},                  // metre 0 recorded at once
        {{0, 0, 5}, 0.9f, 0.2f, 0, {0.1f}},               // short of the first point, still in metre 0
        {{1, 0, 10.5f}, 2.5f, 0.3f, 1, {0.1f, 0.3f}},     // level with the first point; one metre a frame
        {{0, 0, 35}, 2.7f, 0.4f, 2, {0.1f, 0.3f, 0.4f}},  // past two points: one point a frame
        {{0, 0, 36}, 2.8f, 0.5f, 3, {0.1f, 0.3f, 0.4f}},  // metre 3 not reached yet
        {{0, 0, 40}, 9, 0.6f, 3, {0.1f, 0.3f, 0.4f}},     // every point passed: nothing more is recorded
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.car.z);
        // Position, score and steering are all set before the frame runs, as the fixer reads them
        // during it.
        testCar->transform()->SetPosition(s.car);
        player->distanceScore_Current = {s.score};
        controller.layer2_Steering = s.steering;
        engine::Engine::RunFrame();
        EXPECT_EQ(fixer->currentWaypoint, s.passed);
        EXPECT_EQ(std::vector<float>(fixer->distanceInputs.begin(), fixer->distanceInputs.end()), s.inputs);
    }
    ASSERT_EQ(fixer->coordinates.size(), 3u);
    EXPECT_EQ(fixer->coordinates[0], engine::Vector3(1, 0, 10.5f));
    // Passing a point moves it to where the car was in that frame: the point from z = 10 ends at
    // (1, 0, 10.5), and the one from z = 20 ends at 35 because its turn came late.
    EXPECT_EQ(line->transform()->GetChild(0)->position(), engine::Vector3(1, 0, 10.5f));
    EXPECT_EQ(line->transform()->GetChild(1)->position(), engine::Vector3(0, 0, 35));
    EXPECT_EQ(line->transform()->GetChild(2)->position(), engine::Vector3(0, 0, 36));

    // Apply writes the recorded positions into the component's own children, as many as were recorded.
    engine::GameObject::Create("Extra marker", testCar->transform())->transform()->SetPosition({7, 7, 7});
    // Three positions were recorded and the car now has four children, so the fourth must stay at
    // (7, 7, 7).
    fixer->Apply();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(testCar->transform()->GetChild(i)->position(), fixer->coordinates[i]) << i;
    EXPECT_EQ(testCar->transform()->GetChild(3)->position(), engine::Vector3(7, 7, 7));
    InputController_Player::instance = nullptr;
}

TEST_F(RaceComponentsTest, WaypointFixerWithoutAVisualLineOrPlayerDoesNothing) {
    testing_support::LogCapture log;
    auto* fixer = engine::GameObject::Create("Test car")->AddComponent<WaypointFixer>();
    // Several frames are run so that the per-frame work is also exercised without a line, not just
    // the start-up that logs the missing object.
    engine::Engine::RunFrames(3);
    EXPECT_TRUE(log.Contains("Container - Visual Line"));
    EXPECT_EQ(fixer->currentWaypoint, 0);
    EXPECT_TRUE(fixer->coordinates.empty());

    auto* line = engine::GameObject::Create(WaypointFixer::kVisualLineName);
    engine::GameObject::Create("Point", line->transform());
    // Start already ran in the earlier frames, when there was no line, so it is called again by
    // hand to look the line up.
    fixer->Start();
    engine::Engine::RunFrame();  // level with the point, but no player's car to read a score from
    EXPECT_EQ(fixer->currentWaypoint, 1);
    EXPECT_TRUE(fixer->distanceInputs.empty());
    // The line still advances without a player, but the metre index does not, so metre 0 is still
    // the next one to be recorded.
    EXPECT_EQ(fixer->distanceIndex, 0);
}

TEST_F(RaceComponentsTest, RacingLineTakesTheFirstCrossingAndIgnoresOneOnTheOrigin) {
    using V = engine::Vector2;
    struct Case {
        const char* name;
        V left, right;
        std::vector<V> line;
        float lerp;
    };
    // In the first row the line meets the gate at x = 12 and again at x = 15; the earlier segment
    // decides, so the fraction is (12 - 10) / 10 = 0.2. In the third, both segments touch the gate
    // at x = 17, which gives 0.7. A single point forms no segment, so the last row gets the
    // default 0.5.
    const Case cases[] = {
        {"crossed twice: the lower segment wins", {10, 5}, {20, 5}, {{12, 0}, {12, 10}, {18, 0}}, 0.2f},
        {"a crossing on the world origin counts as none", {-10, 0}, {10, 0}, {{0, -5}, {0, 5}}, 0.5f},
        {"touching segments both meet the gate: the first wins",
         {10, 5},
         {20, 5},
         {{11, 0}, {17, 5}, {19, 0}},
         0.7f},
        {"a single point crosses nothing", {10, 5}, {20, 5}, {{15, 5}}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Objects from earlier rows stay in the scene. Each row therefore builds its own gate,
        // line and tool, and hands the tool its two roots directly.
        auto* root = engine::GameObject::Create("Gameplay");
        auto* w = engine::GameObject::Create("W", root->transform())->AddComponent<RCC_Waypoint>();
        w->leftPoint = engine::GameObject::Create("L", w->transform())->transform();
        // The table's second coordinate is the world's z; y stays 0 because the calculation is
        // done on the ground plane.
        w->leftPoint->SetPosition({c.left.x, 0, c.left.y});
        w->rightPoint = engine::GameObject::Create("R", w->transform())->transform();
        w->rightPoint->SetPosition({c.right.x, 0, c.right.y});
        auto* line = engine::GameObject::Create("Visual Line");
        for (const V& p : c.line)
            engine::GameObject::Create("P", line->transform())->transform()->SetPosition({p.x, 0, p.y});
        auto* tool = engine::GameObject::Create("Tool")->AddComponent<ConvertWaypoints_VisualToGameplay>();
        tool->gameplay = root->transform();
        tool->visuals = line->transform();
        tool->Execute();
        tool->Calculate();
        EXPECT_NEAR(w->aiLerpPoint, c.lerp, 1e-4f);
    }
}
