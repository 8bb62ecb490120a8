// The race's car-visual managers: the bundles they ask for and give up (with their pools), their steps over
// the race's cars, and the skid marks cleared at the start of a race.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "car/visuals_effects/RCC_SkidmarksManager.h"
#include "content/cars/CarEffectsBuilder.h"
#include "content/cars/CarModelBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceManager.h"
#include "race_view/visuals_car/RaceVisualsCarEffects_Controller.h"
#include "race_view/visuals_car/RaceVisualsCarEffects_Manager.h"
#include "race_view/visuals_car/RaceVisualsCarModel_Controller.h"
#include "race_view/visuals_car/RaceVisualsCarModel_Manager.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace {

// The smallest pooled thing: a pool made of it is named after its template, as car-model pools are.
class PooledThing : public GameObjectPool_Entity {};

using F = RaceInputFeedbackData;
using Bundles = RaceManager_Section::BundleList;

// Drives the car model and car effects managers directly, without loading a race or a bundle file.
// The fixture fakes the surroundings through shared static state: it turns the feedback switches
// on, writes loaded-bundle records into the asset bundle system and makes small named pools. The
// tests then compare the bundle lists the managers return, the pools that survive, the cars that
// get stepped and the skid marks left. As that state is static, TearDown has to undo it before the
// next test.
class CarVisualManagersTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Race"));
        engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
        GameObjectPool_System::Initialize();
        F::gameRaceVisualsCar = F::gameRaceVisualsCarModel = F::gameRaceVisualsCarEffects = true;
    }
    void TearDown() override {
        // SetUp turns the switches on again for each test, so a test may leave them in any
        // position.
        F::gameRaceVisualsCar = F::gameRaceVisualsCarModel = F::gameRaceVisualsCarEffects = false;
        AssetBundles_System::references.clear();
        GameObjectPool_System::CleanGameObjectPool();
        engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    static void Register(const std::string& name, std::vector<engine::Object*> objects = {},
                         const char* className = "GameObject") {
        // The record goes straight into the list of loaded bundles, with its reference list filled
        // in, even if empty, so the managers see the bundle as already loaded.
        auto ref = std::make_unique<AssetBundles_Reference>();
        ref->assetBundleName = name;
        ref->allReferences.emplace();
        for (engine::Object* o : objects) ref->allReferences->push_back({engine::Handle<engine::Object>(o), className});
        AssetBundles_System::references.push_back(std::move(ref));
    }
    // A pool of one thing under the persistent pool container, named `name`.
    GameObjectPool_EntityData* Pool(const std::string& name) {
        // The template is detached from any scene and owned by the fixture; its name becomes the
        // pool's name, which the unload test compares with car names.
        templates.push_back(engine::GameObject::CreateDetached(name));
        auto* entity = templates.back()->AddComponent<PooledThing>();
        return GameObjectPool_System::Return_EntityData_ByCreation(entity, 1);
    }
    RaceVisualsCarModel_Controller* Model() {
        models.push_back(CarModelBuilder::Build("testcar", CarShape{}));
        // The test gets a live copy, while the built assets stay in the fixture's list until the
        // test is over.
        return engine::Instantiate(*models.back().root)->GetComponent<RaceVisualsCarModel_Controller>();
    }
    static std::vector<std::string> Names(const Bundles& list) {
        std::vector<std::string> out;
        for (auto& [name, full] : list) {
            // The flag beside each name must be set on every entry, so it is checked here and the
            // callers compare names only.
            EXPECT_TRUE(full) << name;
            out.push_back(name);
        }
        return out;
    }

    // Both lists are freed with the fixture object, after TearDown has run, so the templates
    // outlive the pools that TearDown cleans.
    std::vector<std::unique_ptr<engine::GameObject>> templates;
    std::vector<CarModelAssets> models;
};

}  // namespace

ENGINE_REGISTER(engine::Component, PooledThing)

TEST_F(CarVisualManagersTest, ModelBundlesNameEachCarOnceExactlyAndTheSharedBundleLast) {
    struct Case {
        const char* what;
        std::vector<std::string> cars;
        bool modelsOn;
        std::vector<std::string> expected;
    };
    // Names keep the order of their first appearance: the eight cars of the first row reduce to
    // gomi, rana, ZX, bolt and kite, and the shared bundle follows. The comparison is by exact
    // case here, unlike the unload list's.
    const Case cases[] = {
        {"eight cars, two twice", {"gomi", "rana", "gomi", "ZX", "rana", "bolt", "ZX", "kite"}, true,
         {"car - gomi", "car - rana", "car - ZX", "car - bolt", "car - kite", "car - $general"}},
        {"case differs: two entries", {"gomi", "Gomi"}, true, {"car - gomi", "car - Gomi", "car - $general"}},
        {"no cars still need the shared bundle", {}, true, {"car - $general"}},
        {"models off", {"gomi", "rana"}, false, {}},
    };
    for (const Case& c : cases) {
        F::gameRaceVisualsCarModel = c.modelsOn;
        EXPECT_EQ(Names(RaceVisualsCarModel_Manager().Return_AssetBundles(c.cars)), c.expected) << c.what;
    }
}

TEST_F(CarVisualManagersTest, ModelUnloadKeepsComingCarsAndSharedBundlesAndDropsTheOthersPools) {
    for (const char* name : {"car - gomi", "audio - race", "car - $general", "car - OLDCAR", "car - data",
                             "car - $effects", "car - rana", "visual_city", "car - kite"})
        Register(name);
    // The pool "oldcar" differs in case from the bundle "car - OLDCAR" and is still expected to go
    // with it.
    for (const char* pool : {"oldcar", "kite", "gomi", "Race.Visuals.Car.Effects"}) Pool(pool);
    struct Case {
        const char* what;
        std::vector<std::string> coming;
        bool modelsOn;
        std::vector<std::string> unload;
        std::vector<std::string> poolsLeft;
    };
    const Case cases[] = {
        // Coming cars match the loaded bundles in any letter case; the shared three never go.
        {"next race has gomi and RANA", {"GOMI", "RANA", "gomi"}, true, {"car - OLDCAR", "car - kite"},
         {"gomi", "Race.Visuals.Car.Effects"}},
        // The list does not depend on the switches.
        {"models off, nothing coming", {}, false, {"car - gomi", "car - OLDCAR", "car - rana", "car - kite"},
         {"Race.Visuals.Car.Effects"}},
    };
    // The rows share one state. Asking for the unload list drops pools as a side effect but leaves
    // the bundle records, so the second row lists "car - OLDCAR" and "car - kite" again, while of
    // the pools only gomi and the effects one are left to begin with.
    for (const Case& c : cases) {
        F::gameRaceVisualsCarModel = c.modelsOn;
        EXPECT_EQ(RaceVisualsCarModel_Manager().Return_AssetBundles_Unload(c.coming), c.unload) << c.what;
        std::vector<std::string> left;
        for (auto& p : GameObjectPool_System::gameObjectPoolReferences) left.push_back(p->container->name());
        // The pools are compared in the order they were made, so the survivors must also keep
        // their order.
        EXPECT_EQ(left, c.poolsLeft) << c.what;
    }
}

TEST_F(CarVisualManagersTest, EffectsBundleAndItsPoolFollowTheEffectsSwitch) {
    struct Case {
        bool effectsOn;
        std::vector<std::string> load, unload;
        size_t poolsLeft;
    };
    for (const Case& c : {Case{false, {}, {}, 1}, Case{true, {"car - $effects"}, {"car - $effects"}, 0}}) {
        // Each round starts from exactly one pool, so the count at the end shows whether the
        // unload call dropped it: 1 with the switch off, 0 with it on.
        GameObjectPool_System::CleanGameObjectPool();
        Pool(RaceVisualsCarEffects_Manager::EFFECTS_POOL_NAME);
        F::gameRaceVisualsCarEffects = c.effectsOn;
        RaceVisualsCarEffects_Manager manager;
        EXPECT_EQ(Names(manager.Return_AssetBundles()), c.load);
        EXPECT_EQ(manager.Return_AssetBundles_Unload(), c.unload);
        EXPECT_EQ(GameObjectPool_System::gameObjectPoolReferences.size(), c.poolsLeft);
    }
}

TEST_F(CarVisualManagersTest, StepsSkipCarsBeingDestroyedAndStopWhenThePlayerHasFinished) {
    RaceVisualsCarModel_Manager manager;
    EXPECT_EQ(manager.Return_PlayerVisualCar(), nullptr);
    std::vector<CarVisualsModel_Controller*> cars;
    for (int i = 0; i < 3; ++i) {
        cars.push_back(Model());
        manager.Add_AllVisualCars(cars.back());
    }
    // The car added first is the one expected back as the player's.
    EXPECT_EQ(manager.Return_PlayerVisualCar(), cars[0]);
    // The model lays its pivot pose out every step; a car that is stepped raises it once.
    std::vector<int> poses(3, 0);
    // The counters are captured by reference and the index by value, so each car raises its own
    // counter. They are never reset, and the expected values below are running totals.
    for (int i = 0; i < 3; ++i)
        cars[i]->stepPivotCoordinatesAction.Add(
            engine::Delegate<void(engine::Vector3, engine::Vector3)>([&poses, i](engine::Vector3, engine::Vector3) { ++poses[i]; }));
    engine::Destroy(cars[1]->gameObject());  // removed this frame: gone from the step at once
    struct Case {
        bool cancel;
        std::vector<int> poses;
    };
    // The cancelled step in the middle leaves the counts at 1, 0, 1, and the next ordinary step
    // takes them to 2, 0, 2, so a cancel holds for its own call only.
    for (const Case& c : {Case{false, {1, 0, 1}}, Case{true, {1, 0, 1}}, Case{false, {2, 0, 2}}}) {
        manager.Step(c.cancel);
        EXPECT_EQ(poses, c.poses);
    }
    // The frame lets the engine finish the destruction. The manager's list must then still step
    // the two other cars, once each, from 2 to 3.
    engine::Engine::RunFrame();
    manager.Step(false);
    EXPECT_EQ(poses, (std::vector<int>{3, 0, 3}));
    manager.Clear_AllVisualCars();
    EXPECT_TRUE(manager.Return_AllVisualCars().empty());
    EXPECT_EQ(manager.Return_PlayerVisualCar(), nullptr);
}

TEST_F(CarVisualManagersTest, RaceStartPlacesTheBundlesSkidmarkManagerOnceAndClearsEveryMark) {
    CarEffectsAssets effects = CarEffectsBuilder::Build();
    std::vector<engine::Object*> objects;
    // The bundle record is given plain pointers; the templates remain owned by the effects object,
    // which lives to the end of the test.
    for (auto& t : effects.templates) objects.push_back(t.get());
    Register("car - $effects", objects);
    engine::GameObject* race = engine::GameObject::Create("Race");
    race->AddComponent<RaceManager>();
    // The manager parents the skid marks to the race's object, so the instance is set before
    // Initialize is called.
    RaceManager::instance = race->GetComponent<RaceManager>();
    RaceVisualsCarEffects_Manager manager;
    manager.Initialize();
    RCC_SkidmarksManager* marks = RCC_SkidmarksManager::instance.get();
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks->transform()->parent(), race->transform());
    // Entry 0 is the ground that the marks below are laid on, as the last argument of AddSkidMark
    // is 0.
    RCC_Skidmarks* ground = marks->skidmarks[0].get();
    marks->InitializeSkidMarks(0.3f);
    int last = -1;
    for (int i = 0; i < 4; ++i)
        last = marks->AddSkidMark({0, 0, static_cast<float>(i)}, {0, 1, 0}, last, 0);
    // Without marks at this point, the zero expected after the second start would prove nothing.
    ASSERT_GT(ground->numMarks(), 0);
    manager.Initialize();  // a second race start, or the player's teleport
    EXPECT_EQ(RCC_SkidmarksManager::instance.get(), marks);
    EXPECT_EQ(ground->numMarks(), 0);
    // A single child shows that the second start reused the skid mark manager and did not place
    // another beside it.
    EXPECT_EQ(race->transform()->childCount(), 1);

    // Without the bundle's template the race goes on without marks, and says so.
    engine::Destroy(race);
    // The frame completes the destruction of the race together with its child, the skid mark
    // manager, so the null check at the end cannot meet the old one.
    engine::Engine::RunFrame();
    AssetBundles_System::references.clear();
    testing_support::LogCapture log;
    RaceManager::instance = engine::GameObject::Create("Race")->AddComponent<RaceManager>();
    manager.Initialize();
    EXPECT_EQ(RCC_SkidmarksManager::instance.get(), nullptr);
    EXPECT_TRUE(log.Contains("lays no skid marks"));
}
