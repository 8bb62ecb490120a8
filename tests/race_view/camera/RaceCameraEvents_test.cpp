// How the race camera answers race and car events: kills ahead and behind, the impact shot's side, the
// destroy camera and the respawn, the countdown's hand-over, the teleport's pitch correction, the
// tutorial's wait, the results screen and the phone's tilt.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/race_view/camera/CameraFixture.h"
#include "toolkit/cameras/Camera_Controller.h"

using camera_test::CameraTest;
using R = RaceCamera_References;

namespace {

// Each test begins with a started race, which leaves the intro camera live rather than the race
// camera. Tests that depend on the race view have to bring it up themselves.
class EventsTest : public CameraTest {
protected:
    void SetUp() override {
        CameraTest::SetUp();
        StartRace();
    }
    // Places a bare object in world space to stand in for another car. The events take transforms,
    // so no car component is needed, and objects from earlier passes of a loop simply stay in the
    // scene.
    engine::Transform* Opponent(const std::string& name, engine::Vector3 at, engine::Vector3 euler = {0, 0, 0}) {
        auto* g = engine::GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->transform()->SetEulerAngles(euler);
        return g->transform();
    }
    // Turns a rig member into the raw engine camera, so that it can be compared by address with
    // what Live() returns. The rig keeps ownership.
    engine::VirtualCamera* V(engine::Handle<IVirtualCameraReferences> R::*which) const {
        return Cam(which)->virtualCamera.get();
    }
};

TEST_F(EventsTest, AKillAheadShakesByDistanceAndOneBehindChangesNothing) {
    struct Case {
        float distance;
        int deadPosition, userPosition;
        float intensity;
    };
    // The expected shake falls linearly from 80 at the camera to 0 at 100 units: at 50 it is 80 *
    // (1 - 50 / 100) = 40, and at 150 it stays at 0 instead of going negative. The last row would
    // give 64 by distance, but a victim in position 6 is behind a player in position 5.
    const Case cases[] = {{50, 2, 5, 40}, {0, 2, 5, 80}, {100, 2, 5, 0}, {150, 2, 5, 0}, {20, 6, 5, 0}};
    for (const Case& c : cases) {
        // A running shake refuses weaker ones, so the 80 left by the second row would otherwise
        // still be there when the later rows expect 0.
        manager->shakeTimer = manager->shakeTimerTotal = manager->shakeIntensity = 0;
        const engine::Vector3 cam = rig->sceneCamera->transform()->position();
        engine::Transform* dead = Opponent("Dead", cam + engine::Vector3(0, 0, c.distance));
        // The killer stands 3 units to the side so that the two distances differ. In the row with
        // distance 0, measuring to the killer would give 77.6 instead of 80.
        engine::Transform* killer = Opponent("Killer", cam + engine::Vector3(3, 0, c.distance));
        engine::VirtualCamera* before = Live();
        manager->OnCarDeath(dead, killer, c.deadPosition, c.userPosition);
        EXPECT_NEAR(manager->shakeIntensity, c.intensity, 1e-3f) << c.distance;
        EXPECT_EQ(manager->shakeTimer > 0, c.intensity > 0) << c.distance;
        EXPECT_EQ(Live(), before);
        EXPECT_FALSE(rig->brain->ignoreTimeScale);
    }
}

TEST_F(EventsTest, TheImpactCameraTakesTheSideAwayFromTheVictim) {
    // A victim on the right, at x = 5, puts the camera at x = -5 and the aim at 0.15 of the screen
    // width. The left side mirrors both: x = 5 and 1 - 0.15 = 0.85.
    struct Case {
        engine::Vector3 victim;
        float x, screenX;
    };
    // The player's car faces +z at the origin: its right is +x.
    const Case cases[] = {{{5, 0, 2}, -5, 0.15f}, {{-5, 0, 2}, 5, 0.85f}};
    for (const Case& c : cases) {
        // Passing the player's own transform as the killer is what selects the impact shot. The
        // opponents' kill in the test above leaves the live camera alone.
        manager->OnCarDeath(Opponent("Victim", c.victim), car->transform(), 3, 2);
        EXPECT_EQ(Live(), V(&R::impactVirtualCamera));
        EXPECT_TRUE(rig->brain->ignoreTimeScale);
        VirtualCameraReferences* impact = Cam(&R::impactVirtualCamera);
        EXPECT_EQ(impact->Return_FollowOffset()->followOffset, engine::Vector3(c.x, 1.75f, -0.5f));
        EXPECT_FLOAT_EQ(impact->Return_Composer()->screenX, c.screenX);
        EXPECT_EQ(manager->shakeTimer, 0);  // the victim was behind the player
        // The end of the slow motion gives the view back to the race camera and puts the brain
        // back on scaled time, so the second row starts from the normal state.
        manager->OnGameplaySlowdownEnd();
        EXPECT_EQ(Live(), V(&R::raceVirtualCamera));
        EXPECT_FALSE(rig->brain->ignoreTimeScale);
    }
}

TEST_F(EventsTest, DestructionCutsToTheDestroyCameraAndTheRespawnBlendsBackOverASecond) {
    Cam(&R::raceVirtualCamera)->Enable(false);
    manager->OnCarDestroy();
    EXPECT_EQ(Live(), V(&R::destroyVirtualCamera));
    EXPECT_EQ(rig->brain->defaultBlend.style, engine::CameraBlendStyle::Cut);
    // The destroy camera starts exactly where the race camera stands, so the cut does not make the
    // picture jump.
    EXPECT_EQ(V(&R::destroyVirtualCamera)->transform()->position(), V(&R::raceVirtualCamera)->transform()->position());
    EXPECT_TRUE(manager->carDestroyed);
    EXPECT_EQ(manager->shakeIntensity, 110);
    engine::Engine::RunFrame();
    EXPECT_FALSE(rig->brain->IsBlending());
    // The slow motion's end keeps the destroy camera while the car is destroyed.
    manager->OnGameplaySlowdownEnd();
    EXPECT_EQ(Live(), V(&R::destroyVirtualCamera));
    manager->OnCarRespawn();
    EXPECT_FALSE(manager->carDestroyed);
    EXPECT_EQ(Live(), V(&R::raceVirtualCamera));
    EXPECT_EQ(rig->brain->defaultBlend.style, engine::CameraBlendStyle::EaseInOut);
    EXPECT_EQ(rig->brain->defaultBlend.time, 1);
    // Half a second into the one-second blend it is still running; 65 frames in total, about 1.08
    // s, are past its end.
    engine::Engine::RunFrames(30);
    EXPECT_TRUE(rig->brain->IsBlending());
    engine::Engine::RunFrames(35);
    EXPECT_FALSE(rig->brain->IsBlending());
}

TEST_F(EventsTest, ThePlayersDeathShowsTheImpactThenTheDestroyCameraWhicheverEventComesFirst) {
    for (bool killFirst : {true, false}) {
        // Clears the destroyed state left by the first order, so that the second order is tested
        // from a living car.
        manager->OnCarRespawn();
        engine::Transform* killer = Opponent("Killer", {3, 0, -2});
        if (killFirst) manager->OnCarDeath(car->transform(), killer, 4, 4);
        manager->OnCarDestroy();
        if (!killFirst) manager->OnCarDeath(car->transform(), killer, 4, 4);
        EXPECT_EQ(Live(), V(&R::impactVirtualCamera)) << killFirst;
        // Here the car is still destroyed, so the end of the slow motion leads to the destroy
        // camera and not back to the race camera.
        manager->OnGameplaySlowdownEnd();
        EXPECT_EQ(Live(), V(&R::destroyVirtualCamera)) << killFirst;
    }
}

TEST_F(EventsTest, TheCountdownHandsOverToTheRaceCameraAt015Seconds) {
    EXPECT_EQ(Live(), V(&R::initialVirtualCamera));
    struct Case {
        float left;
        bool race;
    };
    // The rows run in countdown order because the hand-over lasts once made. 0.16 and 0.15 pin the
    // limit, which is inclusive.
    const Case cases[] = {{3, false}, {1, false}, {0.16f, false}, {0.15f, true}, {0.1f, true}, {0, true}};
    for (const Case& c : cases) {
        manager->StepRaceCountdownTimer(3, c.left);
        EXPECT_EQ(Live() == V(&R::raceVirtualCamera), c.race) << c.left;
        EXPECT_EQ(manager->timerActive, !c.race) << c.left;
        // The intro's field of view follows the authored curve over the elapsed time.
        EXPECT_NEAR(V(&R::initialVirtualCamera)->lens.fieldOfView, config->initialAnimationFieldOfViewCurve.Evaluate(3 - c.left), 1e-3f);
    }
    EXPECT_TRUE(manager->doneInitial);
}

TEST_F(EventsTest, TheIntroCameraCopiesTheCamerasPivotWhileTheTimerRuns) {
    car->transform()->SetPosition({10, 0, 0});
    manager->StepRaceCountdownTimer(3, 2);
    // The copy happens in this late update, not in the countdown step, so it must be called after
    // the car has moved.
    manager->OnPlayerCarLateUpdate();
    EXPECT_NEAR(glm::distance(V(&R::initialVirtualCamera)->transform()->position(), proxy->camPivot->position()), 0, 1e-4f);
    // 0.1 s left is below the hand-over limit and stops the timer. The car's next move then leaves
    // the intro camera behind.
    manager->StepRaceCountdownTimer(3, 0.1f);
    car->transform()->SetPosition({50, 0, 0});
    manager->OnPlayerCarLateUpdate();
    EXPECT_GT(glm::distance(V(&R::initialVirtualCamera)->transform()->position(), proxy->camPivot->position()), 1);
}

TEST_F(EventsTest, ATeleportUndoesTheCarsPitchChangeOnTheSceneCamera) {
    struct Case {
        float pitchBefore, pitchAfter, expectedChange;
    };
    // The expected change is the car's pitch change with its sign reversed: from 5 to -5 the car
    // turns by -10, so the camera turns by +10.
    const Case cases[] = {{0, 0, 0}, {0, 10, -10}, {5, -5, 10}};
    for (const Case& c : cases) {
        car->transform()->SetEulerAngles({c.pitchBefore, 0, 0});
        engine::Engine::RunFrames(2);
        manager->PrepareToTeleport();
        engine::Transform* scene = rig->sceneCamera->transform();
        EXPECT_EQ(scene->parent(), car->transform());
        // Read only after the camera has become a child of the car, since changing the parent
        // changes the local angles.
        const float before = scene->localEulerAngles().x;
        // The car jumps to the next track.
        car->transform()->SetPositionAndRotation({0, 0, 500}, engine::math::Euler({c.pitchAfter, 0, 0}));
        manager->OnTeleport({0, 0, 500});
        float change = scene->localEulerAngles().x - before;
        // Angles can wrap at 360: a pitch going from 2 to 352 reads as a change of 350, which
        // becomes -10.
        if (change > 180) change -= 360;
        if (change < -180) change += 360;
        EXPECT_NEAR(change, c.expectedChange, 0.05f) << c.pitchAfter;
        EXPECT_FALSE(rig->brain->enabled());
        // Tilt is held off until the camera is back under the rig.
        const float roll = scene->localEulerAngles().z;
        manager->OnAccelerometerAngle(20);
        EXPECT_EQ(scene->localEulerAngles().z, roll);
        // The hand-back takes two frames. The first turns the brain on with the teleport camera
        // live, at the race camera's narrowest field of view; the second returns the scene camera
        // to the rig and makes the race camera live.
        engine::Engine::RunFrame();
        EXPECT_TRUE(rig->brain->enabled());
        EXPECT_EQ(Live(), V(&R::teleportVirtualCamera));
        EXPECT_FLOAT_EQ(V(&R::teleportVirtualCamera)->lens.fieldOfView, Cam(&R::raceVirtualCamera)->followZoom->minFOV);
        engine::Engine::RunFrame();
        EXPECT_EQ(scene->parent(), rig->transform());
        EXPECT_EQ(Live(), V(&R::raceVirtualCamera));
        engine::Engine::RunFrames(40);
        EXPECT_EQ(V(&R::teleportVirtualCamera)->transform()->parent(), rig->transform());
        EXPECT_EQ(engine::OwnedWaits::Pending(), 0);
    }
}

TEST_F(EventsTest, ARaceTornDownMidTeleportKeepsTheSceneCameraOnTheRig) {
    manager->PrepareToTeleport();
    ASSERT_EQ(rig->sceneCamera->transform()->parent(), car->transform());
    manager->OnTeleport({0, 0, 0});
    manager->Deactivate();
    manager.reset();
    // Destroying a car takes its children with it, so the scene camera must have left the car by
    // now. The handle is checked before its parent is read for the same reason.
    engine::Destroy(car);
    engine::Engine::RunFrames(3);
    ASSERT_TRUE(rig->sceneCamera);
    EXPECT_EQ(rig->sceneCamera->transform()->parent(), rig->transform());
    EXPECT_EQ(engine::OwnedWaits::Pending(), 0);
}

TEST_F(EventsTest, TheTutorialsFirstPhaseHoldsTheIntroAfter150MsUnlessTheRaceEnds) {
    manager->OnStartTutorialPhase(0, {});
    engine::Engine::RunFrames(5);  // 83 ms
    EXPECT_TRUE(rig->brain->enabled());
    // Eleven frames in total are about 183 ms, just past the wait.
    engine::Engine::RunFrames(6);
    EXPECT_FALSE(rig->brain->enabled());
    EXPECT_FALSE(V(&R::initialVirtualCamera)->enabled());
    manager->OnEndTutorialPhase(0);
    EXPECT_TRUE(rig->brain->enabled());
    EXPECT_EQ(Live(), V(&R::initialVirtualCamera));
    // Other phases do nothing; a race torn down during the wait leaves the rig alone.
    manager->OnStartTutorialPhase(1, {});
    manager->OnStartTutorialPhase(0, {});
    manager.reset();
    // Twenty frames, about 333 ms, outlast the wait, so a hold that survived the manager would
    // have switched the brain off by now.
    engine::Engine::RunFrames(20);
    EXPECT_TRUE(rig->brain->enabled());
    EXPECT_EQ(engine::OwnedWaits::Pending(), 0);
}

TEST_F(EventsTest, TheResultsScreenSwitchesTheBrainOffAndTiltRollsTheCamera) {
    manager->OnAccelerometerAngle(12);
    EXPECT_NEAR(rig->sceneCamera->transform()->localEulerAngles().z, 12, 1e-3f);
    manager->OnOpenRaceEndCanvas();
    EXPECT_FALSE(rig->brain->enabled());
    EXPECT_EQ(Camera_Controller::activeCamera.get(), nullptr);
    // With the brain off and no active camera registered, the pivot handed out is the scene
    // camera's own transform.
    EXPECT_EQ(manager->Return_CameraPivot(), rig->sceneCamera->transform());
}

}  // namespace
