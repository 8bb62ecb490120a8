#pragma once
// Races of the real race manager on the built default content: the steps a race stands on (a boot scene,
// the object pool, the race runner's content), the runner's set-up of a race on a world's source, the
// race's load and its end. Each test opens its own renderer and adds its own content and switches around
// these steps. The test target defines GAME_CONTENT_DIR (the content sources) and GAME_CONTENT_OUT (the
// built content).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "apps/race_runner/RaceRunnerContent.h"
#include "apps/race_runner/RaceSetupBuilder.h"
#include "content/cars/CarListSource.h"
#include "content/worlds/WorldSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "race/gameplay/RaceGameplayCar_Controller.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/race/Car_Controller.h"
#include "race/race/RaceManager.h"
#include "race/race/SpawnCars.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "tests/support/TestSupport.h"
#include "toolkit/pool/GameObjectPool_System.h"

namespace testing_support {

class ContentRaceTest : public EngineTest {
protected:
    // After the test's renderer opened: the boot scene made active, the object pool and the runner's
    // content, with the computer driving the player's car (unless the test drives it) at the normal pace.
    void StartRaceContent(bool computerDrives = true) {
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Boot"));
        GameObjectPool_System::Initialize();
        content = std::make_unique<RaceRunnerContent>(std::string(GAME_CONTENT_OUT) + "/Android");
        RaceInputFeedbackData::inputAutoAi = computerDrives;
        RaceInputFeedbackData::timeScale = 1;
    }
    // After the race ended: the computer lets go of the player's car and the pool is emptied and let go for
    // a frame. The test releases its own content next, then `content`.
    static void ClearRaceContent() {
        RaceInputFeedbackData::inputAutoAi = false;
        GameObjectPool_System::CleanGameObjectPool();
        engine::Engine::RunFrame();
    }

    // The runner's set-up of `world` with `seed`, driving `tracks` forward (the seed's choice when none) in
    // `climate` (the seed's when empty).
    static RaceInitializeData RaceSetup(const std::string& world, uint32_t seed, std::vector<int> tracks = {},
                                        const std::string& climate = "") {
        RaceRunnerOptions o;
        o.seed = seed;
        o.world = world;
        o.tracks = tracks;
        o.inverse.assign(tracks.size(), false);
        o.climate = climate;
        auto source = WorldGenerator::LoadSource(std::string(GAME_CONTENT_DIR) + "/worlds/" + world + ".json");
        return std::get<RaceInitializeData>(RaceSetupBuilder::Build(o, std::get<WorldSource>(source)));
    }
    // The set-up's cars renamed after the cars of the default list, in turn, so that each has its model;
    // the list, none when it could not be read.
    static std::optional<std::vector<CarListEntry>> DefaultCars(RaceInitializeData& setup) {
        std::string error;
        auto list = CarListSource::Load(CarListSource::DefaultPath(std::string(GAME_CONTENT_DIR) + "/.."), error);
        for (size_t i = 0; list && i < setup.carData.size(); ++i)
            setup.carData[i].carName = (*list)[i % list->size()].name;
        return list;
    }
    // Plays the race to its start; whether it loaded.
    static bool Load(const RaceInitializeData& setup) {
        auto task = RaceManager::PlayRaceAsync(setup, false, false);
        engine::Engine::RunUntilComplete(task, 5000);
        return task.IsCompleted() && !task.IsFaulted() && task.Result();
    }
    // The race deactivated the way the shell restarts it: its scenes stay.
    static void EndRace() {
        if (!RaceManager::instance) return;
        RaceManager::instance->ResumeGame();
        engine::Time::SetTimeScale(1);
        RaceManager::instance->Deactivate(true);
        engine::Engine::RunFrame();
    }
    static RaceVisualsWorld_Manager* World() {
        return RaceManager::instance
                   ? dynamic_cast<RaceVisualsWorld_Manager*>(RaceManager::instance->raceVisualsWorldManager.get())
                   : nullptr;
    }
    static Car_Controller* Player() {
        for (auto& h : SpawnCars::allCars)
            if (h && h->gameplayCar && h->gameplayCar->Return_IsPlayer()) return h.get();
        return nullptr;
    }

    std::unique_ptr<RaceRunnerContent> content;
};

}  // namespace testing_support
