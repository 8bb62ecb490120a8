// The world's finish cameras: the photo finish's push-in toward the nearest car, its drift and reset, the
// fly-by's choice of travel and its slow-down, and the set that switches tracks.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "race_view/camera_world/RaceCameraWorld_SceneReferences.h"
#include "tests/race_view/camera/CameraFixture.h"

using camera_test::CameraTest;

namespace {

// A straight finish along `forward` at the origin.
TrackLayout Straight(engine::Vector3 forward) {
    // The layout holds one waypoint, marked as the finish, whose position is left at its default.
    // The rotation alone carries the track's direction, so the finish cameras' placement can
    // depend on nothing else from the lap.
    TrackLayout t;
    LaidWaypoint w;
    w.rotation = engine::math::LookRotation(forward);
    w.finish = true;
    t.waypoints.push_back(w);
    return t;
}

class WorldCamerasTest : public CameraTest {
protected:
    // Builds the set for track number 0, with the reversed direction as its inverse layout. The
    // built object stays in held_, while the pointer returned belongs to the object instantiated
    // from it. A second call replaces held_, which the photo finish test relies on when it builds
    // a new set for each case.
    RaceCameraWorld_SceneReferences* Set(engine::Vector3 forward = {0, 0, 1}) {
        return engine::Instantiate(*(held_ = RaceCameraContent::WorldCameraSet(0, Straight(forward), Straight(-forward))))
            ->GetComponent<RaceCameraWorld_SceneReferences>();
    }
    // A car body on the car layer.
    void CarAt(engine::Vector3 p, engine::Vector3 heading = {0, 0, 1}) {
        // The body is 4.2 long along its heading, so its near face stands 2.1 in front of the
        // given point. A caller who needs the surface at a certain distance must add that half
        // length.
        auto* g = engine::GameObject::Create("Car");
        g->SetLayer(RaceCameraContent::kCarLayer);
        g->transform()->SetPositionAndRotation(p, engine::math::LookRotation(heading));
        g->AddComponent<engine::BoxCollider>()->size = {2, 1.4f, 4.2f};
        // One frame passes before the helper returns, so a caller's next query comes after the new
        // body has been through an engine update.
        engine::Engine::RunFrame();
    }
    std::unique_ptr<engine::GameObject> held_;
};

// The expected travel is the car's distance less eight metres, but not below zero. A car at 30
// gives 30 - 8 = 22, one at 8 gives 0, and one at 4 also gives 0 because the camera does not back
// away. With no car it stays where it is and logs a message.
TEST_F(WorldCamerasTest, ThePhotoFinishStopsEightMetresBeforeTheNearestCar) {
    struct Case {
        engine::Vector3 forward;  // the track's direction at the finish
        float carBeyondSensors;   // metres from the sensors toward the arriving cars; < 0: none
        float moved;              // along the component's forward axis
    };
    const Case cases[] = {{{0, 0, 1}, -1, 0}, {{0, 0, 1}, 8, 0}, {{0, 0, 1}, 30, 22},
                          {{1, 0, 0}, 30, 22}, {{0, 0, -1}, 30, 22}, {{0, 0, 1}, 4, 0}};
    for (const Case& c : cases) {
        // The engine restarts for each case so that a car body from the case before cannot be
        // found by this one's sensors.
        engine::Engine::Shutdown();
        engine::Engine::Init();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Race"));
        RaceCameraWorld_SceneReferences* set = Set(c.forward);
        engine::Engine::RunFrame();
        set->EnableTrack(0, false);
        CameraCloseFinish* close = set->Return_CurrentTrack()->closeFinish.get();
        engine::Transform* cam = close->closeFinishCam->transform();
        const engine::Vector3 start = cam->position();
        // Travel is measured along the component's own forward axis, so the same 22 is expected
        // whichever way the track points.
        const engine::Vector3 toCars = close->transform()->forward();
        // The surface facing the sensors stands at the given distance.
        if (c.carBeyondSensors >= 0) CarAt(close->sensors[1]->position() + toCars * (c.carBeyondSensors + 2.1f), toCars);
        // The capture opens just before the activation, so messages logged while the set was being
        // built are not counted.
        testing_support::LogCapture log;
        close->ActivateCloseFinish();
        EXPECT_EQ(log.Contains(CameraCloseFinish::kNoCarText), c.carBeyondSensors < 0);
        EXPECT_NEAR(glm::dot(cam->position() - start, toCars), c.moved, 0.05f) << c.carBeyondSensors;
        // One below the top leaves room for the fly-by, which runs at the top priority and must be
        // able to take over from this camera.
        EXPECT_EQ(close->closeFinishCam->priority, engine::VirtualCamera::kTopPriority - 1);
        EXPECT_TRUE(close->confetis[0]->isPlaying());
        // It drifts on real time while active, and the reset puts it back and ends the drift.
        engine::Engine::RunFrames(10);
        // The distance is taken from the end of the push-in, not from the start, so the push-in
        // itself cannot pass for drift.
        EXPECT_GT(glm::distance(cam->position(), start + toCars * c.moved), 0.01f);
        // The position must be back at once, before a frame has run. The drift and the confetti
        // are checked three frames later, which also shows that nothing starts them again.
        close->RestartCloseFinishCam();
        EXPECT_NEAR(glm::distance(cam->position(), close->startCamPos), 0, 1e-4f);
        engine::Engine::RunFrames(3);
        EXPECT_FALSE(close->drifting());
        EXPECT_FALSE(close->confetis[0]->isPlaying());
    }
}

TEST_F(WorldCamerasTest, TheFlyByUsesOnlyAllowedTravelsAndSlowsNearItsEnd) {
    RaceCameraWorld_SceneReferences* set = Set();
    CameraTrack_Controller* track = set->tracks[0].get();
    // One flag per travel, where 0 bars it and 1 allows it. They are set before the first frame,
    // and {0, 1} then leaves a single usable travel, the one at index 1.
    track->availableTravels = {0, 1};
    engine::Engine::RunFrame();
    set->EnableTrack(0, false);
    CameraTravel* fly = track->finalFinish.get();
    ASSERT_EQ(fly->availableTravels.size(), 1u);
    // The travel is picked by a random index, so the start is repeated. Each round also leaves the
    // walker part way along, which makes the zero expected after the next start a real check of
    // the reset.
    for (int start = 0; start < 5; ++start) {
        track->EndCameraTravel(true);
        EXPECT_EQ(fly->availableTravels[fly->randomIndex].spline, fly->travels[1].spline);
        EXPECT_EQ(fly->bezierWalker->NormalizedT, 0);
        EXPECT_TRUE(fly->animationActive);
        EXPECT_EQ(fly->virtualCamera->priority, engine::VirtualCamera::kTopPriority);
        engine::Engine::RunFrames(10);
        fly->Step();
        EXPECT_GT(fly->bezierWalker->NormalizedT, 0);
    }
    // Near the end it slows, never below a fifth of its speed.
    for (int i = 0; i < 60 * 20; ++i) {
        engine::Engine::RunFrame();
        fly->Step();
    }
    // Twenty seconds of steps at 60 frames a second bring the walker to the slow part. The 0.01
    // allows for rounding at the lower limit of a fifth.
    EXPECT_LT(fly->bezierWalker->speed, fly->travels[1].speed);
    EXPECT_GE(fly->bezierWalker->speed, fly->travels[1].speed / 5 - 0.01f);
    track->EndCameraTravel(false);
    EXPECT_FALSE(fly->animationActive);
    EXPECT_FALSE(fly->travels[1].spline->enabled());
}

// Covers both ends of the flag list. {0, 0} allows no travel, so a start is refused with a
// message. {1, 1, 1, 1} has more flags than the two travels there are, so the extra two are
// reported and ignored.
TEST_F(WorldCamerasTest, AFlyByWithNoTravelOrTooManyFlagsDoesNotBreak) {
    RaceCameraWorld_SceneReferences* set = Set();
    CameraTrack_Controller* track = set->tracks[0].get();
    track->availableTravels = {0, 0};
    set->tracksInverse[0]->availableTravels = {1, 1, 1, 1};
    testing_support::LogCapture log;
    engine::Engine::RunFrame();
    EXPECT_TRUE(log.Contains("more travel flags than travels"));
    EXPECT_EQ(set->tracksInverse[0]->finalFinish->availableTravels.size(), 2u);
    set->EnableTrack(0, false);
    track->EndCameraTravel(true);
    EXPECT_FALSE(track->finalFinish->animationActive);
    EXPECT_TRUE(log.Contains("has no travel"));
    // There is no travel to step along here, so the call has to return without reading one.
    track->finalFinish->Step();
}

TEST_F(WorldCamerasTest, EnableTrackSwitchesToOneTrackAndDirection) {
    RaceCameraWorld_SceneReferences* set = Set();
    engine::Engine::RunFrame();
    set->EnableTrack(0, true);
    EXPECT_EQ(set->Return_CurrentTrack(), set->tracksInverse[0].get());
    EXPECT_FALSE(set->tracks[0]->gameObject()->activeSelf());
    EXPECT_TRUE(set->tracksInverse[0]->gameObject()->activeSelf());
    // The track that was on must be switched off even though nothing replaces it, and the current
    // track becomes null, so callers have to check for that.
    set->EnableTrack(3, false);  // no such track in this scene
    EXPECT_EQ(set->Return_CurrentTrack(), nullptr);
    EXPECT_FALSE(set->tracksInverse[0]->gameObject()->activeSelf());
}

// Priorities decide the live camera here: the rig is lowest, the photo finish stands at the top
// less one and the fly-by at the top. Enable(false) on a rig camera asks for it to become live, it
// does not switch it off.
TEST_F(WorldCamerasTest, TheFinishCamerasOutrankTheRigAndTheRigLeavesThemAtTheEnd) {
    RaceCameraWorld_SceneReferences* set = Set();
    engine::Engine::RunFrame();
    StartRace();
    EXPECT_EQ(set->Return_CurrentTrack(), set->tracks[0].get());
    Cam(&RaceCamera_References::raceVirtualCamera)->Enable(false);
    CarAt({0, 0, 5});
    manager->OnCloseFinishStart();
    EXPECT_EQ(Live(), set->tracks[0]->closeFinish->closeFinishCam.get());
    Cam(&RaceCamera_References::raceVirtualCamera)->Enable(false);  // the rig cannot take over again
    EXPECT_EQ(Live(), set->tracks[0]->closeFinish->closeFinishCam.get());
    // The photo finish need not be switched off first, since the fly-by's higher priority is
    // enough to win.
    manager->OnPlayerReachedEnd();
    EXPECT_EQ(Live(), set->tracks[0]->finalFinish->virtualCamera.get());
    // The fly-by is moved by the manager's step, so it advances without the test calling the track
    // itself.
    manager->Step(true);
    EXPECT_GT(set->tracks[0]->finalFinish->bezierWalker->NormalizedT, 0);
    manager->Deactivate();
    EXPECT_FALSE(set->tracks[0]->finalFinish->animationActive);
}

}  // namespace
