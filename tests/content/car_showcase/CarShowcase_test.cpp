// The car showcase on the null renderer: eight cars of the list on the grid with their effects, and the
// free debug camera flying between viewpoints around the first car.

#include "content/car_showcase/CarShowcase.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "car/visuals_effects/CarVisualsEffects_Controller.h"
#include "car/visuals_effects/RCC_SkidmarksManager.h"
#include "car/visuals_model/CarVisualsModel_Controller.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debugcamera/GodCamera.h"

using namespace engine;

namespace {

// Builds the showcase from the game's source folder without drawing anything, then checks where
// its cars and free camera end up. The scene and the null renderer have to exist before Build
// creates objects in them, and the showcase is a local of the test, so it is gone before TearDown
// shuts the renderer down. The second test feeds Build one bad argument at a time and expects an
// empty result.
class CarShowcaseTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Main");
        RenderSystem::Init({.backend = RenderOptions::Backend::Null});
    }
    void TearDown() override {
        // The skid mark manager and the render settings are shared by the whole program and would
        // otherwise carry over into the next test.
        RCC_SkidmarksManager::instance.reset();
        RenderSettings::Reset();
        RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
};

TEST_F(CarShowcaseTest, EightCarsStandOnTheGridAndTheFreeCameraFliesAroundTheFirst) {
    std::string error;
    // The source folder comes from the environment, so GAME_SOURCE_DIR must be set for this test
    // to run.
    auto show = CarShowcase::Build(std::getenv("GAME_SOURCE_DIR"), "city", "feributef8", 8, error);
    ASSERT_TRUE(show) << error;
    ASSERT_EQ(show->cars.size(), 8u);
    for (size_t i = 1; i < show->cars.size(); ++i)
        EXPECT_GT(glm::distance(show->cars[i].model->transform()->position(),
                                show->cars[0].model->transform()->position()),
                  2)
            << i;
    Engine::RunFrame();
    GodCamera* god = show->godCamera;
    ASSERT_EQ(god->godCameraPivot.size(), 4u);
    god->GodCamState(true);
    Transform* cam = god->cam->transform();
    // Copied before the drive, as the starting point for the distance checked at the end.
    const Vector3 car = show->cars[0].model->transform()->position();
    EXPECT_NEAR(glm::distance(cam->position(), god->godCameraPivot[0]->position()), 0, 1e-3f);
    EXPECT_GT(glm::distance(cam->position(), car), 5);
    god->inputField.reset();
    // The camera must land on the pivot itself, which also gives the next move a known start.
    god->GoToPivot(2);
    EXPECT_NEAR(glm::distance(cam->position(), god->godCameraPivot[2]->position()), 0, 1e-3f);
    const Vector3 before = cam->position();
    god->MoveForward();
    EXPECT_NEAR(glm::distance(cam->position(), before), 2.5f, 1e-3f);
    // Driving on moves every car and its effects along the road.
    show->Step(5);
    EXPECT_GT(glm::distance(show->cars[0].model->transform()->position(), car), 4);
    EXPECT_NEAR(glm::distance(show->cars[0].effects->transform()->position(),
                              show->cars[0].model->transform()->position()),
                0, 1e-3f);
}

TEST_F(CarShowcaseTest, UnknownCarOrWorldIsRefused) {
    std::string error;
    EXPECT_FALSE(CarShowcase::Build(std::getenv("GAME_SOURCE_DIR"), "city", "nobody", 1, error));
    // The message has to name the car that was not found.
    EXPECT_NE(error.find("nobody"), std::string::npos);
    EXPECT_FALSE(CarShowcase::Build(std::getenv("GAME_SOURCE_DIR"), "moon", "gomi", 1, error));
    // Car and world are both known here, so the refusal can only come from the last argument.
    EXPECT_FALSE(CarShowcase::Build(std::getenv("GAME_SOURCE_DIR"), "city", "gomi", 1, error, nullptr, 99));
}

}  // namespace
