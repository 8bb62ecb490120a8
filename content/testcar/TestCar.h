#pragma once
// The test car and its test ground: a rear-driven arcade car template (chassis box, centre of mass, four
// wheels) and a flat walled ground with its listed surfaces, for tests, benchmarks and early game runs.

#include <memory>
#include <string>

#include "car/gameplay/CarGameplay_Controller.h"
#include "car/gameplay/GroundMaterials_Config.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicMaterial.h"

class TestCar {
public:
    // The stats the car is tuned for.
    static constexpr float kMaxSpeed = 200;
    static constexpr float kAcceleration = 1;
    static constexpr float kHandling = 0.5f;
    static constexpr float kHandlingDrift = 0.5f;
    static constexpr float kMass = 1200;

    // The car as a detached template for Instantiate; wheels in the shared order 0 rear right, 1 rear
    // left, 2 front right, 3 front left.
    static std::unique_ptr<engine::GameObject> BuildTemplate(const std::string& name = "TestCar");
    // The same car read from a scene-format template file (content/testcar/TestCar.json); none, with a log
    // line, when the file is missing or malformed.
    static std::unique_ptr<engine::GameObject> LoadTemplate(const std::string& path);
    // A template clone placed in `scene`, initialised with the tuned stats, engine running and uncancelled.
    static CarGameplay_Controller* Spawn(const engine::GameObject& carTemplate,
                                         const engine::Vector3& position, float yawDegrees = 0);
};

// The flat test ground: its surfaces and configuration live as long as this object.
class TestGround {
public:
    std::unique_ptr<engine::PhysicMaterial> asphalt, dirt, wall;
    std::unique_ptr<GroundMaterials_Config> config;
    engine::GameObject* ground = nullptr;

    // A ground of 2 × `halfSize` metres a side on layer 6 with walls on layer 14 around it; publishes the
    // ground configuration (asphalt index 0, dirt index 1).
    static std::unique_ptr<TestGround> Build(engine::Scene& scene, float halfSize = 500);
    // The 1 km ground read from a scene file (content/testcar/TestGround.json), with the same surfaces;
    // none, with a log line, when the file is missing or malformed.
    static std::unique_ptr<TestGround> Load(engine::Scene& scene, const std::string& path);
    ~TestGround();

private:
    // The materials and the published configuration, without any objects.
    static std::unique_ptr<TestGround> Surfaces();
};
