// Track zones on the race car: zone mapping from the car's trigger, zone braking, the manual brake, the
// speed cap, the no-throttle query, walls, and the tunnel teleport to the next lap slot.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "race/general/RaceInputFeedbackData.h"
#include "tests/race/gameplay/RaceCarFixture.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// Checks what track zones, walls and a tunnel do to a car's speed, cap and place on the track. The
// zone tests begin with one track in slot 0; most hold the car with its driver off, hand it a
// zone, place it by distance along the track and run a single race step at a chosen speed. One
// test drives a car through real boxes instead, to cover the path from trigger to zone. The entry
// speed is read when the brake zone is set, so the current speed has to be in place before that
// call.
class RaceCarZones : public RaceCarFixture {
protected:
    void SetUp() override {
        RaceCarFixture::SetUp();
        AddTrack({0, 0, 0}, 0, 30, 25);
    }
    // A car on the track held by hand: its driver is off and each call runs one race step.
    RaceGameplayCar_Controller* HeldCar(bool player) {
        RaceGameplayCar_Controller* car = Spawn({0, 0, 5}, 0, CarData(player, player));
        DriverOf(car)->SetEnabled(false);
        return car;
    }
    // The body's velocity is in metres a second; 3.6 turns it into the km/h that zones and caps
    // use.
    static float Speed(RaceGameplayCar_Controller* car) { return glm::length(car->rigid->velocity()) * 3.6f; }
    // The physics step measures the speed; here the test sets it with the velocity.
    static void StepAt(RaceGameplayCar_Controller* car, float kmh) {
        SetSpeed(car, kmh);
        car->currentSpeed = kmh;
        car->Step();
    }
};

TEST_F(RaceCarZones, BrakeZoneBlendsFromTheEntrySpeedToTheWeightedTarget) {
    // The weight says how far from the entry speed to the minimum the target lies. At 0.5 it is
    // 220 − 0.5 · 70 = 185, and halfway along the stretch the car is held to 202.5. At 160 m,
    // beyond the stretch, the blend stays at 185. At weight 1 the target is the minimum itself,
    // 150.
    struct Case {
        float weight, along, expected;
    };
    // Entry at 220 km/h, minimum 150 km/h, a 100 m stretch.
    const Case cases[] = {
        {0.5f, 0, 220}, {0.5f, 50, 202.5f}, {0.5f, 100, 185}, {0.5f, 160, 185}, {1, 100, 150}};
    for (const Case& c : cases) {
        config->kestrixBrakeWeightNitro = c.weight;
        Kestrix_Zone_Data* zone = AddZone(0, 100, 100, false);
        zone->brakeZone = true;
        zone->minSpeedForBrake = 150;
        RaceGameplayCar_Controller* car = HeldCar(false);
        bool braked = false;
        car->onBrakingAction.Add([&](bool b) { braked = b; });
        // The zone takes its entry speed from here. StepAt later overwrites the value with 225,
        // yet the expected speed at 0 m is 220, so the zone must keep what it read on entry.
        car->currentSpeed = 220;
        car->Set_KestrixZone_Brake(zone);
        car->transform()->SetPosition(TrackPoint(0, 100 + c.along));
        // 225 lies above each expected speed, so every case has to brake, including the one at the
        // very start of the stretch.
        StepAt(car, 225);
        EXPECT_NEAR(Speed(car), c.expected, 0.05f) << c.weight << " " << c.along;
        EXPECT_TRUE(braked);
    }
}

TEST_F(RaceCarZones, BrakeZoneNeverSpeedsUpASlowerCarAndSparesCarsBelowItsMinimum) {
    Kestrix_Zone_Data* zone = AddZone(0, 100, 100, false);
    zone->brakeZone = true;
    zone->minSpeedForBrake = 150;
    zone->brakeStrength = 0.6f;
    RaceGameplayCar_Controller* car = HeldCar(false);
    // Starts as true so that the false checked below can only have come from the event.
    bool braked = true;
    car->onBrakingAction.Add([&](bool b) { braked = b; });
    car->currentSpeed = 220;
    car->Set_KestrixZone_Brake(zone);
    car->transform()->SetPosition(TrackPoint(0, 110));
    // Ten metres into a 100 m stretch is a tenth of the way from 220 down to 185, which gives
    // 216.5. At 170 the car is already slower, so its speed is left alone.
    StepAt(car, 170);  // the blend asks for 216.5 km/h here
    EXPECT_NEAR(Speed(car), 170, 0.05f);
    EXPECT_FALSE(braked);
    // The car is still above the zone's minimum of 150, so the brake input reports the zone's
    // strength even though no speed is taken off.
    EXPECT_FLOAT_EQ(car->Return_InputValue_Brake(), 0.6f);
    // Below the minimum the zone lets go of the car entirely and the brake input falls to 0.
    StepAt(car, 140);
    EXPECT_NEAR(Speed(car), 140, 0.05f);
    EXPECT_FLOAT_EQ(car->Return_InputValue_Brake(), 0);
}

TEST_F(RaceCarZones, PlayerInManualBrakeModeBrakesWithTheButtonOnly) {
    // With automatic braking off, neither the brake zone nor the zone's speed cap acts on the
    // player.
    RaceInputFeedbackData::automaticBrake = false;
    Kestrix_Zone_Data* zone = AddZone(0, 100, 100, false);
    zone->brakeZone = zone->maxVelocityZone = true;
    zone->minSpeedForBrake = 50;
    zone->maxVelocity = 100;
    RaceGameplayCar_Controller* car = HeldCar(true);
    car->currentSpeed = 190;
    car->Set_KestrixZone_Brake(zone);
    car->Set_KestrixZone_MaxVelocity(zone);
    // The end of the stretch is where the blend would ask for its lowest speed, so an unchanged
    // 190 shows that the zone is ignored.
    car->transform()->SetPosition(TrackPoint(0, 200));
    StepAt(car, 190);
    EXPECT_NEAR(Speed(car), 190, 0.05f);
    EXPECT_FLOAT_EQ(car->Return_RuntimeMaxSpeed(), TestCar::kMaxSpeed);
    GameplayCar_Inputs in;
    in.brakeInput = 1;
    car->Set_FramesInputs(in);
    StepAt(car, 190);
    // The button takes off 200 km/h per second: one step of a sixtieth of a second brings 190 down
    // to about 186.7.
    EXPECT_NEAR(Speed(car), 190 - 200 * engine::Time::deltaTime(), 0.05f);
}

TEST_F(RaceCarZones, SpeedCapFollowsZonesWallsAndNitro) {
    Kestrix_Zone_Data* zone = AddZone(0, 100, 100, false);
    zone->maxVelocityZone = true;
    zone->maxVelocity = 150;
    config->kestrixBrakeWeightNitro = 0.5f;
    config->wallScrapeSpeedReductionPercent = 20;
    RaceGameplayCar_Controller* car = HeldCar(false);
    EXPECT_FLOAT_EQ(car->Return_RuntimeMaxSpeed(), 200);
    EXPECT_FALSE(car->Return_HandlingMode());
    car->Set_KestrixZone_MaxVelocity(zone);
    // Half the weight moves the cap half of the way from 200 to the zone's 150, giving 175.
    EXPECT_FLOAT_EQ(car->Return_RuntimeMaxSpeed(), 175);
    EXPECT_TRUE(car->Return_HandlingMode());
    // The zone remains set; only its hold on the cap is suspended, so the cap returns to 200.
    car->Set_CanKestrixBrake(false);  // as while nitro burns
    EXPECT_FLOAT_EQ(car->Return_RuntimeMaxSpeed(), 200);
    // Null clears the zone, which leaves the wall as the one thing lowering the cap: 200 less 20
    // per cent is 160.
    car->Set_KestrixZone_MaxVelocity(nullptr);
    car->touchingWall = true;
    EXPECT_FLOAT_EQ(car->Return_RuntimeMaxSpeed(), 160);
    // The extra speed is added after the wall's cut: 160 + 15 = 175. Added before it, the result
    // would be (200 + 15) · 0.8 = 172.
    car->Set_InputsMaxSpeed(15);
    EXPECT_FLOAT_EQ(car->Return_RuntimeMaxSpeed(), 175);
}

TEST_F(RaceCarZones, DrivingThroughZoneBoxesSetsAndClearsThem) {
    Kestrix_Zone_Data* enter = AddZone(0, 40, 30, false);
    enter->brakeZone = enter->noThrottleZone = enter->curve = true;
    enter->curveStrenghtLevel = Kestrix_Zone_Data::StrenghtLevel::Strong;
    enter->minSpeedForBrake = 500;  // marks the zone without slowing the car
    enter->minSpeedForNoThrottle = 10;
    Kestrix_Zone_Data* leave = AddZone(0, 90, 10, true);
    // The flags on an exit box choose which kinds of zone it clears, so all four are set.
    leave->brakeZone = leave->noThrottleZone = leave->curve = leave->maxVelocityZone = true;
    RaceGameplayCar_Controller* car = Spawn({0, 0, 5}, 0, CarData(false, false));
    car->Set_KestrixZone_MaxVelocity(enter);  // an exit box clears a kind that an entry box never set too
    // Proves that the loop really looked at the car between the boxes; without it the checks
    // inside could be skipped unnoticed.
    bool inside = false;
    for (int i = 0; i < 60 * 10 && car->transform()->position().z < 100; ++i) {
        engine::Engine::RunFrames(1);
        const float z = car->transform()->position().z;
        // Keeps 5 m clear of the boxes at 40 and 90, because the exact frame in which a box is
        // touched isn't what is tested.
        if (z > 45 && z < 85) {
            inside = true;
            EXPECT_TRUE(car->Return_BrakeZone());
            // The strong level reads as 2, and -1 stands for no curve.
            EXPECT_EQ(car->Return_CurveZone(), 2);
            EXPECT_TRUE(car->Return_InNoThrottleZone());
        }
    }
    ASSERT_TRUE(inside);
    EXPECT_FALSE(car->Return_BrakeZone());
    EXPECT_EQ(car->Return_CurveZone(), -1);
    EXPECT_FALSE(car->Return_InNoThrottleZone());
    EXPECT_FALSE(car->maxVelocityZone);
}

TEST_F(RaceCarZones, AFinishZoneCountsOnTheLastLapOnly) {
    AddTrack({0, 0, 2000}, 0, 30, 25);
    Kestrix_Zone_Data* finish = AddZone(1, 40, 10, true);
    finish->finishZone = true;
    RaceGameplayCar_Controller* car = HeldCar(false);
    // HeldCar spawns the car without a lap count, so the total is set here to match the two
    // tracks.
    car->Set_TotalLaps(2);
    car->kestrixDetector->OnTriggerEnter(*finish->box);
    EXPECT_EQ(car->Return_CurrentLap(), 1);  // slot 0 does not even know the box
    // Lap 2 moves the car to slot 1, where the finish box lies, so the same trigger now counts.
    car->Set_CurrentLap(2);
    car->kestrixDetector->OnTriggerEnter(*finish->box);
    EXPECT_TRUE(car->Return_ReachEnd());
}

TEST_F(RaceCarZones, AWallHitAheadSlowsThePlayerAndStiffensTheSteering) {
    config->wallCrashSpeedReduce = engine::AnimationCurve::Linear(0, 0, 10, 50);
    RaceGameplayCar_Controller* car = HeldCar(true);
    std::vector<std::string> kinds;
    car->onImpactAction.Add(
        [&](const std::string& kind, float, const std::string&) { kinds.push_back(kind); });
    GameObject* wall = GameObject::Create("Wall", scene);
    wall->SetLayer(14);
    engine::Collision hit;
    hit.gameObject = wall;
    SetSpeed(car, 100);
    // A hit on the side marks the wall as touched but takes off no speed and doesn't stiffen the
    // steering.
    car->CollisionEnter(hit, 10, "Left");
    EXPECT_NEAR(glm::length(car->rigid->velocity()) * 3.6f, 100, 0.01f);
    EXPECT_TRUE(car->Return_TouchingWall());
    EXPECT_EQ(car->carSectionSteeringWheel.crashStiffnessDur, 0);
    // The same impact from ahead is looked up on the curve, where 10 gives 50, and the car drops
    // from 100 to 50 km/h.
    car->CollisionEnter(hit, 10, "Ahead");
    EXPECT_NEAR(glm::length(car->rigid->velocity()) * 3.6f, 50, 0.01f);
    EXPECT_GT(car->carSectionSteeringWheel.crashStiffnessDur, 0);
    car->CollisionExit(hit);
    EXPECT_FALSE(car->Return_TouchingWall());
    hit.gameObject = car->gameObject();
    car->CollisionEnter(hit, 1, "Ahead");
    // The event is raised for hits on other things as well: the last one, with the car's own
    // object, comes with an empty kind.
    EXPECT_EQ(kinds, (std::vector<std::string>{"wall", "wall", ""}));
}

// Starts without a track, unlike the zone fixture, because the test needs two tracks at chosen
// places and headings.
class RaceCarTunnel : public RaceCarFixture {};

TEST_F(RaceCarTunnel, PassingATunnelPutsTheCarOnTheNextTrackKeepingItsOffsetAndSpeed) {
    AddTrack({0, 0, 0}, 0, 10);
    AddTrack({1500, 0, 0}, 90, 10, 7);
    GameObject* fromFrame = GameObject::Create("From", scene);
    fromFrame->transform()->SetPositionAndRotation({0, 0, 150}, engine::math::Euler({0, 0, 0}));
    GameObject* toFrame = GameObject::Create("To", scene);
    toFrame->transform()->SetPositionAndRotation({1550, 0, 0}, engine::math::Euler({5, 90, 0}));
    // Measured from the from-frame at z 150, the car is 1 m to the left and 2 m behind, and this
    // offset must reappear at the other end.
    RaceGameplayCar_Controller* car = Spawn({-1, 0, 148}, 0, CarData(true, true), 2);
    DriverOf(car)->SetEnabled(false);
    car->Set_TargetWaypoint(8);
    car->rigid->SetVelocity({3, 0, 20});  // sliding sideways through the tunnel
    Vector3 told{0};
    car->onTeleport.Add([&](Vector3 p) { told = p; });
    int lap = 0;
    car->onCurrentLapAction.Add([&](int l) { lap = l; });

    // The target is 8. A tunnel at waypoint 11 is too far ahead of it and the car is refused; one
    // at waypoint 9 is only one further and lets it through.
    EXPECT_FALSE(car->TryToTeleport(*fromFrame->transform(), *toFrame->transform(), 11, 2));
    EXPECT_TRUE(car->TryToTeleport(*fromFrame->transform(), *toFrame->transform(), 9, 2));
    EXPECT_EQ(lap, 2);
    EXPECT_EQ(car->Return_CurrentTrackIndex(), 1);
    EXPECT_EQ(car->Return_TargetWaypoint(), 1);  // two frames behind with a target one short of the tunnel's
    // 1 m left and 2 m behind the frame, in the to-frame's full axes (pitched by 5 degrees).
    const engine::Transform* to = toFrame->transform();
    EXPECT_NEAR(glm::length(told - car->transform()->position()), 0, 1e-3f);
    // The to-frame faces along x, so its left is towards positive z: 1 m left becomes z = 1, and 2
    // m behind becomes about 2 m less in x.
    EXPECT_NEAR(told.z, 1 - 0, 0.05f);
    EXPECT_NEAR(told.x, 1550 - 2 * std::cos(5 * engine::math::kDeg2Rad), 0.05f);
    // The call itself levels the frame it was given, from 5 degrees to 0. That is why the x check
    // above uses the constant 5 and not the frame's present axes.
    EXPECT_NEAR(to->eulerAngles().x, 0, 1e-3f);  // the frames are left level
    const Vector3 v = car->rigid->velocity();
    EXPECT_NEAR(glm::length(v), std::sqrt(409.0f), 1e-3f);
    // The whole speed, √(3² + 20²) ≈ 20.2, now points along the new track: the sideways part is
    // turned forward, not lost.
    EXPECT_NEAR(v.x / glm::length(v), 1, 1e-3f);

    // Waypoints and zones of the new slot are the ones the car now knows.
    car->Enter_Waypoint(*tracks[1]->trackWaypointContainer->waypoints[4]->boxCollider);
    EXPECT_EQ(car->Return_TargetWaypoint(), 5);
    car->Enter_Waypoint(*tracks[0]->trackWaypointContainer->waypoints[6]->boxCollider);
    // Waypoint 6 of the old track would have moved the target to 7; its box no longer counts after
    // the teleport.
    EXPECT_EQ(car->Return_TargetWaypoint(), 5);
}

}  // namespace
