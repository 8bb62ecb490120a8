#pragma once
// The car showcase of the city, its cars the feributef8, drawn by OpenGL on the off-screen driver; its god
// camera holds still. Shut down with its skid marks and render settings after the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "car/visuals_effects/RCC_SkidmarksManager.h"
#include "content/car_showcase/CarShowcase.h"
#include "engine/core/SceneManager.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/TestSupport.h"
#include "toolkit/debugcamera/GodCamera.h"

namespace showcase_testing {

class ShowcasePictureTest : public testing_support::EngineTest {
protected:
    // Drawn at w×h pixels with `cars` cars.
    ShowcasePictureTest(int w, int h, int cars) : w_(w), h_(h), cars_(cars) {}

    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Main");
        ASSERT_TRUE(testing_support::OpenOffscreenRenderer(w_, h_)) << testing_support::kNoOffscreenRenderer;
        std::string error;
        show = CarShowcase::Build(std::getenv("GAME_SOURCE_DIR"), "city", "feributef8", cars_, error);
        ASSERT_TRUE(show) << error;
        show->godCamera->GodCamState(false);
    }
    void TearDown() override {
        show.reset();
        RCC_SkidmarksManager::instance.reset();
        engine::RenderSettings::Reset();
        engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
    }

    std::unique_ptr<CarShowcase> show;

private:
    int w_, h_, cars_;
};

}  // namespace showcase_testing
