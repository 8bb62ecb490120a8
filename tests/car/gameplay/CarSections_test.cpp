// Rules of the car's sections checked one at a time on a spawned test car, mostly without stepping.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/car/gameplay/CarFixture.h"

using engine::Vector3;

namespace {

// Checks the car's sections against state set by hand. The fixture spawns one car at the origin
// and cancels it, so that engine frames leave its physics step out, and the tests write inputs,
// slips or speeds straight into the fields before calling a section's method. Many walk a table of
// cases with the expected values beside the inputs. Tests that need real ground contact or the
// car's own frame loop call UnCancel first, and the steering helper's test cancels again once the
// car has settled. The broken-car test spoils templates before spawning to reach the validation
// messages.
class CarRules : public CarFixture {
protected:
    void SetUp() override {
        CarFixture::SetUp();
        Spawn({0, 0, 0});
        car->Cancel();  // rules are driven by hand here
    }
    GameplayCar_Wheel& FL() { return *car->FrontLeftWheelCollider; }
    GameplayCar_Wheel& FR() { return *car->FrontRightWheelCollider; }
    GameplayCar_Wheel& RL() { return *car->RearLeftWheelCollider; }
    GameplayCar_Wheel& RR() { return *car->RearRightWheelCollider; }
    // Sets the gear state, runs a single FixedStep and returns the shifts it announced. The event
    // fires when a shift begins, so no frames are needed for the shift delay.
    std::vector<std::pair<int, int>> ShiftsFrom(int gear, int direction, float rpm, float speed) {
        auto& g = car->carSectionGear;
        g.currentGear = gear;
        g.direction = direction;
        // A shift begun by an earlier case never finishes here, as no frame runs, so its flag is
        // cleared by hand.
        g.changingGear = false;
        car->carSectionEngine.engineRPM = rpm;
        car->currentSpeed = speed;
        std::vector<std::pair<int, int>> shifts;
        engine::Delegate<void(int, int)> h([&](int a, int b) { shifts.push_back({a, b}); });
        g.onGearChangeAction.Add(h);
        g.FixedStep();
        // The listener holds a reference to the local vector and must be gone before the function
        // returns.
        g.onGearChangeAction.Remove(h);
        return shifts;
    }
};

TEST(InputsTest, ClampKeepsEachInputInItsRange) {
    GameplayCar_Inputs in;
    in.throttleInput = 2;
    in.brakeInput = -1;
    in.handbrakeInput = 0.5f;
    in.clutchInput = 7;
    in.steerInput = -3;
    in.Clamp();
    EXPECT_EQ(in.throttleInput, 1);
    EXPECT_EQ(in.brakeInput, 0);
    EXPECT_EQ(in.handbrakeInput, 0.5f);
    EXPECT_EQ(in.clutchInput, 1);
    EXPECT_EQ(in.steerInput, -1);
}

TEST_F(CarRules, AutomaticShiftingFollowsRpmAndSpeed) {
    using Shifts = std::vector<std::pair<int, int>>;
    struct Case {
        int gear, direction;
        float rpm, speed;
        Shifts expected;
    };
    // Gear 0 shifts up at 6000 RPM and a speed of 60, but not at 59.9. Gear 3 holds at 3000 RPM
    // and 150, and drops when either the RPM is down to 1999 or the speed to 132. Gear 6 has
    // nothing above it and gear 0 nothing below. Direction -1 shifts neither way, while direction
    // 0 refuses the up-shift but still allows the down-shift.
    const Case cases[] = {
        {0, 1, 6000, 60, {{0, 1}}},  {0, 1, 6000, 59.9f, {}},     {6, 1, 8000, 300, {}},
        {3, 1, 3000, 150, {}},       {3, 1, 1999, 150, {{3, 2}}}, {3, 1, 3000, 132, {{3, 2}}},
        {3, -1, 8000, 300, {}},      {3, -1, 1000, 10, {}},       {3, 0, 8000, 300, {}},
        {3, 0, 1000, 150, {{3, 2}}}, {0, 1, 1000, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShiftsFrom(c.gear, c.direction, c.rpm, c.speed), c.expected)
            << c.gear << " " << c.rpm << " " << c.speed;
}

TEST_F(CarRules, GearChangeEndsAfterTheDelayAndDropsTheRpmOnUpShifts) {
    auto& g = car->carSectionGear;
    auto& e = car->carSectionEngine;
    g.onGearChangeAction.Add(&e, &CarSection_Engine::OnGearChange);
    int ended = 0;
    g.onGearChangeEndAction.Add([&] { ++ended; });
    e.engineRPM = e.engineRPMRaw = 6000;
    g.GearShiftTo(1);
    EXPECT_TRUE(g.changingGear);
    EXPECT_EQ(g.currentGear, 0);
    // The RPM falls by the ratio of new gear to old, 6 over 10, and by a further 0.45: 6000
    // becomes 1620. It does so at the start of the shift, while the current gear is still 0.
    EXPECT_NEAR(e.engineRPM, 6000 * 6.0f / 10 * 0.45f, 0.01f);
    RunSeconds(0.4f);
    EXPECT_EQ(g.currentGear, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(g.currentGear, 1);
    EXPECT_FALSE(g.changingGear);
    EXPECT_EQ(ended, 1);
    float before = e.engineRPM;
    g.GearShiftTo(-1);  // reverse: first gear's ratio, backwards; a down-shift leaves the RPM alone
    EXPECT_EQ(e.engineRPM, before);
    // Reverse is kept as a direction, not as a gear number of its own: the gear ends at 0 with
    // direction -1.
    RunSeconds(0.6f);
    EXPECT_EQ(g.currentGear, 0);
    EXPECT_EQ(g.direction, -1);
    g.GearShiftTo(7);  // outside the table
    g.GearShiftTo(0);  // the current gear
    EXPECT_FALSE(g.changingGear);
}

TEST_F(CarRules, LaunchRampRisesWithThrottleAndFallsWithout) {
    auto& g = car->carSectionGear;
    car->currentFramesInputs.throttleInput = 0.5f;
    // Uncapped, 200 steps of 0.5 × dt would reach about 1.67 at a 1/60 s frame, so this run leans
    // on the upper limit.
    for (int i = 0; i < 200; ++i) g.Step();
    EXPECT_LE(g.launched, 1.0f);
    float dt = engine::Time::deltaTime();
    g.launched = 0.5f;
    g.Step();
    EXPECT_NEAR(g.launched, 0.5f + 0.5f * dt, 1e-6f);
    car->currentFramesInputs.throttleInput = 0.05f;
    g.Step();
    // The rise scales with the pedal, 0.5 × dt, but the fall at 0.05 throttle is a full dt: so
    // light a touch counts as released.
    EXPECT_NEAR(g.launched, 0.5f + 0.5f * dt - dt, 1e-6f);
    g.launched = 0;
    g.Step();
    EXPECT_EQ(g.launched, 0);
}

TEST_F(CarRules, SteerAnglesPerWheelSideAndToe) {
    struct Case {
        float steer, maxAngle, toe;
        float left, right;
    };
    // The inner wheel turns further: a full right at 40 gives 36.84 on the left and 46.12 on the
    // right, and a left turn mirrors them. Toe is added on the left and subtracted on the right,
    // after the steer scaling, so half lock with toe 1 gives 19.42 and 22.06.
    const Case cases[] = {
        {1, 40, 0, 36.84f, 46.12f},
        {-1, 40, 0, -46.12f, -36.84f},
        {0, 40, 0.5f, 0.5f, -0.5f},
        {0.5f, 40, 1, 0.5f * 36.84f + 1, 0.5f * 46.12f - 1},
    };
    for (const Case& c : cases) {
        FL().toe = FR().toe = c.toe;
        FL().ApplySteering(c.steer, c.maxAngle);
        FR().ApplySteering(c.steer, c.maxAngle);
        EXPECT_NEAR(FL().wheelCollider->steerAngle, c.left, 0.01f) << c.steer;
        EXPECT_NEAR(FR().wheelCollider->steerAngle, c.right, 0.01f) << c.steer;
    }
}

TEST_F(CarRules, TorqueThresholdsAndTheSpeedLimit) {
    auto& w = RL();
    car->currentSpeed = 100;
    struct Case {
        float torque, motor, brake;
    };
    // A torque of magnitude 1 counts as none, while 1.01 and -300 pass unchanged.
    for (const Case& c : {Case{1, 0, 0}, Case{-1, 0, 0}, Case{1.01f, 1.01f, 1.01f}, Case{-300, -300, -300}}) {
        car->ABS = false;
        w.ApplyMotorTorque(c.torque);
        w.ApplyBrakeTorque(c.torque);
        EXPECT_EQ(w.wheelCollider->motorTorque, c.motor) << c.torque;
        EXPECT_EQ(w.wheelCollider->brakeTorque, c.brake) << c.torque;
    }
    car->currentSpeed = car->statMaxSpeed + 0.1f;
    w.ApplyMotorTorque(500);
    EXPECT_EQ(w.wheelCollider->motorTorque, 0);
    // Back below the limit first, so the next zero is due to the killed engine and not to the
    // speed.
    car->currentSpeed = 10;
    car->carSectionEngine.KillEngine();
    w.ApplyMotorTorque(500);
    EXPECT_EQ(w.wheelCollider->motorTorque, 0);
}

TEST_F(CarRules, AntiLockCutsTheBrakeAtItsThreshold) {
    auto& w = FL();
    struct Case {
        bool abs;
        float handbrake, slip, torque;
        bool act;
        float brake;
    };
    // The cases fit one rule: the size of the slip times the torque, the torque held to 0..1, must
    // reach 0.35. So 0.7 × 0.5 acts, 0.5 × 0.5 does not, and slip 0.34 stays short even at 500.
    // Acting sets the brake to 0, and a handbrake of 0.2 keeps the anti-lock out.
    const Case cases[] = {
        {true, 0, 0.35f, 500, true, 0},  {true, 0, -0.35f, 500, true, 0}, {true, 0, 0.34f, 500, false, 500},
        {true, 0, 0.5f, 0.5f, false, 0}, {true, 0, 0.7f, 0.5f, true, 0},  {true, 0.2f, 1, 500, false, 500},
        {false, 0, 1, 500, false, 500},  {true, 0, 1, 0, false, 0},
    };
    for (const Case& c : cases) {
        car->ABS = c.abs;
        car->ABSAct = false;
        car->currentFramesInputs.handbrakeInput = c.handbrake;
        w.wheelHit.forwardSlip = c.slip;
        w.ApplyBrakeTorque(c.torque);
        EXPECT_EQ(car->ABSAct, c.act) << c.slip << " " << c.torque;
        EXPECT_EQ(w.wheelCollider->brakeTorque, c.brake) << c.slip << " " << c.torque;
    }
}

TEST_F(CarRules, PedalThresholdsAndDrivenWheelTorque) {
    car->ABS = false;
    car->currentSpeed = 10;
    // A reference to the car's own inputs, so assigning {} below releases every pedal on the car.
    auto& in = car->currentFramesInputs;
    const float b = car->carSectionEngine.brakeTorque;
    struct Case {
        float brake, handbrake;
        float front, rear;  // brake torque
    };
    // A brake pedal counts from 0.05, with the rear wheels at 0.7 of the front torque. The
    // handbrake is ignored at 0.5, and at 0.6 it brakes the rear wheels alone.
    const Case cases[] = {
        {0.05f, 0, 0.05f * b, 0.05f * b * 0.7f},
        {0.0499f, 0, 0, 0},
        {0, 0.5f, 0, 0},
        {0, 0.6f, 0, 0.6f * b},
    };
    for (const Case& c : cases) {
        in = {};
        in.brakeInput = c.brake;
        in.handbrakeInput = c.handbrake;
        car->carSectionWheels.Wheels_FixedStep();
        EXPECT_NEAR(FL().wheelCollider->brakeTorque, c.front, 1e-3f) << c.brake << " " << c.handbrake;
        EXPECT_NEAR(RL().wheelCollider->brakeTorque, c.rear, 1e-3f) << c.brake << " " << c.handbrake;
    }
    in = {};
    in.throttleInput = 1;
    car->carSectionEngine.engineRPM = 4000;
    car->carSectionWheels.Wheels_FixedStep();
    // 32 N m at 4000 RPM × first gear 10 × final drive 0.95 × throttle 1 × (1 + 1) × two driven wheels.
    EXPECT_NEAR(RL().wheelCollider->motorTorque, 32 * 10 * 0.95f * 2 * 2, 0.01f);
    EXPECT_EQ(RR().wheelCollider->motorTorque, RL().wheelCollider->motorTorque);
    EXPECT_EQ(FL().wheelCollider->motorTorque, 0);
    in.clutchInput = 1;
    car->carSectionWheels.Wheels_FixedStep();
    EXPECT_EQ(RL().wheelCollider->motorTorque, 0);
    EXPECT_EQ(car->carSectionWheels.Return_PoweredWheels(), 2);
}

TEST_F(CarRules, StabilityVerdictsForUnderAndOverSteering) {
    struct Case {
        float fl, fr, rl, rr;
        bool under, over;
    };
    // With both wheels of an axle slipping alike, the limit lies between 0.2, which passes, and
    // 0.25, which does not. Negative rear slip counts like positive, and both verdicts can hold at
    // once.
    const Case cases[] = {
        {0.3f, 0.3f, 0.1f, 0.1f, true, false},       // front sliding wide
        {0.05f, 0.05f, -0.3f, -0.25f, false, true},  // tail stepping out
        {0.25f, 0.25f, 0.25f, 0.25f, true, true},
        {0.2f, 0.2f, 0.2f, 0.2f, false, false},
    };
    for (const Case& c : cases) {
        FL().wheelHit.sidewaysSlip = c.fl;
        FR().wheelHit.sidewaysSlip = c.fr;
        RL().wheelHit.sidewaysSlip = c.rl;
        RR().wheelHit.sidewaysSlip = c.rr;
        car->ESPCheck(0);
        EXPECT_EQ(car->underSteering, c.under);
        EXPECT_EQ(car->overSteering, c.over);
        EXPECT_EQ(car->ESPAct, c.under || c.over);
    }
    // Stability braking from the other axle's slip, only while no pedal is pressed to 0.5.
    car->ABS = false;
    car->underSteering = true;
    car->overSteering = false;
    car->rearSlip = 0.4f;
    FR().ESP_Step();
    EXPECT_NEAR(FR().wheelCollider->brakeTorque, 2000 * 0.25f * 0.4f, 1e-3f);
    // Cleared so that the 200 from the step above cannot linger and be read as a new braking.
    FR().wheelCollider->brakeTorque = 0;
    car->currentFramesInputs.brakeInput = 0.5f;
    FR().ESP_Step();
    EXPECT_EQ(FR().wheelCollider->brakeTorque, 0);
}

TEST_F(CarRules, SteeringHelperTurnsTowardTheWheelsAndFollowsTheYaw) {
    // Half a second of normal running gives the wheels a real ground normal, which the helper
    // needs; cancelling then keeps the car from acting by itself.
    car->UnCancel();
    RunSeconds(0.5f);
    car->Cancel();
    ASSERT_TRUE(car->isGrounded);
    auto& rb = body();
    auto& steering = car->carSectionSteeringWheel;
    struct Case {
        float steer, yawRate;
        int sign;  // of the yaw-rate change
    };
    for (const Case& c : {Case{20, 0, 1}, Case{-20, 0, -1}, Case{0, 3, -1}}) {
        rb.SetVelocity(car->transform()->forward() * 10.0f);
        rb.SetAngularVelocity({0, c.yawRate, 0});
        steering.velocityDirection->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
        FL().wheelCollider->steerAngle = c.steer;
        steering.oldRotation = 1000;  // no velocity turn in this step
        steering.SteeringHelper_FixedStep();
        float change = rb.angularVelocity().y - c.yawRate;
        EXPECT_EQ(change > 0 ? 1 : -1, c.sign) << c.steer << " " << c.yawRate;
    }
    // With the yaw 5 degrees on from the last step, the velocity turns by 5 × 0.4 degrees with it.
    rb.SetAngularVelocity({0, 0, 0});
    rb.SetVelocity({0, 0, 10});
    FL().wheelCollider->steerAngle = 0;
    float yawNow = car->transform()->eulerAngles().y;
    steering.oldRotation = yawNow - 5;
    steering.SteeringHelper_FixedStep();
    // atan2 of x and z is the heading away from +z, so a 5 degree yaw step should leave the
    // velocity at 2 degrees.
    EXPECT_NEAR(std::atan2(rb.velocity().x, rb.velocity().z) * engine::math::kRad2Deg, 2.0f, 0.01f);
    EXPECT_EQ(steering.oldRotation, yawNow);
    // A wheel without a ground normal stops the helper before anything changes.
    RR().wheelHit.normal = Vector3(0);
    // A finished run stores the current yaw here, so a marker still at 123 proves the early
    // return.
    steering.oldRotation = 123;
    steering.SteeringHelper_FixedStep();
    EXPECT_EQ(steering.oldRotation, 123);
}

TEST_F(CarRules, TractionHelperFadesTheCrashStiffness) {
    car->isGrounded = true;
    auto& s = car->carSectionSteeringWheel;
    // The first argument acts as the fade time in seconds, the second as the stiffness to start
    // from. With no time to fade, the value is at its base of 1.2 at once.
    s.ApplyStiffness(0, 3);
    s.TractionHelper_FixedStep();
    EXPECT_EQ(FL().tractionHelpedSidewaysStiffness, 1.2f);
    s.ApplyStiffness(2, 3);
    s.TractionHelper_FixedStep();
    EXPECT_LT(FL().tractionHelpedSidewaysStiffness, 3);
    EXPECT_GT(FL().tractionHelpedSidewaysStiffness, 2.95f);
    int perSecond = static_cast<int>(std::lround(1 / engine::Time::fixedDeltaTime()));
    for (int i = 1; i < perSecond; ++i) s.TractionHelper_FixedStep();
    // One of two seconds has passed: halfway from 3 down to 1.2 is 2.1. The loop starts at 1
    // because a step was already taken above.
    EXPECT_NEAR(RR().tractionHelpedSidewaysStiffness, 2.1f, 1e-3f);
    for (int i = 0; i < 3 * perSecond; ++i) s.TractionHelper_FixedStep();
    EXPECT_NEAR(RL().tractionHelpedSidewaysStiffness, 1.2f, 1e-5f);
}

TEST_F(CarRules, AntiRollBarsPushTheCompressedSide) {
    engine::Transform* t = car->transform();
    t->SetPosition({0, 50, 0});  // clear of the ground: only the bars push
    auto& rb = body();
    rb.SetVelocity({0, 0, 0});
    // The step carries the new pose into the physics world; velocities are zeroed again after it
    // so that what is measured later comes from the bars.
    engine::PhysicsWorld::Step();
    rb.SetVelocity({0, 0, 0});
    rb.SetAngularVelocity({0, 0, 0});
    // Puts the contact point where the wheel would read the given travel: the wheel radius plus
    // that share of the suspension distance below the collider. Travel 0 is fully compressed and 1
    // fully extended.
    auto place = [&](GameplayCar_Wheel& w, bool grounded, float travel) {
        w.isGrounded = grounded;
        engine::WheelCollider& wc = *w.wheelCollider;
        w.wheelHit.point =
            wc.transform()->TransformPoint({0, -(wc.radius + travel * wc.suspensionDistance), 0});
    };
    place(FL(), false, 1);
    // The front bar sees 1 - (-0.5) = 1.5 of travel between its ends, times 1000. The left wheel
    // is off the ground and takes no push, so only the right gets its 1500; equal travel at the
    // rear gives 0.
    place(FR(), true, -0.5f);
    place(RL(), true, 0.3f);
    place(RR(), true, 0.3f);
    car->carSectionSteeringWheel.antiRollFrontHorizontal = 1000;
    car->carSectionSteeringWheel.antiRollRearHorizontal = 1000;
    // The fore and aft bars are switched off, or the differing front and rear travels would push
    // as well.
    car->carSectionSteeringWheel.antiRollVertical = 0;
    car->carSectionSteeringWheel.AntiRollBars_FixedStep();
    engine::PhysicsWorld::Step();
    // 1500 N up at the front right, nothing else: the body rises by 1500 / mass × dt.
    float dt = engine::Time::fixedDeltaTime();
    EXPECT_NEAR(rb.velocity().y, 1500 / TestCar::kMass * dt, 1e-4f);
    EXPECT_GT(rb.angularVelocity().z, 0);  // the right side rises: a roll toward the left
}

// Each wheel sits on two bars and is worked out once for both: the body must move exactly as when every bar
// pushes with its own fresh look at its two wheels.
TEST_F(CarRules, AntiRollBarsPushAsEveryBarOnItsOwnWould) {
    engine::Transform* t = car->transform();
    t->SetPosition({0, 50, 0});  // clear of the ground: only the bars push
    // Tilted on all three axes, so the wheels' up differs from the world's and a push along the
    // wrong axis would show.
    t->SetRotation(engine::math::Euler({3, 20, -2}));
    auto& rb = body();
    engine::PhysicsWorld::Step();
    const Vector3 at = t->position();
    const engine::Quaternion facing = t->rotation();
    auto& s = car->carSectionSteeringWheel;
    s.antiRollFrontHorizontal = 1000;
    s.antiRollRearHorizontal = 800;
    s.antiRollVertical = 600;
    struct Wheel {
        bool grounded;
        float travel;
    };
    struct Case {
        Wheel fl, fr, rl, rr;
    };
    // In the first case the bars carry 700 front, 640 rear, -420 left and -360 right. Each wheel
    // sums its two: -280 front left, 1060 front right, -1060 rear left and 280 rear right. The
    // others lift one wheel, a diagonal pair and the whole car.
    const Case cases[] = {
        {{true, 0.2f}, {true, -0.5f}, {true, 0.9f}, {true, 0.1f}},
        {{false, 1}, {true, -0.5f}, {true, 0.3f}, {true, 0.3f}},
        {{true, -1}, {false, 0}, {false, 0}, {true, 0.6f}},
        {{false, 0}, {false, 0}, {false, 0}, {false, 0}},
    };
    GameplayCar_Wheel* wheels[] = {&FL(), &FR(), &RL(), &RR()};
    auto place = [&](const Case& c) {
        const Wheel* w[] = {&c.fl, &c.fr, &c.rl, &c.rr};
        for (int i = 0; i < 4; ++i) {
            engine::WheelCollider& wc = *wheels[i]->wheelCollider;
            wheels[i]->isGrounded = w[i]->grounded;
            wheels[i]->wheelHit.point =
                wc.transform()->TransformPoint({0, -(wc.radius + w[i]->travel * wc.suspensionDistance), 0});
        }
    };
    auto stepFromRest = [&](const Case& c, const std::function<void()>& push) {
        // A still step first, so the body's inner state follows the pose it is put back to.
        for (int i = 0; i < 2; ++i) {
            t->SetPositionAndRotation(at, facing);
            rb.SetVelocity({0, 0, 0});
            rb.SetAngularVelocity({0, 0, 0});
            if (i == 0) engine::PhysicsWorld::Step();
        }
        // Done after the pose is restored, as the contact points are computed from the colliders'
        // current transforms.
        place(c);
        push();
        engine::PhysicsWorld::Step();
        return std::pair(rb.velocity(), rb.angularVelocity());
    };
    // The reference to compare with: one bar at a time pushes -f on its first wheel and f on its
    // second, each along that wheel's own up, and skips a wheel in the air.
    auto plainBars = [&] {
        const std::pair<GameplayCar_Wheel*, GameplayCar_Wheel*> pairs[] = {
            {&FL(), &FR()}, {&RL(), &RR()}, {&FL(), &RL()}, {&FR(), &RR()}};
        const float k[] = {s.antiRollFrontHorizontal, s.antiRollRearHorizontal, s.antiRollVertical,
                           s.antiRollVertical};
        for (int i = 0; i < 4; ++i) {
            auto [a, b] = pairs[i];
            float f = (CarSection_SteeringWheel::Travel(*a) - CarSection_SteeringWheel::Travel(*b)) * k[i];
            engine::Transform* ta = a->wheelCollider->transform();
            engine::Transform* tb = b->wheelCollider->transform();
            if (a->isGrounded) rb.AddForceAtPosition(-f * ta->up(), ta->position());
            if (b->isGrounded) rb.AddForceAtPosition(f * tb->up(), tb->position());
        }
    };
    for (const Case& c : cases) {
        auto want = stepFromRest(c, plainBars);
        auto got = stepFromRest(c, [&] { s.AntiRollBars_FixedStep(); });
        EXPECT_EQ(got.first, want.first) << c.fl.travel << " " << c.fr.travel;
        EXPECT_EQ(got.second, want.second) << c.fl.travel << " " << c.fr.travel;
    }
    // A wheel without its collider is on no bar: the two bars without it push as they would alone.
    const engine::Handle<engine::WheelCollider> rearLeft = RL().wheelCollider;
    auto plainWithoutRearLeft = [&] {
        for (auto [a, b, k] : {std::tuple(&FL(), &FR(), s.antiRollFrontHorizontal),
                               std::tuple(&FR(), &RR(), s.antiRollVertical)}) {
            float f = (CarSection_SteeringWheel::Travel(*a) - CarSection_SteeringWheel::Travel(*b)) * k;
            engine::Transform* ta = a->wheelCollider->transform();
            engine::Transform* tb = b->wheelCollider->transform();
            if (a->isGrounded) rb.AddForceAtPosition(-f * ta->up(), ta->position());
            if (b->isGrounded) rb.AddForceAtPosition(f * tb->up(), tb->position());
        }
    };
    auto want = stepFromRest(cases[0], plainWithoutRearLeft);
    auto got = stepFromRest(cases[0], [&] {
        // Removed only around the call: placing the wheels before it, and again in the next run,
        // reads this collider.
        RL().wheelCollider = nullptr;
        s.AntiRollBars_FixedStep();
        RL().wheelCollider = rearLeft;
    });
    EXPECT_EQ(got.first, want.first);
    EXPECT_EQ(got.second, want.second);
    EXPECT_NE(got.second, stepFromRest(cases[0], plainBars).second) << "the rear left's bars did push";
}

// The wheel's drawn pose, speed and ground index are worked out only when someone listens; a listener gets
// what the plain calls give.
TEST_F(CarRules, WheelEventsCarryThePoseSpeedAndGround) {
    car->UnCancel();
    RunSeconds(0.3f);
    body().SetVelocity({3, 0, 4});
    auto& w = FL();
    Vector3 pose(0);
    engine::Quaternion turn(0, 0, 0, 0);
    float speed = -1;
    std::optional<int> groundIndex;
    w.stepWheelCoordinatesAction.Add([&](Vector3 p, engine::Quaternion q) { pose = p, turn = q; });
    w.onMagnitudeAction.Add([&](float v) { speed = v; });
    w.onGroundIndexAction.Add([&](std::optional<int> g) { groundIndex = g; });
    // Step raises the pose event, and FixedStep below the speed and ground index; no world step
    // lies between, so the values can be compared exactly.
    w.Step();
    Vector3 wantPose;
    engine::Quaternion wantTurn;
    w.wheelCollider->GetWorldPose(wantPose, wantTurn);
    EXPECT_EQ(pose, wantPose);
    EXPECT_EQ(turn, wantTurn);
    ASSERT_TRUE(w.isGrounded);
    w.FixedStep();
    EXPECT_EQ(speed, glm::length(body().velocity()));
    EXPECT_EQ(groundIndex, std::optional<int>(w.Return_GroundMaterialIndex()));
}

TEST_F(CarRules, GroundIndexFromTheListedMaterials) {
    auto dirtPatch = engine::GameObject::Create("Dirt", scene);
    auto* box = dirtPatch->AddComponent<engine::BoxCollider>();
    box->sharedMaterial = ground->dirt.get();
    engine::PhysicMaterial unlisted;
    auto& w = FL();
    struct Case {
        engine::Collider* collider;
        Vector3 point;
        int index;
    };
    auto* asphalt = ground->ground->GetComponent<engine::BoxCollider>();
    // Asphalt has index 0 and dirt index 1. A contact point of exactly zero, or no collider, reads
    // as no ground and gives 0, even with the dirt box.
    const Case cases[] = {
        {asphalt, {1, 0, 1}, 0}, {box, {1, 0, 1}, 1}, {box, {0, 0, 0}, 0}, {nullptr, {1, 0, 1}, 0}};
    for (const Case& c : cases) {
        w.wheelHit.collider = c.collider;
        w.wheelHit.point = c.point;
        EXPECT_EQ(w.Return_GroundMaterialIndex(), c.index);
    }
    // The material the wheel keeps follows its ground as it changes, is replaced and goes.
    const Case following[] = {{asphalt, {1, 0, 1}, 0},
                              {box, {1, 0, 1}, 1},
                              {box, {1, 0, 1}, 1},
                              {asphalt, {1, 0, 1}, 0},
                              {box, {1, 0, 1}, 1}};
    for (const Case& c : following) {
        w.wheelHit.collider = c.collider;
        w.wheelHit.point = c.point;
        EXPECT_EQ(w.Return_GroundMaterialIndex(), c.index);
        EXPECT_EQ(w.sharedMaterial.get(), c.collider->sharedMaterial.get());
    }
    // The index falls back to 0 for a material that is not listed, yet the wheel still keeps that
    // material.
    box->sharedMaterial = &unlisted;
    w.wheelHit.collider = box;
    EXPECT_EQ(w.Return_GroundMaterialIndex(), 0);
    EXPECT_EQ(w.sharedMaterial.get(), &unlisted);
    box->sharedMaterial = nullptr;
    EXPECT_EQ(w.Return_GroundMaterialIndex(), 0);
    EXPECT_EQ(w.sharedMaterial.get(), nullptr);
    {
        // This material dies at the end of the block while the wheel still refers to it; the
        // wheel's reference must then read null instead of dangling.
        engine::PhysicMaterial passing;
        box->sharedMaterial = &passing;
        EXPECT_EQ(w.Return_GroundMaterialIndex(), 0);
        EXPECT_EQ(w.sharedMaterial.get(), &passing);
    }
    EXPECT_EQ(w.sharedMaterial.get(), nullptr);
    EXPECT_EQ(w.Return_GroundMaterialIndex(), 0);
}

TEST_F(CarRules, FrameStepRaisesItsEventsInOrderEvenWhenCancelled) {
    std::vector<std::string> seen;
    car->stepAction.Add([&] { seen.push_back("step"); });
    car->stepDirectionAction.Add([&](int) { seen.push_back("direction"); });
    car->stepSteeringInputAction.Add([&](float, float) { seen.push_back("steer"); });
    car->stepBrakeInputAction.Add([&](float) { seen.push_back("brake"); });
    car->stepThrottleInputAction.Add([&](float) { seen.push_back("throttle"); });
    car->carSectionEngine.stepRpmAction.Add([&](float) { seen.push_back("rpm"); });
    car->onGroundAction.Add(
        [&](const std::vector<int>& g) { seen.push_back("ground" + std::to_string(g.size())); });
    car->onUnleveledGroundAction.Add([&](bool) { seen.push_back("level"); });
    int speed = -1;
    car->stepSpeedAction.Add([&](int s) { speed = s, seen.push_back("speed"); });
    int fixed = 0;
    car->onFixedUpdateAction.Add([&] { ++fixed; });
    car->currentSpeed = 99.9f;
    car->Step();
    // The 4 in ground4 is the list's length, one index for each wheel.
    EXPECT_EQ(seen, (std::vector<std::string>{"step", "direction", "steer", "brake", "throttle", "rpm",
                                              "ground4", "level", "speed"}));
    // The speed event carries a whole number, cut down and not rounded: 99.9 gives 99.
    EXPECT_EQ(speed, 99);
    seen.clear();
    // Stopping the behavior silences direction, steering, brake and throttle, while the rest go on
    // in the same order.
    car->StopBehavior();
    car->Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"step", "rpm", "ground4", "level", "speed"}));
    engine::Engine::RunFrames(10);  // cancelled: no physics step of the car
    EXPECT_EQ(fixed, 0);
}

TEST_F(CarRules, SpeedClampAtTheCapButNotJustUnder) {
    car->UnCancel();
    struct Case {
        Vector3 velocity;  // km/h
        float after;
    };
    const float cap = TestCar::kMaxSpeed;
    // The second case exceeds the cap only through its sideways part, so the clamp must measure
    // the whole vector and scale it, keeping the direction.
    for (const Case& c :
         {Case{{0, 0, cap + 5}, cap}, Case{{3, 0, cap}, cap}, Case{{0, 0, cap - 0.5f}, cap - 0.5f}}) {
        body().SetVelocity(c.velocity / 3.6f);
        car->FixedUpdate();  // forces of the step are pending until the world steps
        EXPECT_NEAR(glm::length(body().velocity()) * 3.6f, c.after, 1e-3f);
        EXPECT_NEAR(glm::normalize(body().velocity()).x, glm::normalize(c.velocity).x, 1e-5f);
    }
}

struct CollisionCase {
    Vector3 point, normal, relativeVelocity;
    const char* side;
    float force;
};

TEST_F(CarRules, CollisionSideAndForce) {
    car->UnCancel();
    car->frontCrashAngle = 20;
    Vector3 p = car->transform()->position();
    // Sideways offset that puts a point 5 m ahead at a bearing of 20 degrees, about 1.82 m; the
    // factors 0.99 and 1.01 land just inside and just outside, near 19.8 and 20.2 degrees.
    float at20 = std::tan(20 * engine::math::kDeg2Rad) * 5;
    // Force is the part of the relative velocity along the contact normal: (-5, 0, 3) against a
    // sideways normal gives 5, and the 3 is left out.
    const CollisionCase cases[] = {
        {p + Vector3(0, 0.5f, 5), {0, 0, -1}, {0, 0, -12}, "Ahead", 12},
        {p + Vector3(at20 * 0.99f, 0.5f, 5), {0, 0, -1}, {0, 0, -12}, "Ahead", 12},
        {p + Vector3(at20 * 1.01f, 0.5f, 5), {0, 0, -1}, {0, 0, -12}, "Right", 12},
        {p + Vector3(-at20 * 1.01f, 0.5f, 5), {0, 0, -1}, {0, 0, -12}, "Left", 12},
        {p + Vector3(1, 0.5f, 0), {-1, 0, 0}, {-5, 0, 3}, "Right", 5},
        {p + Vector3(-1, 0.5f, 0), {1, 0, 0}, {5, 0, 0}, "Left", 5},
        {p + Vector3(0, 0, 2), {0, 1, 0}, {0, 8, 0}, "Ahead", 0},  // normal along the car's up: no force
    };
    std::string side;
    float force = -1;
    car->onCollisionEnterAction.Add(
        [&](const engine::Collision&, float f, const std::string& s) { force = f, side = s; });
    for (const CollisionCase& c : cases) {
        engine::Collision col;
        engine::ContactPoint cp;
        cp.point = c.point;
        cp.normal = c.normal;
        col.contacts.push_back(cp);
        col.relativeVelocity = c.relativeVelocity;
        car->OnCollisionEnter(col);
        EXPECT_EQ(side, c.side) << c.point.x << " " << c.point.z;
        EXPECT_NEAR(force, c.force, 1e-3f) << c.point.x << " " << c.point.z;
    }
    // A hit exactly the sector's half-width off the heading is already a side hit.
    car->frontCrashAngle = 0;
    engine::Collision straight;
    straight.contacts.push_back({p + Vector3(0, 0.5f, 5), {0, 0, -1}});
    car->OnCollisionEnter(straight);
    EXPECT_EQ(side, "Right");
    car->Cancel();
    side = "none";
    car->OnCollisionEnter(engine::Collision());
    EXPECT_EQ(side, "none");
}

// Starts from the bare CarFixture, without the healthy car of CarRules, because each case spawns
// its own.
class BrokenCar : public CarFixture {};

TEST_F(BrokenCar, MissingWheelsOrZeroMassLogAndDoNotSimulate) {
    struct Case {
        const char* what;
        void (*spoil)(engine::GameObject&);
        const char* message;
    };
    const Case cases[] = {
        {"no front left",
         [](engine::GameObject& g) {
             g.GetComponent<CarGameplay_Controller>()->FrontLeftWheelCollider.reset();
         },
         "front left wheel is missing"},
        {"no wheels",
         [](engine::GameObject& g) { g.GetComponent<CarGameplay_Controller>()->allWheelColliders.clear(); },
         "wheel list is empty"},
        {"zero mass", [](engine::GameObject& g) { g.GetComponent<engine::Rigidbody>()->SetMass(0); },
         "no positive mass"},
        {"no collider on a wheel",
         [](engine::GameObject& g) {
             g.GetComponent<CarGameplay_Controller>()->RearRightWheelCollider->wheelCollider.reset();
         },
         "rear right wheel has no wheel collider"},
    };
    for (const Case& c : cases) {
        auto broken = TestCar::BuildTemplate("Broken");
        c.spoil(*broken);
        testing_support::LogCapture log;
        CarGameplay_Controller* bad = TestCar::Spawn(*broken, {20, 2, 0});
        ASSERT_NE(bad, nullptr);
        EXPECT_TRUE(log.Contains("CarGameplay_Controller on 'Broken(Clone)'")) << c.what;
        EXPECT_TRUE(log.Contains(c.message)) << c.what;
        EXPECT_TRUE(log.Contains("will not simulate")) << c.what;
        EXPECT_FALSE(bad->Return_IsValid());
        int fixed = 0, speed = 0;
        bad->onFixedUpdateAction.Add([&] { ++fixed; });
        bad->stepSpeedAction.Add([&](int) { ++speed; });
        bad->Step();
        engine::Engine::RunFrames(30);
        EXPECT_EQ(fixed, 0) << c.what;
        EXPECT_EQ(speed, 0) << c.what;
        // The listeners refer to this iteration's counters, so the car has to go before they do;
        // it also clears the spot for the next spawn.
        engine::DestroyImmediate(bad->gameObject());
    }
}

}  // namespace

namespace {

TEST_F(CarRules, LevelAndDirtGroundByIndex) {
    // Held by pointer so that the addresses stored in the config and on the ground stay good as
    // the vector grows.
    std::vector<std::unique_ptr<engine::PhysicMaterial>> materials;
    ground->config->frictions.clear();
    for (int i = 0; i < 9; ++i) {
        materials.push_back(std::make_unique<engine::PhysicMaterial>("m" + std::to_string(i)));
        ground->config->frictions.emplace_back();
        ground->config->frictions.back().groundMaterial = materials.back().get();
    }
    auto* asphalt = ground->ground->GetComponent<engine::BoxCollider>();
    car->UnCancel();
    RunSeconds(0.3f);
    bool unleveled = false;
    car->onUnleveledGroundAction.Add([&](bool v) { unleveled = v; });
    for (int index = 0; index < 9; ++index) {
        // Swapping the ground's material changes the index under the wheels without moving the
        // car.
        asphalt->sharedMaterial = materials[index].get();
        car->Step();
        // Level ground is 0, 2, 3 and 6. Dirt is 1 and 5, which also count as unlevel, as do 4, 7
        // and 8.
        EXPECT_EQ(unleveled, !(index == 0 || index == 2 || index == 3 || index == 6)) << index;
        EXPECT_EQ(car->_groundIndexes[0], index) << index;
        EXPECT_EQ(car->carSectionWheels.Return_TouchingDirt(), index == 1 || index == 5) << index;
    }
}

TEST_F(CarRules, CancelledCarIsSilentAfterTheFrame) {
    int coordinates = 0, late = 0;
    car->stepCoordinatesAction.Add([&](Vector3, Vector3) { ++coordinates; });
    car->onLateUpdateAction.Add([&] { ++late; });
    // 0.2 seconds make 12 frames, and once the car runs again each event comes once a frame.
    RunSeconds(0.2f);
    EXPECT_EQ(coordinates + late, 0);
    car->UnCancel();
    RunSeconds(0.2f);
    EXPECT_EQ(coordinates, 12);
    EXPECT_EQ(late, 12);
}

}  // namespace
