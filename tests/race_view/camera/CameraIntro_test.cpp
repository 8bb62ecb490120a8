// The camera proxies' authored intro on a car made from a template, as the spawner makes them: during the
// countdown the initial camera rides the pivot from in front of the car, round its side, to the chase
// camera's place behind it, always facing the car, and the race camera takes over at the end.

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "tests/race_view/camera/CameraFixture.h"

namespace camera_test {
namespace {

struct Pose {
    engine::Vector3 local;     // the camera's place in the car's frame
    float facing = 0;          // cosine between the camera's view and the way to the car
    float alongCar = 0;        // cosine between the camera's view and the car's heading
};

class CameraIntroTest : public CameraTest {
protected:
    Pose Sample() const {
        const engine::Transform* cam = Cam(&RaceCamera_References::initialVirtualCamera)->virtualCamera->transform();
        const engine::Transform* body = car->transform();
        Pose p;
        p.local = body->InverseTransformPoint(cam->position());
        const engine::Vector3 toCar = glm::normalize(body->position() + engine::Vector3{0, 0.8f, 0} - cam->position());
        p.facing = glm::dot(cam->forward(), toCar);
        p.alongCar = glm::dot(cam->forward(), body->forward());
        return p;
    }
};

TEST_F(CameraIntroTest, TheInitialCameraCirclesFromInFrontOfTheCarToBehindItAndHandsOver) {
    RaceCameraIntro intro = RaceCameraContent::BuildIntro();
    auto carTemplate = engine::GameObject::CreateDetached("Car Template");
    RaceCameraContent::AddCameraCar(*carTemplate, intro.controller.get());
    // The player's car as the spawner makes it: a copy of the template, placed and turned on the grid.
    car = engine::Instantiate(*carTemplate);
    car->transform()->SetPosition({120, 4, -30});
    car->transform()->SetEulerAngles({0, 70, 0});
    proxy = car->GetComponentInChildren<RaceCameraCar_Controller>();
    ASSERT_NE(proxy, nullptr);
    ASSERT_TRUE(proxy->animator) << "the copy lost its intro";
    EXPECT_FALSE(proxy->animator->enabled()) << "the intro plays before the countdown";
    proxy->Initialize(true);
    StartRace();

    const float total = 5.35f, dt = 1.0f / 60;
    float left = total;
    manager->StepRaceCountdownTimer(total, left);
    EXPECT_TRUE(proxy->animator->enabled());
    Pose start, middle, end;
    bool handedOver = false, middleTaken = false;
    while (left > 0) {
        engine::Engine::RunFrame();
        left -= dt;
        manager->StepRaceCountdownTimer(total, left);
        manager->OnPlayerCarLateUpdate();
        const float elapsed = total - left;
        if (elapsed < dt * 1.5f) start = Sample();
        if (!middleTaken && elapsed >= RaceCameraContent::kIntroSeconds / 2) {
            middleTaken = true;
            middle = Sample();
        }
        if (left > 0.2f && left - dt <= 0.2f) end = Sample();
        if (left <= 0.15f && !handedOver) {
            handedOver = true;
            EXPECT_FALSE(proxy->animator->enabled());
            EXPECT_EQ(Live(), Cam(&RaceCamera_References::raceVirtualCamera)->virtualCamera.get());
        }
    }
    EXPECT_TRUE(handedOver);
    struct Case {
        const char* when;
        const Pose& pose;
        bool inFront, beside, behind;
    };
    const Case cases[] = {{"at the start", start, true, false, false},
                          {"halfway", middle, false, true, false},
                          {"at the hand-over", end, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        EXPECT_GT(c.pose.facing, 0.9f) << "the camera looks away from the car";
        EXPECT_EQ(c.pose.local.z > 3, c.inFront) << c.pose.local.z;
        EXPECT_EQ(c.pose.local.x > 3, c.beside) << c.pose.local.x;
        EXPECT_EQ(c.pose.local.z < -5, c.behind) << c.pose.local.z;
    }
    // Behind the car it looks the way the car goes, as the chase camera will.
    EXPECT_GT(end.alongCar, 0.95f);
}

}  // namespace
}  // namespace camera_test
