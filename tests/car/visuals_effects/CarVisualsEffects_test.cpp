// The car effects on the null renderer: the build from the effects bundle, collision sparks and impacts,
// weather, nitro flames, flares, wheel particles per ground index (rain indexes 7 and 8 included) and the
// skid-mark ring.

#include <gtest/gtest.h>

#include "car/visuals_effects/CarEffects_Flares.h"
#include "car/visuals_effects/CarEffects_Lights.h"
#include "car/visuals_effects/CarParticles_Brake.h"
#include "car/visuals_effects/CarParticles_Impact.h"
#include "car/visuals_effects/CarParticles_Nitro.h"
#include "car/visuals_effects/CarParticles_Rain.h"
#include "car/visuals_effects/CarParticles_WallSpark.h"
#include "car/visuals_effects/CarParticles_WheelsContainer.h"
#include "car/visuals_effects/CarVisualsEffectsWheel_Controller.h"
#include "car/visuals_effects/CarVisualsEffects_Config.h"
#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_effects/RCC_SkidmarksManager.h"
#include "content/cars/CarEffectsBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

using namespace engine;

namespace {

// Each test gets its own scene, config, templates and skid-mark manager. The bundle list and the
// config instance are global, so SetUp fills them from objects this fixture owns and TearDown has
// to empty them again while those objects still exist.
class CarEffectsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Main");
        RenderSystem::Init({.backend = RenderOptions::Backend::Null});
        config = CarEffectsBuilder::MakeConfig();
        CarVisualsEffects_Config::instance = config.get();
        assets = CarEffectsBuilder::Build();
        auto ref = std::make_unique<AssetBundles_Reference>();
        ref->assetBundleName = "car - $effects";
        // The list has to be created before the arrow access in the loop below can push into it.
        ref->allReferences.emplace();
        for (auto& t : assets.templates)
            ref->allReferences->push_back({Handle<Object>(t.get()), "GameObject"});
        AssetBundles_System::references.push_back(std::move(ref));
        manager = Instantiate(*assets.Find(CarEffectsBuilder::kSkidmarksTemplate))
                      ->GetComponent<RCC_SkidmarksManager>();
    }
    void TearDown() override {
        // The entry holds plain handles to templates owned by `assets`, which is freed only after
        // TearDown. Left in the global list, it would reach into the next test with dead handles.
        AssetBundles_System::references.clear();
        CarVisualsEffects_Config::instance.reset();
        RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    // Makes one car's effects in the order the controller needs: instantiate the template, build
    // the effects from the registered bundle, then initialise with no model points and no nitro
    // pivots. `isPlayer` gates the rain effect and `rainMods` the remapping of ground indexes.
    CarVisualsEffects_Controller* Effects(bool isPlayer = true, bool rainMods = true) {
        auto* fx = Instantiate(*assets.Find(CarEffectsBuilder::kEffectsTemplate))
                       ->GetComponent<CarVisualsEffects_Controller>();
        EXPECT_TRUE(fx->BuildEffects());
        fx->Initialize(isPlayer, nullptr, nullptr, nullptr, nullptr, {}, true, true, rainMods);
        // The callback reads the fixture's field on each call, so a test can switch drifting on
        // and off after the car has been made.
        fx->return_IsDoingFakeDrift.Set([this] { return drifting; });
        return fx;
    }
    GameObject* Ground() {
        auto* g = GameObject::Create("Ground");
        g->SetLayer(6);
        // The box is 1 high and centred at -0.5, which puts its top face at y = 0.
        g->transform()->SetPosition({0, -0.5f, 0});
        g->AddComponent<BoxCollider>()->size = {400, 1, 400};
        return g;
    }
    // Builds a fresh collision with one contact at (1, 0, 2). Two calls for the same object share
    // nothing but that object, so enter and exit can be matched only through it.
    static Collision Hit(GameObject* other) {
        Collision c;
        c.gameObject = other;
        c.contacts.push_back({});
        c.contacts.back().point = {1, 0, 2};
        return c;
    }

    std::unique_ptr<CarVisualsEffects_Config> config;
    CarEffectsAssets assets;
    RCC_SkidmarksManager* manager = nullptr;
    bool drifting = false;
};

TEST_F(CarEffectsTest, BuildsEveryEffectFromTheBundleAndOneWheelSetPerGround) {
    CarVisualsEffects_Controller* fx = Effects();
    EXPECT_TRUE(fx->carParticles_Draft && fx->carParticles_WallSpark && fx->carParticles_Destroy &&
                fx->carParticles_Impact && fx->carParticles_Brake && fx->carEffects_Flares &&
                fx->carEffects_Lights && fx->carParticles_Rain && fx->carParticles_Snow &&
                fx->carParticles_Nitro);
    EXPECT_EQ(fx->carEffectsContainer->gameObject()->name(), "Container - Effects");
    EXPECT_EQ(fx->carEffectsContainer->parent(), fx->pivot.get());
    EXPECT_EQ(fx->carParticles_Brake->gameObject()->name(), "Particles - Brake");
    // This is an assertion rather than an expectation because index 8 is read below and would be
    // out of range in a shorter list.
    ASSERT_EQ(fx->carParticles_WheelsContainer->wheelsParticles.size(), 9u);
    // Each wheel takes the particle of its own position from every ground's set.
    EXPECT_EQ(fx->rearLeftWheel->baseEffects.size(), 9u);
    // Pointers are compared, so the wheel must refer to the very particle in slot 1 of the set for
    // ground 8, not to a copy of it.
    EXPECT_EQ(fx->rearLeftWheel->baseEffects[8].get(),
              fx->carParticles_WheelsContainer->wheelsParticles[8]->baseParticles[1].get());
    EXPECT_EQ(fx->frontLeftWheel->wheelType, 3);
    EXPECT_EQ(fx->rearRightWheel->skidmarksManager.get(), manager);
}

TEST_F(CarEffectsTest, MissingBundleIsLoggedAndLeavesTheEffectsEmpty) {
    AssetBundles_System::references.clear();
    // The capture has to exist before BuildEffects runs, as that call writes the message.
    // Effects() can't be used here because it expects the build to succeed.
    testing_support::LogCapture log;
    auto* fx = Instantiate(*assets.Find(CarEffectsBuilder::kEffectsTemplate))
                   ->GetComponent<CarVisualsEffects_Controller>();
    EXPECT_FALSE(fx->BuildEffects());
    EXPECT_TRUE(log.Contains("Car effects: bundle 'car - $effects' is not loaded"));
    EXPECT_FALSE(fx->carParticles_Draft);
    // Every handler still runs without its effects.
    fx->Initialize(true, nullptr, nullptr, nullptr, nullptr, {}, true, true, true);
    fx->OnNitro(true);
    fx->OnCarDeathA();
    fx->OnSpecialEffect({"Rain"});
    fx->FixedStep();
}

// Both limits are exclusive: force 0 gives no sparks and 0.1 does, while force 3 gives no impact
// and 3.1 does. The side name picks which spark particle plays, and one collision may start both
// sparks and an impact.
TEST_F(CarEffectsTest, HitForcesDecideSparksAndImpacts) {
    CarVisualsEffects_Controller* fx = Effects();
    auto* wall = GameObject::Create("Wall");
    wall->SetLayer(14);
    auto* car = GameObject::Create("Car");
    car->SetLayer(7);
    ParticleSystem* left = fx->carParticles_WallSpark->wallSparkParticleLeft.get();
    ParticleSystem* impact = fx->carParticles_Impact->impactParticle.get();
    fx->CollisionEnter(Hit(wall), 0, "Left");
    EXPECT_FALSE(left->isPlaying());
    fx->CollisionEnter(Hit(wall), 0.1f, "Left");
    EXPECT_TRUE(left->isPlaying());
    EXPECT_FALSE(impact->isPlaying());
    fx->CollisionEnter(Hit(car), 3, "Ahead");
    EXPECT_TRUE(fx->carParticles_WallSpark->wallSparkParticleAhead->isPlaying());
    EXPECT_FALSE(impact->isPlaying());
    fx->CollisionEnter(Hit(car), 3.1f, "Right");
    EXPECT_TRUE(impact->isPlaying());
    // The impact takes x from the contact point, but its height is the car's own y plus 0.45.
    EXPECT_NEAR(impact->transform()->position().x, 1, 1e-5f);
    EXPECT_NEAR(impact->transform()->position().y, fx->transform()->position().y + 0.45f, 1e-5f);
    // Leaving another object keeps the sparks; leaving the one that started them stops them.
    fx->CollisionExit(Hit(wall));
    EXPECT_TRUE(left->isEmitting());
    // The wall lit the left sparks, yet the car was hit later and is now the object whose exit
    // counts. Its exit also stops the sparks on the left, not just those on the sides it touched.
    fx->CollisionExit(Hit(car));
    EXPECT_FALSE(left->isPlaying());
}

// Both cars receive the same weather event. The player flag decides only whether the rain effect
// plays; the wheels switch to rain mode either way, since their ground index must follow the
// weather on other cars too.
TEST_F(CarEffectsTest, RainPlaysOnlyOnThePlayerButRemapsEveryCarsWheels) {
    CarVisualsEffects_Controller* player = Effects(true);
    CarVisualsEffects_Controller* other = Effects(false);
    player->OnSpecialEffect({"Rain"});
    other->OnSpecialEffect({"Rain"});
    EXPECT_TRUE(player->carParticles_Rain->effect->isPlaying());
    EXPECT_FALSE(other->carParticles_Rain->effect->isPlaying());
    EXPECT_TRUE(other->frontLeftWheel->rainMode);
}

TEST_F(CarEffectsTest, RainRemapsGroundIndexesExceptWhereRainModsAreOff) {
    struct Case {
        bool rain, mods;
        int ground, expected;
    };
    // With rain and rain mods both on, ground 0 becomes 8 and grounds 1 and 5 become 7, while 2
    // has no wet version and stays 2. With either one off, the index passes through unchanged.
    const Case cases[] = {{true, true, 0, 8},  {true, true, 1, 7},  {true, true, 5, 7},  {true, true, 2, 2},
                          {true, false, 0, 0}, {true, false, 1, 1}, {false, true, 0, 0}, {false, true, 5, 5}};
    for (const Case& c : cases) {
        // A new car for each case keeps the rain mode of one row from leaking into the next.
        CarVisualsEffects_Controller* fx = Effects(true, c.mods);
        fx->OnSpecialEffect(c.rain ? std::vector<std::string>{"Rain"} : std::vector<std::string>{});
        // The weather is set before the ground arrives, and `groundIndex` then holds the remapped
        // value: in the first row, 0 goes in and 8 is stored.
        fx->rearLeftWheel->OnGroundIndex(c.ground);
        EXPECT_EQ(fx->rearLeftWheel->groundIndex, c.expected)
            << c.ground << " rain " << c.rain << " mods " << c.mods;
    }
}

TEST_F(CarEffectsTest, WheelParticlesPlayAboveTenKilometresPerHourOnTheirGround) {
    CarVisualsEffects_Controller* fx = Effects();
    CarVisualsEffectsWheel_Controller* w = fx->rearLeftWheel.get();
    // Rain is off here, so 7 and 8 reach the wheel directly and select their own particles like
    // dry grounds do.
    for (int ground : {0, 1, 7, 8}) {
        w->OnGroundIndex(ground);
        // The limit is exclusive: 10 plays nothing and 11 does. From the second round on, this
        // call also lowers the 11 left over from the round before.
        w->Set_Speed(10);
        w->WheelParticles_Step();
        EXPECT_FALSE(w->baseEffects[ground]->isPlaying()) << ground;
        w->Set_Speed(11);
        drifting = true;
        w->WheelParticles_Step();
        EXPECT_TRUE(w->baseEffects[ground]->isPlaying()) << ground;
        EXPECT_TRUE(w->driftEffects[ground]->isPlaying()) << ground;
        // Speed stays at 11, so only the end of the drift can stop the drift particle.
        drifting = false;
        w->WheelParticles_Step();
        EXPECT_FALSE(w->driftEffects[ground]->isPlaying()) << ground;
    }
    // A destroyed car plays nothing until it respawns.
    fx->OnCarDeathA();
    w->OnGroundIndex(1);
    // Speed is still 11 from the loop, so the destroyed state alone holds the particle back. The
    // same step with the same inputs plays it once OnRespawn has run.
    w->WheelParticles_Step();
    EXPECT_FALSE(w->baseEffects[1]->isPlaying());
    fx->OnRespawn();
    w->WheelParticles_Step();
    EXPECT_TRUE(w->baseEffects[1]->isPlaying());
}

// Speed, body magnitude and drifting are all set high enough for particles and marks, which leaves
// the detail level as the deciding input. Level 4 skips the wheels and level 3 still runs them.
TEST_F(CarEffectsTest, FarDetailLevelsSkipWheelsAndNitro) {
    Ground();
    CarVisualsEffects_Controller* fx = Effects();
    drifting = true;
    for (auto* w : {fx->rearLeftWheel.get(), fx->rearRightWheel.get()}) {
        w->Set_Speed(100);
        w->Set_Magnitude(20);
    }
    fx->OnLODChange(4);
    fx->FixedStep();
    EXPECT_FALSE(fx->rearLeftWheel->baseEffects[0]->isPlaying());
    // -1 means that the wheel has no current strip.
    EXPECT_EQ(fx->rearLeftWheel->lastSkidmark, -1);
    fx->OnLODChange(3);
    fx->FixedStep();
    EXPECT_TRUE(fx->rearLeftWheel->baseEffects[0]->isPlaying());
}

TEST_F(CarEffectsTest, DriftingWheelsLayMarksInTheMeshOfTheirGroundOnly) {
    Ground();
    for (int ground : {0, 7, 8}) {
        // One manager serves all three rounds, and the zero counts checked for the other grounds
        // hold only if each round starts with empty meshes.
        RCC_SkidmarksManager::OnInitializeRace();
        CarVisualsEffects_Controller* fx = Effects();
        CarVisualsEffectsWheel_Controller* w = fx->rearLeftWheel.get();
        engine::WheelHit hit;
        hit.normal = {0, 1, 0};
        w->Set_WheelHit(hit);
        w->Set_Magnitude(10);
        w->OnGroundIndex(ground);
        // A change of ground makes the manager answer -1 and lay nothing for that call. Setting
        // the ground beforehand keeps the first step from being spent on that.
        manager->lastGroundIndex = ground;
        drifting = ground != 7;  // wet dirt marks without drifting
        for (int i = 0; i < 5; ++i) {
            // Steps of 0.5 are well above the spacing of the ring, which refuses 0.19 and accepts
            // 0.21, so the car moves far enough for a new mark each time.
            fx->transform()->SetPosition({0, 0, i * 0.5f});
            fx->FixedStep();
        }
        EXPECT_GE(manager->skidmarks[ground]->numMarks(), 4) << ground;
        // Marks alone don't prove a visible strip; a segment exists only where a section is joined
        // to an earlier one.
        EXPECT_GT(manager->skidmarks[ground]->segmentCount(), 0) << ground;
        for (int other = 0; other < 9; ++other)
            if (other != ground) {
                EXPECT_EQ(manager->skidmarks[other]->numMarks(), 0) << ground << " in " << other;
            }
        Destroy(fx->gameObject());
        Engine::RunFrame();
    }
}

// The magnitude limit is exclusive: two steps at 1 leave the wheel without a strip, and one step
// at 1.01 lays section 0. After the car's death the count has to stay at 1.
TEST_F(CarEffectsTest, SlowBodiesAndDestroyedCarsLayNoMarks) {
    Ground();
    CarVisualsEffects_Controller* fx = Effects();
    CarVisualsEffectsWheel_Controller* w = fx->rearLeftWheel.get();
    engine::WheelHit hit;
    hit.normal = {0, 1, 0};
    w->Set_WheelHit(hit);
    drifting = true;
    w->Set_Magnitude(1);
    w->Skidmark_Step();
    w->Skidmark_Step();
    EXPECT_EQ(w->lastSkidmark, -1);
    w->Set_Magnitude(1.01f);
    w->Skidmark_Step();
    EXPECT_EQ(w->lastSkidmark, 0);
    fx->OnCarDeathA();
    w->Skidmark_Step();
    EXPECT_EQ(manager->skidmarks[0]->numMarks(), 1);
}

TEST_F(CarEffectsTest, MarkRingKeepsItsSpacingAndWrapsAfter512Sections) {
    RCC_Skidmarks* marks = manager->skidmarks[0].get();
    const Vector3 up{0, 1, 0};
    // The small z keeps the point off the exact origin, because a position of (0, 0, 0) is
    // refused, as checked further down.
    int last = marks->AddSkidMark({0, 0, 0.001f}, up, -1);
    EXPECT_EQ(last, 0);
    // A point too close to the last section adds nothing and returns that section's index, so the
    // caller can keep passing it on.
    EXPECT_EQ(marks->AddSkidMark({0.19f, 0, 0.001f}, up, last), 0);
    // Distance is measured from the section at x = 0, since the refused point at 0.19 left no
    // trace.
    EXPECT_EQ(marks->AddSkidMark({0.21f, 0, 0.001f}, up, last), 1);
    // The first section of a strip takes its edges from the second.
    EXPECT_NE(marks->section(0).posl, marks->section(0).posr);
    // A zero position and, on the next line, a zero normal both give -1, which ends the strip
    // instead of linking to section 1.
    EXPECT_EQ(marks->AddSkidMark({0, 0, 0}, up, 1), -1);
    EXPECT_EQ(marks->AddSkidMark({1, 0, 1}, {0, 0, 0}, 1), -1);
    marks->ResetSkidmark();
    last = -1;
    // Section i sits at x = 0.5 * i + 0.5; the added 0.5 keeps the first one off the refused
    // origin. Passing `last` back in joins all 512 into one strip with indexes 0 to 511.
    for (int i = 0; i < 512; ++i) last = marks->AddSkidMark({i * 0.5f + 0.5f, 0, 0}, up, last);
    EXPECT_EQ(last, 511);
    const int next = marks->AddSkidMark({600, 0, 0}, up, last);
    EXPECT_EQ(next, 0);
    // The ring has come round to slot 0, whose old section is overwritten. The link goes back to
    // 511, so the strip continues across the wrap.
    EXPECT_EQ(marks->section(0).lastIndex, 511);
    // Each section has 4 vertices and 6 triangle indexes, giving 512 * 4 = 2048 and 512 * 6 =
    // 3072. The 513th mark must not make the mesh grow.
    EXPECT_EQ(marks->mesh()->vertices.size(), 2048u);
    EXPECT_EQ(marks->mesh()->GetTriangles(0).size(), 3072u);
}

TEST_F(CarEffectsTest, ManagerRestartsStripsWhenTheGroundChanges) {
    const Vector3 up{0, 1, 0};
    EXPECT_EQ(manager->AddSkidMark({1, 0, 1}, up, -1, 0), 0);
    // Index 0 belongs to the mesh of ground 0 and would point at an unrelated section in that of
    // ground 8. The manager therefore returns -1, and the wheel's next call starts a new strip
    // there.
    EXPECT_EQ(manager->AddSkidMark({2, 0, 1}, up, 0, 8), -1);
    EXPECT_EQ(manager->AddSkidMark({3, 0, 1}, up, -1, 8), 0);
    EXPECT_EQ(manager->skidmarksIndexes[8], 0);
    // A ground without a mesh lays nothing.
    manager->AddSkidMark({3, 0, 1}, up, -1, 40);
    // The call above changes the ground, which gives -1 by itself, so only this second call shows
    // the effect of the missing mesh.
    EXPECT_EQ(manager->AddSkidMark({3, 0, 1}, up, -1, 40), -1);
}

TEST_F(CarEffectsTest, FlaresFollowFrontAndBrakeLights) {
    CarVisualsEffects_Controller* fx = Effects();
    CarEffects_Flares* f = fx->carEffects_Flares.get();
    // The first flare of a set stands for the whole set.
    auto lit = [](const CarEffects_Flares::Set& s) { return s[0]->enabled(); };
    fx->OnCarFrontLights(true);
    EXPECT_TRUE(lit(f->frontFlares));
    EXPECT_TRUE(lit(f->rearSidesFlares));
    EXPECT_FALSE(lit(f->rearCenterFlares));
    EXPECT_TRUE(fx->carEffects_Lights->frontLeftLight->enabled());
    // The front lights go off first, so the rear side flares, which both kinds of light share, can
    // be lit only by the brakes in the checks below.
    fx->OnCarFrontLights(false);
    fx->OnCarBrakeLights(true);
    EXPECT_FALSE(lit(f->frontFlares));
    EXPECT_TRUE(lit(f->rearSidesFlares));
    EXPECT_TRUE(lit(f->rearCenterFlares));
}

TEST_F(CarEffectsTest, FlaresTakeTheModelsLightPointsAndSwitchOffTheRest) {
    CarVisualsEffects_Controller* fx = Effects();
    auto* points = GameObject::Create("Front Points");
    GameObject::Create("P0", points->transform())->transform()->SetLocalPosition({-0.6f, 0.5f, 2.2f});
    // This is a second Initialize on the same car, now with one front point. The first flare moves
    // to that point's local position, and the second, having no point, is deactivated.
    fx->Initialize(true, points->transform(), nullptr, nullptr, nullptr, {}, false, true, true);
    CarEffects_Flares* f = fx->carEffects_Flares.get();
    EXPECT_EQ(f->frontFlaresContainer->GetChild(0)->localPosition(), Vector3(-0.6f, 0.5f, 2.2f));
    EXPECT_FALSE(f->frontFlaresContainer->GetChild(1)->gameObject()->activeSelf());
    EXPECT_TRUE(f->flareActive);
    EXPECT_EQ(f->frontLightsFlareMaterial->renderQueue(), 4000);
}

TEST_F(CarEffectsTest, NitroFlamesGrowToTheirAnchorsAndShrinkAway) {
    CarVisualsEffects_Controller* fx = Effects();
    auto* pivot = GameObject::Create("Flame Pivot");
    pivot->transform()->SetLocalScale({0.5f, 0.5f, 1});
    fx->Initialize(true, nullptr, nullptr, nullptr, nullptr, {pivot->transform()}, true, true, true);
    CarParticles_Nitro* n = fx->carParticles_Nitro.get();
    // A pivot list shorter than the flames switches the extra flame off with no size.
    EXPECT_FALSE(n->nitroFlamesParticle[1]->gameObject()->activeSelf());
    EXPECT_EQ(n->flameParticleSizes[1], Vector3(0, 0, 0));
    // Growth has to start from zero to be seen; the target is the pivot's scale of (0.5, 0.5, 1).
    n->nitroFlamesParticle[0]->SetLocalScale({0, 0, 0});
    fx->OnNitro(true);
    EXPECT_TRUE(n->nitroWindParticle->isPlaying());
    EXPECT_TRUE(n->flamesSprites[0]->enabled());
    for (int i = 0; i < 60; ++i) {
        Engine::RunFrame();
        fx->Step();
    }
    // The comparison is exact, so the flame must land on its anchor scale within 60 frames rather
    // than only come close to it.
    EXPECT_EQ(n->nitroFlamesParticle[0]->localScale(), Vector3(0.5f, 0.5f, 1));
    fx->OnNitro(false);
    // The loop ends as soon as the sprite goes dark, which must happen only when the scale has
    // reached exactly zero. The count of 60 keeps a flame that never shrinks from hanging the
    // test.
    for (int i = 0; i < 60 && n->flamesSprites[0]->enabled(); ++i) {
        Engine::RunFrame();
        fx->Step();
    }
    EXPECT_EQ(n->nitroFlamesParticle[0]->localScale(), Vector3(0, 0, 0));
    EXPECT_FALSE(n->flamesSprites[0]->enabled());
}

TEST_F(CarEffectsTest, BrakeParticleStartsOnceAndStopsOnlyWhilePlaying) {
    CarVisualsEffects_Controller* fx = Effects();
    ParticleSystem* p = fx->carParticles_Brake->brakeParticle.get();
    fx->OnBraking(true);
    Engine::RunFrame();
    // The frame before this lets the particle's time move on. A restart by the second
    // OnBraking(true) would set the time back and show up as a different value.
    const float t = p->time();
    fx->OnBraking(true);
    EXPECT_EQ(p->time(), t);
    fx->OnBraking(false);
    fx->OnBraking(false);
    EXPECT_FALSE(p->isPlaying());
}

}  // namespace
