// The test car on the flat ground: speed, gears, brakes, steering, crashes, stability and determinism.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/car/gameplay/CarFixture.h"

using engine::Vector3;

namespace {

// Drives the test car through whole engine frames and judges the motion that comes out. The
// fixture tests call Spawn first, since it sets the car and driver they use, then write the
// driver's inputs or the body's velocity, advance at 60 frames a second, and read back speed, pose
// and events. The determinism test repeats one scripted drive in two separate engine set-ups, and
// the closing tests load the car from content files. Starting far down the negative z axis leaves
// the long runs toward +z their room.
constexpr Vector3 kStart{0, 0, -4500};

TEST_F(CarFixture, FullThrottleClimbsTheGearsAndHoldsTheTopSpeed) {
    Spawn(kStart);
    std::vector<std::pair<int, int>> shifts;
    car->carSectionGear.onGearChangeAction.Add([&](int from, int to) { shifts.push_back({from, to}); });
    driver->inputs.throttleInput = 1;
    float fastest = 0, settledLow = 1e9f, settledHigh = 0;
    const int steps = 60 * 40;
    for (int i = 0; i < steps; ++i) {
        engine::Engine::RunFrame();
        fastest = std::max(fastest, car->currentSpeed);
        // Only the last ten seconds count as settled: with 2400 steps in all, samples are taken
        // after step 1800, when the climb through the gears should be over.
        if (i > steps - 60 * 10) {
            settledLow = std::min(settledLow, car->currentSpeed);
            settledHigh = std::max(settledHigh, car->currentSpeed);
        }
    }
    ASSERT_GE(shifts.size(), 3u);
    for (size_t i = 0; i < shifts.size(); ++i) {
        EXPECT_EQ(shifts[i].first, static_cast<int>(i));
        EXPECT_EQ(shifts[i].second, static_cast<int>(i) + 1);
    }
    EXPECT_LE(fastest, car->Return_RuntimeMaxSpeed() + 1);
    EXPECT_GE(settledLow, TestCar::kMaxSpeed * 0.97f);
    EXPECT_LE(settledHigh, TestCar::kMaxSpeed * 1.03f);
    EXPECT_NEAR(car->transform()->position().x, 0, 2.0f);  // straight within a couple of metres over 3 km
}

TEST_F(CarFixture, FullBrakeFromHundredStopsTheCar) {
    Spawn(kStart);
    RunSeconds(1);
    body().SetVelocity(car->transform()->forward() * (100 / 3.6f));
    driver->inputs.brakeInput = 1;
    bool antiLock = false;
    float startZ = car->transform()->position().z;
    // These six frames let currentSpeed catch up with the velocity just set; read at once, it
    // could still be near zero and end the loop below before it began.
    RunSeconds(0.1f);
    for (int i = 0; i < 60 * 8 && car->currentSpeed > 0.5f; ++i) {
        engine::Engine::RunFrame();
        antiLock = antiLock || car->ABSAct;
    }
    RunSeconds(1);
    EXPECT_LT(car->currentSpeed, 0.5f);
    float distance = car->transform()->position().z - startZ;
    // From 27.8 m/s, stopping in 20 to 80 m means a mean deceleration between about 19 and 4.8
    // m/s^2.
    EXPECT_GT(distance, 20);
    EXPECT_LT(distance, 80);
    EXPECT_TRUE(antiLock);  // full pedal locks the wheels now and then, and the anti-lock releases them
}

TEST_F(CarFixture, SteeringRightTurnsRightSeenFromAbove) {
    for (float steer : {1.0f, -1.0f}) {
        // The first car stays in the scene and keeps driving, so the two start 100 m apart; car
        // and driver now point to the newest one.
        Spawn(kStart + Vector3(steer * 50, 0, 0));
        driver->inputs.throttleInput = 0.5f;
        driver->inputs.steerInput = steer;
        RunSeconds(3);
        // Multiplying by steer folds both directions into one check: a left turn to a yaw of -30
        // gives 30, because yaw() is signed.
        EXPECT_GT(yaw() * steer, 20) << steer;
        EXPECT_GT((car->transform()->position().x - steer * 50) * steer, 1) << steer;
        EXPECT_GT(car->FrontRightWheelCollider->wheelCollider->steerAngle * steer, 0);
    }
}

TEST_F(CarFixture, HeadOnWallHitIsAheadWithItsForce) {
    Spawn(kStart);
    engine::GameObject* wall = engine::GameObject::Create("Wall", scene);
    wall->SetLayer(14);
    wall->transform()->SetPosition(kStart + Vector3(0, 1, 20));
    wall->AddComponent<engine::BoxCollider>()->size = {10, 2, 1};
    std::vector<std::pair<std::string, float>> hits;
    car->onCollisionEnterAction.Add([&](const engine::Collision& c, float force, const std::string& side) {
        if (c.gameObject == wall) hits.push_back({side, force});
    });
    RunSeconds(0.5f);
    body().SetVelocity({0, 0, 50 / 3.6f});
    RunSeconds(3);
    ASSERT_FALSE(hits.empty());
    // Only the first hit is judged, since the car may touch the wall again at another angle after
    // bouncing. Its force is close to the closing speed, about 13.9 m/s.
    EXPECT_EQ(hits.front().first, "Ahead");
    EXPECT_NEAR(hits.front().second, 50 / 3.6f, 3);
}

TEST_F(CarFixture, SideHitsAreLeftAndRight) {
    struct Case {
        float fromX;
        const char* side;
    };
    for (const Case& c : {Case{6, "Right"}, Case{-6, "Left"}}) {
        Spawn(kStart + Vector3(c.fromX * 10, 0, 0));
        Vector3 at = car->transform()->position();
        engine::GameObject* block = engine::GameObject::Create("Block", scene);
        block->transform()->SetPosition(at + Vector3(c.fromX, 0.8f, 0));
        block->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
        auto* rb = block->AddComponent<engine::Rigidbody>();
        rb->SetMass(300);
        // Without gravity the block keeps its height while it crosses the gap: at 12 m/s it needs
        // about half a second for the 6 m.
        rb->SetUseGravity(false);
        std::vector<std::string> sides;
        car->onCollisionEnterAction.Add([&](const engine::Collision& col, float, const std::string& side) {
            if (col.gameObject == block) sides.push_back(side);
        });
        RunSeconds(0.2f);
        rb->SetVelocity({-c.fromX * 2, 0, 0});
        RunSeconds(2);
        ASSERT_FALSE(sides.empty()) << c.side;
        EXPECT_EQ(sides.front(), c.side);
    }
}

TEST_F(CarFixture, TwoMinuteSlalomAtFullThrottleNeverRolls) {
    Spawn(kStart);
    driver->inputs.throttleInput = 1;
    float lowestUp = 1;
    const int frames = 60 * 120;
    for (int i = 0; i < frames; ++i) {
        float t = static_cast<float>(i) / 60;
        // Full lock flips sides every half period of the sine, pi / 2.1 or about 1.5 s.
        driver->inputs.steerInput = std::sin(t * 2.1f) > 0 ? 1.0f : -1.0f;
        engine::Engine::RunFrame();
        lowestUp = std::min(lowestUp, car->transform()->up().y);
    }
    // The up vector's y is the cosine of the tilt, so 0.8 allows a lean of about 37 degrees.
    EXPECT_GT(lowestUp, 0.8f);
    EXPECT_TRUE(car->isGrounded);
}

TEST_F(CarFixture, DownForcePullsAnAirborneCarBackToTheGround) {
    Spawn(kStart);
    RunSeconds(0.5f);
    car->transform()->SetPosition(kStart + Vector3(0, 6, 0));
    body().SetVelocity({0, 0, 100 / 3.6f});
    RunSeconds(0.1f);
    ASSERT_FALSE(car->isGrounded);
    float v0 = body().velocity().y;
    RunSeconds(0.2f);
    // Gravity alone would add 9.81 m/s^2; the down-force at about 100 km/h adds a good deal more.
    float fall = (v0 - body().velocity().y) / 0.2f;
    EXPECT_GT(fall, 9.81f + 1.0f);
    EXPECT_TRUE(engine::Engine::RunUntil([&] { return car->isGrounded; }, 60 * 3));
    RunSeconds(1);
    EXPECT_GT(car->transform()->up().y, 0.95f);
}

// Inputs depend on the frame number alone, so each call plays the same script. Each of the 720
// frames appends eight floats: position, rotation and engine RPM.
std::vector<float> DriveScriptedLap(CarFixture& f, CarGameplay_Controller* car, TestCarDriver* driver) {
    std::vector<float> trace;
    for (int i = 0; i < 60 * 12; ++i) {
        driver->inputs.throttleInput = i < 400 ? 1.0f : 0.3f;
        driver->inputs.steerInput = std::sin(static_cast<float>(i) * 0.05f);
        // Brakes on in every fourth block of 90 frames: 270 to 359, with the throttle still full,
        // and 630 to 719.
        driver->inputs.brakeInput = (i / 90) % 4 == 3 ? 0.7f : 0.0f;
        engine::Engine::RunFrame();
        Vector3 p = car->transform()->position();
        engine::Quaternion q = car->transform()->rotation();
        trace.insert(trace.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w, car->carSectionEngine.engineRPM});
    }
    return trace;
}

// Opens the fixture up as a plain object, so that one test can own two of them and run set-up and
// teardown itself.
class CarDeterminism : public CarFixture {
public:
    void TestBody() override {}
    using CarFixture::SetUp;
    using CarFixture::TearDown;
    // Finishing the teardown before returning lets the next run set up its own engine; the trace
    // holds plain floats, so it outlives the car.
    std::vector<float> Run() {
        SetUp();
        Spawn(kStart);
        auto trace = DriveScriptedLap(*this, car, driver);
        TearDown();
        return trace;
    }
};

TEST(CarDeterminismTest, SameInputsGiveTheSameTrajectoryBitForBit) {
    CarDeterminism a, b;
    std::vector<float> first = a.Run();
    std::vector<float> second = b.Run();
    ASSERT_EQ(first.size(), second.size());
    // Comparing bytes is stricter than comparing floats, as 0 and -0 would differ; the size check
    // above keeps the read within both buffers.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The last sample starts eight values from the end, with x first and z two later. Two cars
    // that never moved would match as well, so the distance is checked too.
    EXPECT_GT(std::fabs(first[first.size() - 8] - kStart.x) + std::fabs(first[first.size() - 6] - kStart.z),
              50);
}

}  // namespace

namespace {

std::string ContentFile(const char* name) {
    const char* root = std::getenv("GAME_SOURCE_DIR");
    return std::string(root ? root : ".") + "/content/testcar/" + name;
}

class SceneFileCar : public testing_support::EngineTest {};

TEST_F(SceneFileCar, TheSceneFormatCarDrivesLikeTheBuiltOne) {
    engine::Scene* scene = engine::SceneManager::CreateScene("cars");
    engine::SceneManager::SetActiveScene(scene);
    testing_support::LogCapture log;
    auto ground = TestGround::Load(*scene, ContentFile("TestGround.json"));
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->ground, nullptr);
    auto fromFile = TestCar::LoadTemplate(ContentFile("TestCar.json"));
    ASSERT_NE(fromFile, nullptr);
    auto built = TestCar::BuildTemplate();
    std::vector<CarGameplay_Controller*> cars = {TestCar::Spawn(*fromFile, {-5, 0, -400}),
                                                 TestCar::Spawn(*built, {5, 0, -400})};
    for (auto* c : cars) {
        ASSERT_TRUE(c->Return_IsValid());
        auto* d = c->gameObject()->AddComponent<TestCarDriver>();
        d->car = c;
        d->inputs.throttleInput = 1;
    }
    EXPECT_EQ(log.Count("Scene file"), 0);
    engine::Engine::RunFrames(60 * 8);
    EXPECT_GT(cars[0]->currentSpeed, 100);
    EXPECT_NEAR(cars[0]->currentSpeed, cars[1]->currentSpeed, 0.5f);
    EXPECT_EQ(cars[0]->carSectionGear.currentGear, cars[1]->carSectionGear.currentGear);
    EXPECT_EQ(cars[0]->RearLeftWheelCollider->Return_GroundMaterialIndex(), 0);
}

TEST_F(SceneFileCar, MissingOrBrokenFilesAreRefused) {
    testing_support::LogCapture log;
    EXPECT_EQ(TestCar::LoadTemplate(ContentFile("NoSuchCar.json")), nullptr);
    EXPECT_TRUE(log.Contains("cannot open"));
    std::string broken = dataDir + "/broken.json";
    // The temporary stream closes at the end of this statement, so the cut-off JSON is written out
    // before it is loaded.
    std::ofstream(broken) << "{ \"name\": \"Car\", \"components\": [ { \"type\": ";
    EXPECT_EQ(TestCar::LoadTemplate(broken), nullptr);
}

}  // namespace
