// Benchmark tiers and results, view switches, mirror flip, particle quality, knock-down props and the
// racing-line conversion.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "race/gameplay_track/RCC_Waypoint.h"
#include "race/race/Benchmark_Config.h"
#include "race/race/Cheats.h"
#include "race/race/GameplayColProp_Controller.h"
#include "race/race/MirrorController.h"
#include "race/race/ParticlesController.h"
#include "race/race/devtools/ConvertWaypoints_VisualToGameplay.h"
#include "race/race/devtools/IntersectionCalculator.h"
#include "tests/support/TestSupport.h"

using Q = RamBenchmark::BenchmarkQuality;

TEST(BenchmarkConfig, MemoryTierIsTheHighestReachedEntryFromOneUp) {
    std::vector<RamBenchmark> tiers(3);
    tiers[0].ram = 0;
    tiers[1].ram = 3;
    tiers[2].ram = 6;
    struct Case {
        int megabytes, tier;
    };
    for (const Case& c : {Case{3072, 1}, Case{3071, 0}, Case{8192, 2}, Case{0, 0}})
        EXPECT_EQ(Benchmark_Config::Return_BenchmarkIndex(tiers, c.megabytes), c.tier) << c.megabytes;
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
    for (const Case& c : {Case{50.5f, Q::Ultra}, Case{50, Q::High}, Case{30, Q::High}, Case{20, Q::Low},
                          Case{19.9f, Q::VeryLow}})
        EXPECT_EQ(config.Return_Result(tier, c.fps), c.result) << c.fps;
}

TEST(Cheats, CameraLayerSetsAndClearsOneBit) {
    engine::Camera camera;
    camera.cullingMask = 0;
    Cheats::CameraLayer(&camera, true, 21);
    EXPECT_EQ(camera.cullingMask, 1 << 21);
    Cheats::CameraLayer(&camera, true, 4);
    Cheats::CameraLayer(&camera, false, 21);
    EXPECT_EQ(camera.cullingMask, 1 << 4);
    Cheats::CameraLayer(&camera, true, 40);  // out of range: ignored
    Cheats::CameraLayer(nullptr, true, 3);
    EXPECT_EQ(camera.cullingMask, 1 << 4);
    Cheats::Initialize(false, true);
    EXPECT_TRUE(Cheats::worldGizmosState);
    EXPECT_FALSE(Cheats::worldVisualState);
    EXPECT_FALSE(Cheats::carGizmosState);
    EXPECT_TRUE(Cheats::carVisualState);
}

class RaceComponentsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Track"));
    }
    void TearDown() override {
        MirrorController::globalMirrorState = false;
        ParticlesController::currentQualityLevel = ParticlesController::maxQualityLevel = 0;
        EngineTest::TearDown();
    }
};

TEST_F(RaceComponentsTest, MirrorFollowsTheAnnouncedFlagAndLateObjectsPickItUp) {
    auto* plain = engine::GameObject::Create("Plain");
    plain->transform()->SetLocalScale({2, 3, 4});
    auto* m = plain->AddComponent<MirrorController>();
    EXPECT_EQ(plain->transform()->localScale(), engine::Vector3(2, 3, 4));
    MirrorController::Global_OnMirrorChange(true);
    EXPECT_TRUE(m->localMirrorState);
    EXPECT_EQ(plain->transform()->localScale(), engine::Vector3(-2, 3, 4));

    auto* turned = engine::GameObject::Create("Turned");
    turned->SetActive(false);
    auto* r = turned->AddComponent<MirrorController>();
    r->rotateY = true;
    turned->SetActive(true);  // enabled after the announcement
    EXPECT_EQ(turned->transform()->localScale(), engine::Vector3(-1, 1, -1));
    EXPECT_NEAR(turned->transform()->localEulerAngles().y, 180, 0.01f);
    MirrorController::Global_OnMirrorChange(false);
    EXPECT_EQ(turned->transform()->localScale(), engine::Vector3(1, 1, -1));
    EXPECT_NEAR(turned->transform()->localEulerAngles().y, 0, 0.01f);
}

TEST_F(RaceComponentsTest, ParticleEmissionScalesWithQuality) {
    auto* g = engine::GameObject::Create("Sparks");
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
    for (const Case& c :
         {Case{1, 30 * 0.46667f, true}, Case{2, 30 * 0.73333f, true}, Case{3, 30, true}, Case{0, 6, false}}) {
        ParticlesController::OnQualityLevel(c.level, 3);
        EXPECT_NEAR(ps->rateOverTime, c.rate, 0.01f) << c.level;
        EXPECT_EQ(ps->emissionEnabled, c.on);
    }
    testing_support::LogCapture log;
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<ParticlesController>();
    (void)empty;
    EXPECT_TRUE(log.Contains("NO SE HA ASIGNADO LA PARTICULA"));
}

TEST_F(RaceComponentsTest, PropIsKnockedOnlyByAMovingCarAndResetsAtRaceStart) {
    auto* prop = engine::GameObject::Create("Cone");
    auto* box = prop->AddComponent<engine::BoxCollider>();
    auto* body = prop->AddComponent<engine::Rigidbody>();
    prop->SetActive(false);
    auto* p = prop->AddComponent<GameplayColProp_Controller>();
    p->rb = body;
    p->col = box;
    prop->SetActive(true);
    engine::Engine::RunFrame();
    EXPECT_EQ(prop->layer(), GameplayColProp_Controller::kRestLayer);
    EXPECT_TRUE(box->isTrigger);
    EXPECT_FALSE(body->useGravity());

    auto* car = engine::GameObject::Create("Car");
    car->SetLayer(GameplayColProp_Controller::CAR_COLLIDER_LAYER_MASK_INDEX);
    car->transform()->SetPosition({0, 0, -5});
    auto* carBody = car->AddComponent<engine::Rigidbody>();
    auto* carBox = car->AddComponent<engine::BoxCollider>();
    int hits = 0;
    p->onHitAction.Add([&] { ++hits; });

    p->OnTriggerEnter(*carBox);  // parked
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(prop->layer(), GameplayColProp_Controller::kRestLayer);

    carBody->SetVelocity({0, 0, 250 / 3.6f});
    p->OnTriggerEnter(*carBox);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(prop->layer(), GameplayColProp_Controller::kKnockedLayer);
    EXPECT_FALSE(box->isTrigger);
    EXPECT_TRUE(body->useGravity());
    EXPECT_GE(p->force, 65 * 0.8f);
    EXPECT_LE(p->force, 65 * 1.8f);

    GameplayColProp_Controller::onInitializeRaceAction();
    engine::Engine::RunFrame();
    EXPECT_EQ(prop->layer(), GameplayColProp_Controller::kRestLayer);
    EXPECT_TRUE(box->isTrigger);
}

TEST(IntersectionCalculator, SegmentsCrossOnlyWithinBothEnds) {
    using V = engine::Vector2;
    EXPECT_EQ(IntersectionCalculator::IntersectionPointTwoLines(V(0, 0), V(2, 2), V(0, 2), V(2, 0)),
              engine::Vector3(1, 1, 0));
    EXPECT_EQ(IntersectionCalculator::IntersectionPointTwoLines(V(0, 0), V(1, 0), V(3, -1), V(3, 1)),
              engine::Vector3(0, 0, 0));
    EXPECT_EQ(IntersectionCalculator::IntersectionPointTwoLines(V(0, 0), V(1, 0), V(0, 1), V(1, 1)),
              engine::Vector3(0, 0, 0));  // parallel
    EXPECT_TRUE(IntersectionCalculator::IsIntersectionInBounds(V(0, 0), V(1, 0), V(1.0004f, 0)));
    EXPECT_FALSE(IntersectionCalculator::IsIntersectionInBounds(V(0, 0), V(1, 0), V(1.01f, 0)));
}

TEST_F(RaceComponentsTest, RacingLineSetsEachGateFractionAndCarriesItOver) {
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
    RCC_Waypoint* crossed = gate(5);
    RCC_Waypoint* missed = gate(50);
    auto* line = engine::GameObject::Create("Visual Line");
    point(line->transform(), 12.5f, 0);
    point(line->transform(), 12.5f, 10);
    point(line->transform(), 18, 20);

    auto* tool = engine::GameObject::Create("Tool")->AddComponent<ConvertWaypoints_VisualToGameplay>();
    tool->gameplay = root->transform();
    tool->visuals = line->transform();
    tool->Execute();
    ASSERT_EQ(tool->waypoints.size(), 2u);
    tool->Calculate();
    EXPECT_NEAR(crossed->aiLerpPoint, 0.25f, 1e-4f);
    EXPECT_NEAR(missed->aiLerpPoint, 0.25f, 1e-4f);

    line->transform()->GetChild(1)->SetParent(nullptr);
    line->transform()->GetChild(1)->SetParent(nullptr);
    tool->Calculate();
    EXPECT_EQ(crossed->aiLerpPoint, 0.5f);
}
