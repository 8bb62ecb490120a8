// The race car on a track: target waypoint, distance score, progress, laps, the finish and the final drift.

#include <gtest/gtest.h>

#include <limits>

#include "tests/race/gameplay/RaceCarFixture.h"

using engine::Vector3;

namespace {

// Builds straight tracks from waypoints, spawns cars on them, and checks how far along the car
// thinks it is. Some tests let the driver race through engine frames; others switch the driver off
// and call the waypoint and lap methods by hand. A lap takes one track slot, so the current lap
// chooses which track's waypoints count. Reaching the finish waypoint in the last lap raises the
// lap once more, ends the car's race and starts the drift that brings it to rest.
class RaceCarTrack : public RaceCarFixture {};

TEST_F(RaceCarTrack, DrivesOneLapScoringProgressAndFinishesIntoAFrozenDrift) {
    AddTrack({0, 0, 0}, 0, 20, 9);
    RaceGameplayCar_Controller* car = Spawn({0, 0, 5}, 0, CarData(true, true));
    car->Set_OrderScore(3);
    // The car stands 5 m past waypoint 0, so the first waypoint still ahead is 1.
    EXPECT_EQ(car->Return_TargetWaypoint(), 1);

    std::vector<int> laps;
    int finishes = 0, driftEnds = 0;
    bool driftStarted = false;
    car->onCurrentLapAction.Add([&](int lap) { laps.push_back(lap); });
    car->onReachFinishLineAction.Add([&](RaceGameplayCar_Controller* c) { finishes += c == car; });
    // One event reports both ends of the drift: true marks its start, false counts an end, so a
    // drift that ended twice would show as 2.
    car->onEndDrift.Add([&](bool active, bool) { active ? (void)(driftStarted = true) : (void)++driftEnds; });

    engine::Engine::RunFrames(1);
    // The score starts at zero at the spawn point because the 5 m between waypoint 0 and the car
    // are taken off.
    EXPECT_FLOAT_EQ(car->distanceScore_ReduceBoth[0], 5);
    EXPECT_FLOAT_EQ(car->distanceScore_ReducePlayable[0], 20 * 10);  // waypoints 9..18 to the last
    EXPECT_NEAR(car->Return_TrackProgress(), 0, 0.5f);

    float lastScore = car->Return_FullTrackScore();
    bool reached4 = false;
    // The limit is 20 seconds at 60 frames a second. It stops a car that doesn't finish from
    // hanging the test, and the assertion after the loop then reports it.
    for (int frame = 0; frame < 60 * 20 && !car->Return_ReachEnd(); ++frame) {
        engine::Engine::RunFrames(1);
        // The hundredth of slack absorbs float rounding between two frames; a larger step back
        // would mean the score lost ground at a waypoint change.
        EXPECT_GE(car->Return_FullTrackScore(), lastScore - 0.01f);
        lastScore = car->Return_FullTrackScore();
        // Five metres past waypoint 3 the target must already be 4. The flag makes the check run
        // once, on the first frame beyond that point, because later frames rightly have higher
        // targets.
        if (car->transform()->position().z > 3 * kSpacing + 5 && !reached4) {
            reached4 = true;
            EXPECT_EQ(car->Return_TargetWaypoint(), 4);
            EXPECT_GT(car->Return_TrackProgress(), 20);
        }
    }
    ASSERT_TRUE(car->Return_ReachEnd());
    EXPECT_TRUE(reached4);
    EXPECT_EQ(finishes, 1);
    // With one lap to drive, the finish moves the car from lap 1 to lap 2, so a finished car's lap
    // is one past its total.
    EXPECT_EQ(laps, std::vector<int>{2});
    EXPECT_EQ(car->Return_CurrentLap(), 2);
    // Full progress is measured at finish waypoint 9, although the track runs on to waypoint 19.
    EXPECT_FLOAT_EQ(car->Return_TrackProgress(), 100);
    // Third place aims six waypoints past the finish waypoint.
    EXPECT_EQ(car->Return_TargetWaypoint(), 15);
    EXPECT_TRUE(car->Return_StopBehaviour());

    RunSeconds(8);
    EXPECT_TRUE(driftStarted);
    EXPECT_EQ(driftEnds, 1);
    EXPECT_LT(glm::length(car->rigid->velocity()), 0.01f);
    // Infinite drag shows that the body is frozen; the speed check alone would also pass for a car
    // that had merely rolled to a stop.
    EXPECT_TRUE(std::isinf(car->rigid->drag()));
    // The drift aimed at waypoint 15, so the car must come to rest beyond waypoint 14 and not
    // short of it.
    EXPECT_GT(car->transform()->position().z, 14 * kSpacing);
}

// The progress and the lead over the player are worked out only when someone listens: a listener gets
// them every frame, equal to the car's own answers.
TEST_F(RaceCarTrack, ProgressAndLeadReachTheirListenersEveryFrame) {
    AddTrack({0, 0, 0}, 0, 20, 9);
    RaceGameplayCar_Controller* player = Spawn({0, 0, 5}, 0, CarData(true, true));
    RaceGameplayCar_Controller* rival = Spawn({6, 0, 30}, 0, CarData(false, false));
    int progressCalls = 0, leadCalls = 0;
    float lastLead = 0;
    rival->onRaceProgresAction.Add([&](int progress) {
        // Listeners get whole per cent, cut off and not rounded: 12.9 is told as 12.
        EXPECT_EQ(progress, static_cast<int>(rival->Return_TrackProgress()));
        ++progressCalls;
    });
    rival->stepDistanceScoreAction.Add([&](float lead) {
        // An exact float comparison holds here only because the lead comes from the same two
        // scores the cars return at the moment of the call.
        EXPECT_EQ(lead, rival->Return_FullTrackScore() - player->Return_FullTrackScore());
        lastLead = lead;
        ++leadCalls;
    });
    RunSeconds(2);
    // Two seconds are 120 frames, so the exact count rules out both a skipped frame and a second
    // call in one frame.
    EXPECT_EQ(progressCalls, 120);
    EXPECT_EQ(leadCalls, 120);
    // The margin lets the player win back up to 10 m of the 25 in these two seconds.
    EXPECT_GT(lastLead, 15) << "the rival started 25 m ahead";
    EXPECT_GT(rival->Return_TrackProgress(), 5);
}

TEST_F(RaceCarTrack, AFinalDriftWhoseWaypointIsMissedStillEnds) {
    GameplayTrack_Controller* track = AddTrack({0, 0, 0}, 0, 20, 3);
    // The run-out's boxes never trigger: the car can only pass its end waypoint, not touch it.
    for (int i = 4; i < 20; ++i) track->trackWaypointContainer->waypoints[i]->boxCollider->SetEnabled(false);
    RaceGameplayCar_Controller* car = Spawn({0, 0, 5}, 0, CarData(false, false));
    car->Set_OrderScore(8);
    int driftEnds = 0;
    car->onEndDrift.Add([&](bool active, bool) { driftEnds += !active; });
    RunSeconds(20);
    // Checked before the drift, so that a car that failed to arrive isn't mistaken for a drift
    // that failed to end.
    ASSERT_TRUE(car->Return_ReachEnd());
    EXPECT_EQ(driftEnds, 1);
    EXPECT_LT(glm::length(car->rigid->velocity()), 0.01f);
}

TEST_F(RaceCarTrack, ACarBehindEveryWaypointStartsTowardTheFirst) {
    AddTrack({0, 0, 0}, 0, 6);
    RaceGameplayCar_Controller* car = Spawn({0, 0, -30}, 0, CarData(false, false));
    EXPECT_EQ(car->Return_TargetWaypoint(), 0);
    // Without throttle the car is still behind waypoint 0 when the score is read.
    DriverOf(car)->inputs.throttleInput = 0;
    engine::Engine::RunFrames(2);
    // A car 30 m behind the start scores zero, not a negative distance.
    EXPECT_FLOAT_EQ(car->Return_FullTrackScore(), 0);
}

TEST_F(RaceCarTrack, EnteringWaypointsMovesTheTargetForwardOnly) {
    GameplayTrack_Controller* track = AddTrack({0, 0, 0}, 0, 6);
    // Both cars stand 500 m to the side of the track and no frame is run, so the target changes
    // only through the calls in the loop.
    RaceGameplayCar_Controller* player = Spawn({-500, 0, -30}, 0, CarData(true, true));
    RaceGameplayCar_Controller* rival = Spawn({500, 0, -30}, 0, CarData(false, false));
    for (auto* d : drivers) d->SetEnabled(false);
    auto box = [&](int i) -> engine::Collider& {
        return *track->trackWaypointContainer->waypoints[i]->boxCollider;
    };
    struct Case {
        int target, entered, expected;
        bool backwards;
    };
    // The track has waypoints 0 to 5. Entering the target or a later waypoint sets the target to
    // the one after it: 2 entering 4 gives 5. Past the end it wraps to 0 only if 5 was itself the
    // target; otherwise it stays at 5.
    const Case cases[] = {
        {2, 2, 3, false},   // the target waypoint itself
        {2, 4, 5, false},   // a skipped one
        {5, 5, 0, false},   // the last waypoint as the target wraps
        {3, 5, 5, false},   // past the last with a lower target: stays on the last waypoint
        {-1, 1, 0, false},  // no target yet
        {4, 2, 4, true},    // behind the target
    };
    for (const Case& c : cases) {
        for (RaceGameplayCar_Controller* car : {player, rival}) {
            car->Set_TargetWaypoint(c.target);
            // The same two cars go through all the cases, so the flag is cleared before the call
            // it is meant to test.
            car->carSectionRespawn.Set_GoingBackwards(false);
            car->Enter_Waypoint(box(c.entered));
            EXPECT_EQ(car->Return_TargetWaypoint(), c.expected) << c.target << " " << c.entered;
            // Entering a waypoint behind the target marks the player as going backwards; the
            // rival's flag stays clear.
            EXPECT_EQ(car->carSectionRespawn.goingBackwards, c.backwards && car == player);
        }
    }
}

TEST_F(RaceCarTrack, AFinishWaypointBeforeTheLastLapDoesNothing) {
    GameplayTrack_Controller* first = AddTrack({0, 0, 0}, 0, 6, 4);
    AddTrack({0, 0, 1000}, 0, 6, 4);
    RaceGameplayCar_Controller* car = Spawn({0, 0, 5}, 0, CarData(false, false), 2);
    DriverOf(car)->SetEnabled(false);
    // This is lap 1 of 2, so the finish waypoint changes neither the lap nor the end flag.
    car->Enter_FinishAndCloseFinishZones(*first->trackWaypointContainer->waypoints[4]->boxCollider);
    EXPECT_EQ(car->Return_CurrentLap(), 1);
    EXPECT_FALSE(car->Return_ReachEnd());
    car->Set_CurrentLap(2);
    // Lap 2 is driven on the second track, so the box has to come from that track.
    car->Enter_FinishAndCloseFinishZones(*tracks[1]->trackWaypointContainer->waypoints[4]->boxCollider);
    EXPECT_TRUE(car->Return_ReachEnd());
    EXPECT_EQ(car->Return_CurrentLap(), 3);
}

TEST_F(RaceCarTrack, SeveralLapsMeasureWholeMiddleTracksAndTheLastUpToItsFinish) {
    AddTrack({0, 0, 0}, 0, 6);
    AddTrack({0, 0, 1000}, 0, 8);
    AddTrack({0, 0, 2000}, 0, 10, 6);
    RaceGameplayCar_Controller* car = Spawn({0, 0, 5}, 0, CarData(false, false), 3);
    // Six waypoints have 5 gaps and eight have 7. The last track has ten but counts only the 6
    // gaps up to its finish waypoint. The 5 m the car starts ahead are not taken off these
    // lengths.
    EXPECT_EQ(car->distanceScore_Playable, (std::vector<float>{5 * kSpacing, 7 * kSpacing, 6 * kSpacing}));
}

TEST_F(RaceCarTrack, InfiniteLoopNeverAddsALap) {
    AddTrack({0, 0, 0}, 0, 6, 4);
    config->infiniteLoop = true;
    RaceGameplayCar_Controller* car = Spawn({0, 0, 5}, 0, CarData(false, false));
    // Both ways of adding a lap are tried; in a one-lap race a counted lap would also have ended
    // the car's race.
    car->AddLap();
    car->TryToAddLap();
    EXPECT_EQ(car->Return_CurrentLap(), 1);
    EXPECT_FALSE(car->Return_ReachEnd());
}

}  // namespace
