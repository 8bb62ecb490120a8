/*
 * Builds and dismantles the whole environment a headless car-visuals race needs. SetUp starts the
 * engine, null renderer, boot scene and object pool before it loads content and points the audio
 * config at a fake rig, and TearDown ends a race still running before it undoes these. Between the
 * two, a test passes the result of Setup to Load, which drives the asynchronous race start to its
 * end. The feedback switches and config instance are static, so values left set would carry into
 * the next test.
 */
#include "tests/race_view/visuals_car/RaceVisualsFixture.h"

#include <variant>

#include "apps/race_runner/RaceSetupBuilder.h"
#include "content/cars/CarListSource.h"
#include "content/worlds/WorldSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/RaceManager.h"
#include "toolkit/pool/GameObjectPool_System.h"

ENGINE_REGISTER_AS(engine::Component, visuals_test::FakeAudioRig, "FakeAudioRig")

namespace visuals_test {

using F = RaceInputFeedbackData;

void FakeAudioRig::Deactivate() {
    GameObjectPool_System::SendBackToGameObjectPool(this);
}

void RaceVisualsTest::SetUp() {
    EngineTest::SetUp();
    engine::RenderSystem::Init({.backend = engine::RenderOptions::Backend::Null});
    engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Boot"));
    GameObjectPool_System::Initialize();
    content = std::make_unique<RaceRunnerContent>(std::string(GAME_CONTENT_OUT) + "/Android");
    visuals = std::make_unique<RaceVisualsContent>();
    audioTemplate = engine::GameObject::CreateDetached("Race.Audio.Car");
    audioTemplate->AddComponent<FakeAudioRig>();
    audioConfig = std::make_unique<IRaceAudioCar_Config>();
    // The config gets a plain pointer, so audioTemplate has to live as long as races can spawn
    // from it.
    audioConfig->audioCarPrefab = audioTemplate.get();
    IRaceAudioCar_Config::instance = audioConfig.get();
    F::inputAutoAi = true;
    F::timeScale = 1;
    Switches(true);
}

void RaceVisualsTest::TearDown() {
    EndRace();
    Switches(false);
    F::inputAutoAi = false;
    GameObjectPool_System::CleanGameObjectPool();
    engine::Engine::RunFrame();
    // Cleared here because the config it points at belongs to the fixture and is destroyed with
    // it.
    IRaceAudioCar_Config::instance.reset();
    visuals.reset();
    content.reset();
    engine::RenderSystem::Shutdown();
    EngineTest::TearDown();
}

void RaceVisualsTest::Switches(bool on) {
    F::gameRaceVisualsCar = F::gameRaceVisualsCarModel = F::gameRaceVisualsCarEffects = F::gameRaceAudioCar = on;
}

RaceInitializeData RaceVisualsTest::Setup(const std::string& world, uint32_t seed) {
    RaceRunnerOptions o;
    o.seed = seed;
    o.world = world;
    auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/" + world + ".json");
    RaceInitializeData d = std::get<RaceInitializeData>(RaceSetupBuilder::Build(o, std::get<WorldSource>(source)));
    std::string error;
    auto list = CarListSource::Load(CarListSource::DefaultPath(std::string(GAME_CONTENT_DIR) + "/.."), error);
    // Names wrap round when there are more cars than names: with five names, car 5 gets name 0
    // again. If the list does not load, the builder's names stay.
    for (size_t i = 0; list && i < d.carData.size(); ++i) d.carData[i].carName = (*list)[i % list->size()].name;
    return d;
}

bool RaceVisualsTest::Load(const RaceInitializeData& setup) {
    auto task = RaceManager::PlayRaceAsync(setup, false, false);
    engine::Engine::RunUntilComplete(task, 5000);
    // Result is read last, once the task is known to have completed without a fault.
    return task.IsCompleted() && !task.IsFaulted() && task.Result();
}

void RaceVisualsTest::EndRace() {
    // TearDown calls this even after a test has ended its own race, so having no race is a normal
    // case.
    if (!RaceManager::instance) return;
    RaceManager::instance->ResumeGame();
    engine::Time::SetTimeScale(1);
    RaceManager::instance->Deactivate(true);
    engine::Engine::RunFrame();
}

}  // namespace visuals_test
