#pragma once
// Headless races on the built default content with the world visuals on, for the scenery's tests: the
// race set-up of a world, its load, its end, and the race actions and components live in the loaded scenes.
// A picture test draws through the OpenGL back end off screen and gives the cars their models.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "apps/race_runner/RaceRunnerContent.h"
#include "apps/race_runner/RaceSetupBuilder.h"
#include "content/cars/CarListSource.h"
#include "content/race_visuals/RaceVisualsContent.h"
#include "content/world_visuals_config/WorldVisualsContent.h"
#include "content/worlds/WorldSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/presentation/RaceAction.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/SpawnCars.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/TestSupport.h"
#include "toolkit/lighting/BakedLight_System.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace scenery_race {

using F = RaceInputFeedbackData;

class SceneryRaceTest : public testing_support::EngineTest {
protected:
    explicit SceneryRaceTest(bool pictures = false) : pictures_(pictures) {}

    void SetUp() override {
        EngineTest::SetUp();
        started = pictures_ ? testing_support::OpenOffscreenRenderer(kW, kH)
                            : engine::RenderSystem::Init(
                                  {.backend = engine::RenderOptions::Backend::Null, .width = kW, .height = kH});
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Boot"));
        GameObjectPool_System::Initialize();
        content = std::make_unique<RaceRunnerContent>(std::string(GAME_CONTENT_OUT) + "/Android");
        visuals = std::make_unique<WorldVisualsContent>();
        if (pictures_) cars = std::make_unique<RaceVisualsContent>();
        BakedLight_System::onSetEnviroment.Add(&RaceVisualsWorld_Manager::OnSetLightEnviroment);
        F::inputAutoAi = true;
        F::timeScale = 1;
        F::gameRaceVisualsWorld = true;
        F::gameRaceVisualsCar = F::gameRaceVisualsCarModel = pictures_;
    }
    void TearDown() override {
        EndRace();
        F::gameRaceVisualsWorld = F::inputAutoAi = false;
        F::gameRaceVisualsCar = F::gameRaceVisualsCarModel = false;
        GameObjectPool_System::CleanGameObjectPool();
        engine::Engine::RunFrame();
        BakedLight_System::Reset();
        cars.reset();
        visuals.reset();
        content.reset();
        engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    // The runner's set-up of the world's first track, driven forward; with pictures, its cars those of the
    // default list, so that each has its model.
    RaceInitializeData Setup(const std::string& world, const std::string& climate) const {
        RaceRunnerOptions o;
        o.seed = 7;
        o.world = world;
        o.tracks = {0};
        o.inverse = {false};
        o.climate = climate;
        auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/" + world + ".json");
        RaceInitializeData d = std::get<RaceInitializeData>(RaceSetupBuilder::Build(o, std::get<WorldSource>(source)));
        if (pictures_) {
            std::string error;
            auto list = CarListSource::Load(CarListSource::DefaultPath(std::string(GAME_CONTENT_DIR) + "/.."), error);
            for (size_t i = 0; list && i < d.carData.size(); ++i) d.carData[i].carName = (*list)[i % list->size()].name;
        }
        return d;
    }
    static bool Load(const RaceInitializeData& setup) {
        auto task = RaceManager::PlayRaceAsync(setup, false, false);
        engine::Engine::RunUntilComplete(task, 5000);
        return task.IsCompleted() && !task.IsFaulted() && task.Result();
    }
    static void EndRace() {
        if (!RaceManager::instance) return;
        RaceManager::instance->ResumeGame();
        engine::Time::SetTimeScale(1);
        RaceManager::instance->Deactivate(true);
        engine::Engine::RunFrame();
    }
    static RaceVisualsWorld_Manager* World() {
        return RaceManager::instance ? dynamic_cast<RaceVisualsWorld_Manager*>(RaceManager::instance->raceVisualsWorldManager.get())
                                     : nullptr;
    }
    // Every component of that class in the loaded scenes (taking part now, unless `all`).
    template <class T>
    static std::vector<T*> Live(bool all = false) {
        std::vector<T*> out;
        for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
            for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i)->GetRootGameObjects())
                for (T* a : root->GetComponentsInChildren<T>(true))
                    if (all || a->isActiveAndEnabled()) out.push_back(a);
        return out;
    }
    static std::vector<RaceAction*> LiveActions() { return Live<RaceAction>(); }
    static Car_Controller* Player() {
        for (auto& h : SpawnCars::allCars)
            if (h && h->gameplayCar && h->gameplayCar->Return_IsPlayer()) return h.get();
        return nullptr;
    }
    template <class T>
    static T* Find(const std::vector<RaceAction*>& actions) {
        for (RaceAction* a : actions)
            if (auto* t = dynamic_cast<T*>(a)) return t;
        return nullptr;
    }

    static constexpr int kW = 320, kH = 180;
    bool started = false;
    std::unique_ptr<RaceRunnerContent> content;
    std::unique_ptr<WorldVisualsContent> visuals;
    std::unique_ptr<RaceVisualsContent> cars;

private:
    bool pictures_;
};

}  // namespace scenery_race
