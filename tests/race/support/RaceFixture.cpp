/*
 * Builds a race piece by piece without the race manager's loading, so that tests can reach the
 * rules, cars and drivers directly. SetUp publishes the configurations and the car template,
 * LoadWorld fills a scene from a cached world, and StartRace creates the rules, then the cars,
 * then the drivers, as each step binds to objects from the one before. From then on a component in
 * the scene calls RaceFrame, so running engine frames is what advances the race. ClearRace removes
 * one race but keeps the scene and that component, which lets StartRace be called again.
 * Configurations and input settings are static, so TearDown puts them back.
 */
#include "tests/race/support/RaceFixture.h"

#include <cstdlib>
#include <map>

#include "content/worlds/WorldSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/inputs/InputController_AI.h"
#include "race/inputs/InputController_Player_CurveZone.h"
#include "tests/race/gameplay/RaceCarFixture.h"

namespace {

struct World {
    engine::Json gameplayScene;
    std::unique_ptr<engine::NavMeshData> navMesh;
};

// Worlds are generated and their meshes built once per run: every race test reads the same ones.
World& Generated(const std::string& name) {
    // Entries of a std::map keep their address when others are added, so the returned reference,
    // and the mesh pointer LoadWorld takes from it, stay valid until the program ends.
    static std::map<std::string, World> worlds;
    auto it = worlds.find(name);
    if (it != worlds.end()) return it->second;
    auto source = WorldGenerator::LoadSource(std::string(std::getenv("GAME_SOURCE_DIR")) +
                                             "/content/worlds/" + name + ".json");
    auto scenes = std::get<WorldScenes>(WorldGenerator::Generate(std::get<WorldSource>(source)));
    World w{scenes.scenes.at("gameplay_" + name), engine::NavMeshData::FromJson(scenes.navMeshSource)};
    return worlds.emplace(name, std::move(w)).first->second;
}

// Calls the race's frame step from the engine's frame loop, where the race manager runs it.
class RaceStepper : public engine::Component {
public:
    // May be empty, in which case the frame does nothing.
    std::function<void()> step;
    void Update() override {
        if (step) step();
    }
};

// A straight line between two keys, with the same slope on both sides of each key so the curve
// does not bend. Line(0, 0.3, 1.2, 1) has the slope 0.7 / 1.2, about 0.58. The two times must
// differ, since their difference is the divisor.
engine::AnimationCurve Line(float t0, float v0, float t1, float v1) {
    const float slope = (v1 - v0) / (t1 - t0);
    return engine::AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

}  // namespace

void RaceFixture::TuneConfigs(RaceGameplay_Config& g, RaceInputs_Config& in) {
    // Masks hold one bit per layer: this is layer 6, and the obstacles are layers 7 and 14.
    g.groundLayerMask = 1 << 6;
    g.obstacleLayers = (1 << 7) | (1 << 14);
    // Ends at the configured countdown time, so the speed-up reaches 1 exactly when the countdown
    // does.
    g.startSlowdownCurve = Line(0, 0.3f, g.initialCountdownTime, 1);
    g.timeScaleCurve = Line(0, 0.3f, 1.2f, 1);
    g.gameplaySlowdownCurve = Line(0, 0.2f, 0.8f, 1);
    // The three ray lists are read by the same index and must stay equally long. The ray at -25
    // degrees is 12 long with strength 0.6, and its mirror at 25 has -0.6, so each side pair has
    // opposite signs.
    in.anglesOfRaycasts = {0, -25, 25, -50, 50};
    in.lengthOfRaycasts = {18, 12, 12, 6, 6};
    in.strengthOfRaycasts = {0.5f, 0.6f, -0.6f, 0.8f, -0.8f};
    in.lerpProgressNoise = {Line(0, 0, 1, 0), Line(0, -0.1f, 1, -0.1f), Line(0, 0.1f, 1, 0.1f)};
}

void RaceFixture::SetUp() {
    EngineTest::SetUp();
    gameplayConfig = std::make_unique<RaceGameplay_Config>();
    inputsConfig = std::make_unique<RaceInputs_Config>();
    TuneConfigs(*gameplayConfig, *inputsConfig);
    // The fixture keeps ownership; the static instances only point at its objects and are reset in
    // TearDown.
    RaceGameplay_Config::instance = gameplayConfig.get();
    RaceInputs_Config::instance = inputsConfig.get();
    carTemplate = RaceCarFixture::BuildRaceCarTemplate();
    // Changes the global layer collision matrix, which TearDown resets.
    RaceCarFixture::SeparateRaceLayers();
    RaceInputFeedbackData::automaticBrake = true;
    RaceInputFeedbackData::gameplayInputMode = 0;
}

void RaceFixture::TearDown() {
    // Inputs and rules are released while the engine still holds the cars they are bound to.
    inputs.reset();
    manager.reset();
    EngineTest::TearDown();
    engine::NavMesh::RemoveAllNavMeshData();
    engine::Physics::ResetLayerCollisionMatrix();
    RaceGameplay_SceneReferences::instance = nullptr;
    RaceGameplay_Config::instance.reset();
    RaceInputs_Config::instance.reset();
    carTemplate.reset();
    RaceInputFeedbackData::automaticBrake = true;
    RaceInputFeedbackData::gameplayInputMode = 0;
    CarSection_Respawn::deathRespawnActive = true;
}

void RaceFixture::LoadWorld(const std::string& name) {
    World& w = Generated(name);
    ASSERT_NE(w.navMesh, nullptr);
    scene = engine::SceneManager::CreateScene("gameplay_" + name);
    engine::SceneManager::SetActiveScene(scene);
    ASSERT_TRUE(engine::SceneFile::Populate(*scene, w.gameplayScene));
    refs = RaceGameplay_SceneReferences::instance;
    ASSERT_NE(refs, nullptr);
    // Borrowed from the cache, so the scene must not free it.
    refs->navMeshData = w.navMesh.get();
    // Set only after every check has passed, because StartRace takes a matching name to mean that
    // the world is loaded.
    world = name;
}

void RaceFixture::StartRace(const RaceSetup& setup) {
    if (!refs || world != setup.world) LoadWorld(setup.world);
    manager = RaceGameplay_Manager::Create(setup.mode);
    ASSERT_NE(manager, nullptr) << setup.mode;
    manager->onSetTimeScaleAction.Add(&engine::Time::SetTimeScale);
    manager->Initialize(setup.mode, 0, setup.world, setup.tracks, false, setup.pointsToGetStars,
                        setup.inverse);

    GameplayTrack_Controller* first = refs->Return_TrackInfo(0);
    ASSERT_NE(first, nullptr);
    engine::Transform* grid = first->spawnPointContainer->transform();
    // Each car takes the grid child with its own index, so there must be at least as many points
    // as cars.
    ASSERT_GE(grid->childCount(), setup.cars);
    refs->allGameplayCars.clear();
    for (int i = 0; i < setup.cars; ++i) {
        engine::Transform* slot = grid->GetChild(i);
        engine::GameObject* g = engine::Instantiate(*carTemplate);
        g->transform()->SetPositionAndRotation(slot->position() + engine::Vector3(0, 0.5f, 0),
                                               slot->rotation());
        auto* car = g->GetComponent<RaceGameplayCar_Controller>();
        RaceInitializeData_Car data = RaceCarFixture::CarData(i == 0, i % 2 == 0);
        data.carName = i == 0 ? "player" : "rival " + std::to_string(i);
        refs->allGameplayCars.push_back(car);
        if (i == 0) refs->playerGameplayCar = car;
        // Sections and wiring come before the listeners, and Initialize comes last, so anything it
        // raises finds them attached.
        car->CreateSections(&data.passiveSkill, &data.activeSkillA, &data.activeSkillB);
        RaceCarFixture::Wire(*car);
        car->onReachFinishLineAction.Add(manager.get(), &RaceGameplay_Manager::OnCarReachEnd);
        car->carSectionHealth.onCarDeathActionB.Add(manager.get(), &RaceGameplay_Manager::OnCarDeath);
        car->carSectionHealth.onCarDeathActionD.Add(manager.get(), &RaceGameplay_Manager::OnCarCrashAction);
        car->onReachFinishTriggerAction.Add(manager.get(),
                                            i == 0 ? &RaceGameplay_Manager::Set_FinishZoneCamera_Player
                                                   : &RaceGameplay_Manager::Set_FinishZoneCamera_AI);
        manager->onRaceStartAction.Add(car, &RaceGameplayCar_Controller::OnRaceStart);
        car->Initialize(false, data, i, i + 1, static_cast<int>(setup.tracks.size()), 1);
    }

    // What the spawner does for the rules: racing list, order slots, one result controller per car.
    RaceGameplay_RuntimeData& rt = Runtime();
    rt.racingCars = refs->allGameplayCars;
    manager->Set_Order(std::vector<uint8_t>(setup.cars, 0));
    CarResultManager& results = manager->Return_CarResultManager();
    // Creates the result controllers that the loop below indexes, one per car.
    results.Set_CarResults(setup.cars);
    for (int i = 0; i < setup.cars; ++i) {
        CarResultController& c = *results.Return_CarResults()[i];
        c.Initialize_Main(Cars()[i], Cars()[i]->Return_Car(), "red", 0, 0, 1, "testcar", "");
        // Every result refers to the player and to the last car on the grid; in a race of one they
        // are the same car.
        c.Initialize_References(Player(), Cars().back());
    }
    results.Bind_ResultRecord(*rt.raceResultData);

    inputs = std::make_unique<RaceInputs_Manager>();
    for (int i = 0; i < setup.cars; ++i) {
        std::unique_ptr<InputController_AI> driver;
        if (i == 0 && setup.playerControl) {
            auto player = std::make_unique<InputController_Player_CurveZone>();
            player->Set_MirrorActive(RaceInputFeedbackData::ppActive);
            player->onAccelerometerAngleAction.Add(inputs.get(),
                                                   &RaceInputs_Manager::OnAccelerometerAngleAction);
            // Moved only once it is set up, while the pointer still has the player type that
            // offers these members.
            driver = std::move(player);
        } else {
            driver = std::make_unique<InputController_AI>();
        }
        driver->Set_PlayerGameplayCar(Player());
        driver->Initialize(Cars()[i], setup.mode, false, setup.tracks);
        // The slot index is the car index: controller i drives car i.
        inputs->inputControllers.push_back(std::move(driver));
    }
    inputs->Initialize(setup.cars, 0, false);
    manager->StartCarEngines();
    manager->Activate();

    // Created once and kept between races; a second one would step the race twice per frame.
    if (!stepper) {
        engine::GameObject* g = engine::GameObject::Create("Race Stepper", scene);
        g->AddComponent<RaceStepper>()->step = [this] { RaceFrame(); };
        stepper = g;
    }
}

void RaceFixture::RaceFrame() {
    // After ClearRace the component keeps calling while there is no manager.
    if (!manager || manager->Return_A()) return;
    inputs->Step(Runtime().playerReachedEnd);
    manager->Step();
}

void RaceFixture::EndRace() {
    if (manager) manager->Deactivate();
    if (inputs) inputs->Deactivate();
}

void RaceFixture::ClearRace() {
    // Deactivates both managers while their cars still exist, and does nothing when no race was
    // started.
    EndRace();
    inputs.reset();
    manager.reset();
    if (refs) {
        for (RaceGameplayCar_Controller* car : refs->allGameplayCars) engine::Destroy(car->gameObject());
        refs->allGameplayCars.clear();
        refs->playerGameplayCar = nullptr;
    }
    engine::Engine::RunFrame();
    // The rules drive the global time scale through the listener added in StartRace, so a race
    // ended in slow motion would otherwise slow the next one.
    engine::Time::SetTimeScale(1);
}

void RaceFixture::RunSeconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame: 0.33 seconds is 19.8 frames and runs 20, where plain
    // truncation would run 19.
    engine::Engine::RunFrames(static_cast<int>(seconds * 60 + 0.5f));
}

bool RaceFixture::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    // The limit counts simulated frames at 60 a second, not real time, so a slow machine does not
    // shorten the wait.
    return engine::Engine::RunUntil(done, static_cast<int>(maxSeconds * 60 + 0.5f));
}
