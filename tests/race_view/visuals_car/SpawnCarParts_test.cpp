// Spawning with every car part on, through the real race loading and spawner on the built content: each
// part once under its hub in the race's order, registered with its manager and set up for its car; the
// race pool full before the first frame; and what a broken template, pool or set-up does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/visuals_effects/CarVisualsEffects_Config.h"
#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_effects/RCC_SkidmarksManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/presentation/IMinimapManager.h"
#include "race/presentation/IRaceCameraCar_Controller.h"
#include "race/presentation/IRaceHUDCar_Controller.h"
#include "race/presentation/IRaceVisualsCar_Config.h"
#include "race/presentation/IVisualMinimapFollow.h"
#include "race/race/Race_Config.h"
#include "race/presentation/IVisualCar_Controller.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/SpawnCars.h"
#include "race_view/visuals_car/RaceVisualsCarEffects_Controller.h"
#include "race_view/visuals_car/RaceVisualsCarEffects_Manager.h"
#include "race_view/visuals_car/RaceVisualsCarModel_Controller.h"
#include "race_view/visuals_car/RaceVisualsCarModel_Manager.h"
#include "race_view/visuals_car/VisualCar_Controller.h"
#include "tests/race_view/visuals_car/RaceVisualsFixture.h"
#include "toolkit/pool/GameObjectPool_System.h"

using visuals_test::FakeAudioRig;

namespace {

// The camera's proxy of a car, carried by the car template as the real rig's is.
class FakeCameraProxy : public IRaceCameraCar_Controller {
public:
    void Set_Coordinates(engine::Vector3, engine::Vector3) override {}
    void Set_TotalLaps(int) override {}
};

// The HUD's marker over a car; the HUD itself is not in this build.
class FakeHudMarker : public IRaceHUDCar_Controller {
public:
    std::string model;
    engine::Transform* target = nullptr;
    void Initialize(const std::string& _model, const std::string&, engine::Transform* _target, bool,
                    const std::string&, bool, bool) override {
        model = _model;
        target = _target;
    }
    void OnMirror(bool) override {}
    void OnRaceStart() override {}
    void OnRaceEnd() override {}
    void Set_DistanceScore(float) override {}
    void Set_Speed(int) override {}
    void OnHealthChange(int, int) override {}
    void OnRespawn() override {}
    void Destroy() override {}
    void OnTeleportIA(engine::Vector3) override {}
    void OnOpenRaceEndCanvas() override {}
};

class FakeMinimapIcon : public IVisualMinimapFollow {};

// The minimap's icons, one per car; the minimap's own behaviour is not in this build.
class FakeMinimap : public IMinimapManager {
public:
    void Initialize(const MinimapData&) override {}
    void Step() override {}
    void Deactivate() override {}
    void Set_PlayerIndex(int) override {}
    void Set_ActualWaypointIndex(int) override {}
    void AddRotationOffset(float, float, float, float, engine::Transform*, int) override {}
    void SwapMinimapTrack(int, int) override {}
    void OnTeleportAI(engine::Transform*, int) override {}
};

class SpawnCarPartsTest : public visuals_test::RaceVisualsTest {
protected:
    static std::vector<std::string> Children(Car_Controller* hub) {
        std::vector<std::string> out;
        engine::Transform* t = hub->transform();
        for (int i = 0; i < t->childCount(); ++i) {
            const std::string& name = t->GetChild(i)->gameObject()->name();
            if (name.rfind("Race.", 0) == 0) out.push_back(name);
        }
        return out;
    }
    static int Waiting(GameObjectPool_Entity* t) {
        auto* pool = GameObjectPool_System::Return_EntityData_ByPrefab(t);
        return pool ? pool->Return_ReferencesInPoolCount() : 0;
    }
    static int Total(GameObjectPool_Entity* t) {
        auto* pool = GameObjectPool_System::Return_EntityData_ByPrefab(t);
        return pool ? pool->Return_TotalCount() : 0;
    }
};

}  // namespace

ENGINE_REGISTER(engine::Component, FakeCameraProxy)
ENGINE_REGISTER(engine::Component, FakeHudMarker)
ENGINE_REGISTER(engine::Component, FakeMinimapIcon)
ENGINE_REGISTER(engine::Component, FakeMinimap)

TEST_F(SpawnCarPartsTest, EightCarsGetEveryPartOnceUnderTheirHubInOrderRegisteredAndSetUp) {
    Race_Config::instance->carPrefab->AddComponent<FakeCameraProxy>();
    std::unique_ptr<engine::GameObject> marker = engine::GameObject::CreateDetached("Marker");
    marker->AddComponent<FakeHudMarker>();
    Race_Config::instance->carHudPrefab = marker.get();
    RaceInputFeedbackData::gameRaceHud = true;
    auto* minimap = engine::GameObject::Create("Minimap")->AddComponent<FakeMinimap>();
    for (int i = 0; i < 9; ++i)
        minimap->icons.emplace_back(
            engine::GameObject::Create("Icon " + std::to_string(i))->AddComponent<FakeMinimapIcon>());
    IMinimapManager::instance = minimap;
    GameObjectPool_Entity* effectsTemplate = CarVisualsEffects_Config::instance->visualCarEffectsPrefab.get();
    GameObjectPool_Entity* rigTemplate = audioTemplate->GetComponent<GameObjectPool_Entity>();

    // The pool is full before the race's first frame: the loading pauses right after the spawn.
    int waitingBeforeSpawn = -1, rigsBeforeSpawn = -1;
    engine::Delegate<void()> atActivation([&] {
        waitingBeforeSpawn = Waiting(effectsTemplate);
        rigsBeforeSpawn = Total(rigTemplate);
    });
    RaceManager::onActivateRaceAction.Add(atActivation);
    const RaceInitializeData setup = Setup();
    ASSERT_TRUE(Load(setup));
    RaceManager::onActivateRaceAction.Remove(atActivation);
    EXPECT_EQ(waitingBeforeSpawn, 9);
    EXPECT_EQ(rigsBeforeSpawn, 9);

    RaceManager* race = RaceManager::instance;
    auto* models = dynamic_cast<RaceVisualsCarModel_Manager*>(race->raceVisualsCarModelManager.get());
    auto* effects = dynamic_cast<RaceVisualsCarEffects_Manager*>(race->raceVisualsCarEffectsManager.get());
    ASSERT_NE(models, nullptr);
    ASSERT_NE(effects, nullptr);
    ASSERT_EQ(SpawnCars::allCars.size(), 8u);
    ASSERT_EQ(models->Return_AllVisualCars().size(), 8u);
    ASSERT_EQ(effects->Return_Effects().size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        Car_Controller* hub = SpawnCars::allCars[i].get();
        const bool player = setup.carData[i].player;
        SCOPED_TRACE(hub->gameObject()->name());
        EXPECT_EQ(Children(hub), (std::vector<std::string>{"Race.Visuals.Car", "Race.Visuals.Car.Model",
                                                           "Race.Visuals.Car.Effects", "Race.Audio.Car",
                                                           "Race.HUD.Car"}));
        ASSERT_TRUE(hub->visualCar && hub->visualCarModel && hub->visualCarEffects && hub->audioCar &&
                    hub->cameraCar && hub->hudCar);
        EXPECT_EQ(hub->hudMinimapCar.get(), minimap->icons[i].get());
        auto* hud = dynamic_cast<FakeHudMarker*>(hub->hudCar.get());
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(hud->target, hub->gameplayCar->transform());
        EXPECT_EQ(hud->model, setup.carData[i].modelName);
        EXPECT_NE(dynamic_cast<VisualCar_Controller*>(hub->visualCar.get()), nullptr);
        EXPECT_NE(dynamic_cast<RaceVisualsCarModel_Controller*>(hub->visualCarModel.get()), nullptr);
        EXPECT_NE(dynamic_cast<RaceVisualsCarEffects_Controller*>(hub->visualCarEffects.get()), nullptr);
        // Parts sit on the hub's origin, and the hub is where its race car is.
        EXPECT_EQ(hub->visualCarModel->transform()->localPosition(), engine::Vector3(0));
        EXPECT_EQ(models->Return_AllVisualCars()[i].get(), hub->visualCarModel.get());
        EXPECT_EQ(effects->Return_Effects()[i].get(), hub->visualCarEffects.get());
        // Set up for this car: the player's parts know it is the player's.
        EXPECT_EQ(hub->visualCarModel->isPlayer, player);
        EXPECT_TRUE(hub->visualCarModel->raceCar);
        EXPECT_EQ(hub->visualCarEffects->isPlayer, player);
        EXPECT_EQ(hub->cameraCar->isPlayer, player);
        auto* rig = dynamic_cast<FakeAudioRig*>(hub->audioCar.get());
        ASSERT_NE(rig, nullptr);
        EXPECT_EQ(rig->initialized, 1);
        EXPECT_EQ(rig->user, player);
    }
    // The race's skid-mark manager came with the effects bundle and sits under the race.
    ASSERT_TRUE(RCC_SkidmarksManager::instance);
    EXPECT_EQ(RCC_SkidmarksManager::instance->transform()->parent(), race->transform());

    // Teardown gives every pooled part back and leaves nothing of the cars' visuals.
    EndRace();
    EXPECT_EQ(Waiting(effectsTemplate), Total(effectsTemplate));
    EXPECT_EQ(Waiting(rigTemplate), Total(rigTemplate));
    EXPECT_FALSE(RCC_SkidmarksManager::instance);
    EXPECT_TRUE(SpawnCars::allCars.empty());
    RaceInputFeedbackData::gameRaceHud = false;
    Race_Config::instance->carHudPrefab.reset();
    IMinimapManager::instance.reset();
}

TEST_F(SpawnCarPartsTest, SwitchedOffPartsAreNeitherAttachedNorPooled) {
    struct Case {
        const char* what;
        bool visuals, model, effects, audio;
        std::vector<std::string> parts;
        int effectsPooled, rigsPooled;
    };
    const Case cases[] = {
        {"everything off", false, false, false, false, {}, 0, 9},
        {"no effects", true, true, false, false, {"Race.Visuals.Car", "Race.Visuals.Car.Model"}, 0, 9},
        // Effects hang on a model: without one a car gets none.
        {"effects without models", true, false, true, false, {"Race.Visuals.Car"}, 9, 9},
        {"car visuals off", false, true, true, true, {"Race.Audio.Car"}, 9, 9},
    };
    for (const Case& c : cases) {
        GameObjectPool_System::CleanGameObjectPool();
        engine::Engine::RunFrame();
        using F = RaceInputFeedbackData;
        F::gameRaceVisualsCar = c.visuals;
        F::gameRaceVisualsCarModel = c.model;
        F::gameRaceVisualsCarEffects = c.effects;
        F::gameRaceAudioCar = c.audio;
        ASSERT_TRUE(Load(Setup())) << c.what;
        for (auto& hub : SpawnCars::allCars) EXPECT_EQ(Children(hub.get()), c.parts) << c.what;
        EXPECT_EQ(Total(CarVisualsEffects_Config::instance->visualCarEffectsPrefab.get()), c.effectsPooled)
            << c.what;
        EXPECT_EQ(Total(audioTemplate->GetComponent<GameObjectPool_Entity>()), c.rigsPooled) << c.what;
        EndRace();
    }
}

TEST_F(SpawnCarPartsTest, ACarWithoutABundleOrARaceModelRacesWithoutItsVisualsAndSaysSo) {
    RaceInitializeData setup = Setup();
    setup.carData[4].carName = "nosuchcar";
    testing_support::LogCapture log;
    ASSERT_TRUE(Load(setup));
    Car_Controller* hub = SpawnCars::allCars[4].get();
    EXPECT_FALSE(hub->visualCarModel);
    EXPECT_FALSE(hub->visualCarEffects);
    EXPECT_TRUE(hub->audioCar);
    EXPECT_TRUE(log.Contains("nosuchcar has no model (\"nosuchcar\" in the bundle \"car - nosuchcar\")"));
    EXPECT_TRUE(SpawnCars::allCars[3]->visualCarModel);
    // The race runs with it.
    engine::Engine::RunFrames(120);
    EXPECT_TRUE(RaceManager::instance && RaceManager::instance->activated);
}

TEST_F(SpawnCarPartsTest, AVisualCarTemplateWithoutItsPartIsLeftOutAndAWrongEffectsPoolFailsTheLoad) {
    // The visual-car template lost its component: the cars go without that part, with a warning.
    engine::GameObject* visualTemplate = IRaceVisualsCar_Config::instance->visualCarPrefab.get();
    engine::DestroyImmediate(visualTemplate->GetComponent<VisualCar_Controller>());
    {
        testing_support::LogCapture log;
        ASSERT_TRUE(Load(Setup()));
        for (auto& hub : SpawnCars::allCars) EXPECT_FALSE(hub->visualCar);
        EXPECT_TRUE(log.Contains("has no visual car in its template"));
        EndRace();
    }
    // An effects pool whose template is not the race's effects lends the wrong class: no race from it.
    std::unique_ptr<engine::GameObject> wrong = engine::GameObject::CreateDetached("Race.Visuals.Car.Effects");
    CarVisualsEffects_Config::instance->visualCarEffectsPrefab = wrong->AddComponent<CarVisualsEffects_Controller>();
    testing_support::LogCapture log;
    EXPECT_FALSE(Load(Setup()));
    EXPECT_TRUE(log.Contains("RACE INITIALIZE ERROR"));
}
