#pragma once
// A headless engine with the flat test ground and the test car template, and helpers to spawn and drive.

#include <memory>

#include "content/testcar/TestCar.h"
#include "content/testcar/TestCarDriver.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestSupport.h"

class CarFixture : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = engine::SceneManager::CreateScene("cars");
        engine::SceneManager::SetActiveScene(scene);
        ground = TestGround::Build(*scene, 5000);
        carTemplate = TestCar::BuildTemplate();
    }
    void TearDown() override {
        EngineTest::TearDown();
        ground.reset();
        carTemplate.reset();
    }
    // A car at rest on the ground, with a driver that steps it every frame.
    CarGameplay_Controller* Spawn(engine::Vector3 at = {0, 0, 0}, float yaw = 0) {
        car = TestCar::Spawn(*carTemplate, at, yaw);
        driver = car->gameObject()->AddComponent<TestCarDriver>();
        driver->car = car;
        return car;
    }
    void RunSeconds(float s) { engine::Engine::RunFrames(static_cast<int>(s * 60 + 0.5f)); }
    engine::Rigidbody& body() const { return *car->rigid; }
    float yaw() const {
        float y = car->transform()->eulerAngles().y;
        return y > 180 ? y - 360 : y;
    }

    engine::Scene* scene = nullptr;
    std::unique_ptr<TestGround> ground;
    std::unique_ptr<engine::GameObject> carTemplate;
    CarGameplay_Controller* car = nullptr;
    TestCarDriver* driver = nullptr;
};
