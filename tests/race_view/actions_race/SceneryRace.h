#pragma once
// Headless races on the built default content with the world visuals on, for the scenery's tests: the
// race set-up of a world, and the race actions and components live in the loaded scenes.
// A picture test draws through the OpenGL back end off screen and gives the cars their models.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/race_visuals/RaceVisualsContent.h"
#include "content/world_visuals_config/WorldVisualsContent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSystem.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race/presentation/RaceAction.h"
#include "race_view/visuals_world/RaceVisualsWorld_Manager.h"
#include "tests/support/ContentRace.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/TestSupport.h"
#include "toolkit/lighting/BakedLight_System.h"

namespace scenery_race {

using F = RaceInputFeedbackData;

class SceneryRaceTest : public testing_support::ContentRaceTest {
protected:
    explicit SceneryRaceTest(bool pictures = false) : pictures_(pictures) {}

    void SetUp() override {
        EngineTest::SetUp();
        started = pictures_ ? testing_support::OpenOffscreenRenderer(kW, kH)
                            : engine::RenderSystem::Init(
                                  {.backend = engine::RenderOptions::Backend::Null, .width = kW, .height = kH});
        StartRaceContent();
        visuals = std::make_unique<WorldVisualsContent>();
        if (pictures_) cars = std::make_unique<RaceVisualsContent>();
        BakedLight_System::onSetEnviroment.Add(&RaceVisualsWorld_Manager::OnSetLightEnviroment);
        F::gameRaceVisualsWorld = true;
        F::gameRaceVisualsCar = F::gameRaceVisualsCarModel = pictures_;
    }
    void TearDown() override {
        EndRace();
        F::gameRaceVisualsWorld = false;
        F::gameRaceVisualsCar = F::gameRaceVisualsCarModel = false;
        ClearRaceContent();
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
        RaceInitializeData d = RaceSetup(world, 7, {0}, climate);
        if (pictures_) DefaultCars(d);
        return d;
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
    template <class T>
    static T* Find(const std::vector<RaceAction*>& actions) {
        for (RaceAction* a : actions)
            if (auto* t = dynamic_cast<T*>(a)) return t;
        return nullptr;
    }

    static constexpr int kW = 320, kH = 180;
    bool started = false;
    std::unique_ptr<WorldVisualsContent> visuals;
    std::unique_ptr<RaceVisualsContent> cars;

private:
    bool pictures_;
};

}  // namespace scenery_race
