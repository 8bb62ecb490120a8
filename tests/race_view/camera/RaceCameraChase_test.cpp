// The chase camera's step: noise by speed and state, the shake rule, the gear and crash zooms, the
// nitro field of view, and the braking offsets.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "tests/race_view/camera/CameraFixture.h"

using camera_test::CameraTest;
using R = RaceCamera_References;

namespace {

class ChaseTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        StartRace();
        race = Cam(&R::raceVirtualCamera);
    }
    // Frames of the virtual clock (1/60 s) through the manager's step.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::RunFrame();
            manager->Step(false);
        }
    }
    engine::CameraNoise* noise() const { return race->Return_Noise(); }
    engine::Collision Hit(int layer) {
        auto* g = engine::GameObject::Create("Hit");
        g->SetLayer(layer);
        engine::Collision c;
        c.gameObject = g;
        return c;
    }
    VirtualCameraReferences* race = nullptr;
};

TEST_F(ChaseTest, NoiseFollowsSpeedAndTheRoughStates) {
    struct Case {
        int speed;
        bool nitro, heavy, unlevelled;
        float amplitude, frequency;
    };
    const Case cases[] = {
        {0, false, false, false, 0.05f, 5},     {100, false, false, false, 0.05f, 5},
        {200, false, false, false, 0.075f, 27.5f}, {300, false, false, false, 0.1f, 50},
        {400, false, false, false, 0.1f, 50},  {150, true, false, false, 0.3f, 30},
        {150, false, true, false, 0.3f, 30},   {150, false, false, true, 0.3f, 30},
    };
    for (const Case& c : cases) {
        manager->OnCarSpeed(c.speed);
        manager->nitro = c.nitro;
        manager->heavyNitro = c.heavy;
        manager->OnUnleveledGround(c.unlevelled);
        Steps(1);
        EXPECT_NEAR(noise()->amplitudeGain, c.amplitude, 1e-4f) << c.speed;
        EXPECT_NEAR(noise()->frequencyGain, c.frequency, 1e-3f) << c.speed;
    }
    // Equal soft-shake speeds make a step instead of dividing by nothing.
    config->softShake_LerpSpeed_B = config->softShake_LerpSpeed_A;
    manager->nitro = manager->heavyNitro = false;
    manager->OnUnleveledGround(false);
    for (auto [speed, amplitude] : {std::pair{99, 0.05f}, std::pair{100, 0.1f}}) {
        manager->OnCarSpeed(speed);
        Steps(1);
        EXPECT_NEAR(noise()->amplitudeGain, amplitude, 1e-5f) << speed;
        EXPECT_FALSE(std::isnan(noise()->frequencyGain));
    }
}

TEST_F(ChaseTest, TheShakeRuleRefusesWeakerShakesAndRestartsEqualOnes) {
    // A car contact: 50 for 0.1 s, taken over by an equal one at full length.
    manager->OnCarCollision(Hit(7), 5, "Left");
    EXPECT_EQ(manager->shakeIntensity, 50);
    Steps(3);
    EXPECT_LT(manager->shakeTimer, 0.1f);
    manager->OnCarCollision(Hit(8), 5, "Right");
    EXPECT_FLOAT_EQ(manager->shakeTimer, 0.1f);
    // While the destroy shake of 110 runs, a wall crash's 75 is refused, but its crash zoom restarts.
    manager->OnCarDestroy();
    EXPECT_EQ(manager->shakeIntensity, 110);
    Steps(10);
    manager->OnCarCollision(Hit(14), 20, "Ahead");
    EXPECT_EQ(manager->shakeIntensity, 110);
    EXPECT_FLOAT_EQ(manager->crashZoom, manager->crashZoomDuration);
    // During the shake the noise is the shake: amplitude 1, frequency rising toward the intensity.
    EXPECT_EQ(noise()->amplitudeGain, 1);
    const float early = noise()->frequencyGain;
    Steps(20);
    EXPECT_GT(noise()->frequencyGain, early);
    // A wall contact to the side, or at force 10 exactly, does nothing.
    manager->shakeTimer = manager->shakeTimerTotal = manager->shakeIntensity = 0;
    manager->crashZoom = 0;
    manager->OnCarCollision(Hit(14), 20, "Left");
    manager->OnCarCollision(Hit(14), 10, "Ahead");
    manager->OnCarCollision(Hit(3), 50, "Ahead");
    EXPECT_EQ(manager->shakeTimer, 0);
    EXPECT_EQ(manager->crashZoom, 0);
    // The shake ends after its time and clears.
    manager->StartShake(60, 0.5f);
    Steps(31);
    EXPECT_EQ(manager->shakeTimer, 0);
    EXPECT_EQ(manager->shakeIntensity, 0);
    // A shake of nothing is no shake: the chase noise keeps running.
    manager->StartShake(0, 0.8f);
    EXPECT_EQ(manager->shakeTimer, 0);
}

TEST_F(ChaseTest, TheGearZoomComesOnlyOnUpshiftsInto246) {
    struct Case {
        int from, to;
        bool zoom;
    };
    const Case cases[] = {{1, 2, true}, {3, 4, true}, {5, 6, true}, {2, 3, false},
                          {4, 3, false}, {6, 7, false}, {3, 2, false}, {1, 4, true}};
    for (const Case& c : cases) {
        manager->gearShiftZoom = 0;
        manager->OnGearShift(c.from, c.to);
        EXPECT_EQ(manager->gearShiftZoom > 0, c.zoom) << c.from << "->" << c.to;
    }
    // The zoom lasts 0.3 s and pulls the camera back and down meanwhile.
    manager->gearShiftZoom = 0;
    Steps(120);
    const engine::Vector3 rest = race->Return_FollowOffset()->followOffset;
    manager->OnGearShift(1, 2);
    Steps(10);
    EXPECT_LT(race->Return_FollowOffset()->followOffset.z, rest.z);
    Steps(10);
    EXPECT_EQ(manager->gearShiftZoom, 0);
}

TEST_F(ChaseTest, TheNitroBoostWidensTheViewAndFadesIn333Seconds) {
    manager->OnNitroActivate(true);
    EXPECT_EQ(manager->bonusFov, 20);
    Steps(100);  // 1.67 s
    EXPECT_NEAR(manager->bonusFov, 10, 0.15f);
    Steps(100);
    EXPECT_EQ(manager->bonusFov, 0);
    manager->OnHeavyNitro(true);
    EXPECT_EQ(manager->bonusFov, 35);
    Steps(30);
    EXPECT_GT(race->followZoom->maxFOV, 50);
    manager->OnNitroActivate(false);
    manager->OnHeavyNitro(false);
    Steps(600);
    EXPECT_NEAR(race->followZoom->minFOV, 40, 0.01f);
    EXPECT_NEAR(race->followZoom->maxFOV, 45, 0.01f);
}

TEST_F(ChaseTest, BrakingBringsTheCameraCloserAndFasterAndReleasingSendsItBack) {
    Steps(300);
    engine::FollowOffsetBody* body = race->Return_FollowOffset();
    EXPECT_NEAR(body->followOffset.y, 2.3f, 1e-3f);
    EXPECT_NEAR(body->followOffset.z, -6.5f, 1e-3f);
    EXPECT_NEAR(manager->offsetSpeed, 0.6f, 1e-3f);
    manager->OnCarBrake(1);
    Steps(30);  // half a second: the offset speed climbs at 1 per second
    EXPECT_NEAR(manager->offsetSpeed, 1.1f, 0.02f);
    Steps(300);
    EXPECT_NEAR(manager->offsetSpeed, 1.5f, 1e-3f);
    EXPECT_NEAR(body->followOffset.y, 2, 1e-3f);
    EXPECT_NEAR(body->followOffset.z, -5, 1e-3f);
    manager->OnCarBrake(0);
    Steps(600);
    EXPECT_NEAR(manager->offsetSpeed, 0.6f, 1e-3f);
    EXPECT_NEAR(body->followOffset.z, -6.5f, 1e-3f);
    // Without a drift angle there is no roll and no side offset, whatever the steering.
    manager->OnCarSteering(1, 30);
    Steps(60);
    EXPECT_EQ(race->virtualCamera->lens.dutch, 0);
    EXPECT_EQ(body->followOffset.x, 0);
}

TEST_F(ChaseTest, TheStepStopsAtThePlayersFinish) {
    manager->StartShake(50, 1);
    engine::Engine::RunFrame();
    manager->Step(true);
    EXPECT_FLOAT_EQ(manager->shakeTimer, 1);
}

}  // namespace
