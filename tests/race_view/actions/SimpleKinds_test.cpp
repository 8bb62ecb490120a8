// The simple kinds, each on the smallest scene that shows its rule.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "race_view/actions/RaceAction_ApplyForce.h"
#include "race_view/actions/RaceAction_BezierCurve.h"
#include "race_view/actions/RaceAction_BlinkGlow.h"
#include "race_view/actions/RaceAction_CloseFinish.h"
#include "race_view/actions/RaceAction_FinishLine.h"
#include "race_view/actions/RaceAction_LinearMovement.h"
#include "race_view/actions/RaceAction_PingPongMovement.h"
#include "race_view/actions/RaceAction_PlayAnimation.h"
#include "race_view/actions/RaceAction_Rain.h"
#include "race_view/actions/RaceAction_RotateGo.h"
#include "race_view/actions/RaceAction_RotateLoop.h"
#include "race_view/actions/RaceAction_Sea.h"
#include "race_view/actions/RaceAction_WaterFloating.h"
#include "race/presentation/RaceAction_FinishLine_Mirror.h"
#include "tests/race_view/actions/ActionScene.h"

using namespace actions_test;
namespace math = engine::math;

namespace {

// Adds nothing to its base, but gives these tests a suite of their own. The helpers that build
// scenes and move time on, such as Add, Mesh, Frame, RaceStart and Step, come from the shared
// action scene support.
class SimpleKindsTest : public ActionTest {};

// Read afresh at each call and not kept in a constant, because one test below changes the virtual
// frame time.
float Dt() {
    return engine::Time::deltaTime();
}

TEST_F(SimpleKindsTest, ALoopingSplineNeverStopsAndAOneWayOneHidesAtItsEnd) {
    struct Case {
        engine::TravelMode mode;
        bool invert;
        float startPoint;
        bool stillOn;
        float endPosition;  // < 0: anywhere
    };
    // A one-way travel ends at the end opposite its start: 0 runs to 1, and inverted it runs from
    // 1 to 0. The looping and ping-pong cases carry -1, as their place after ten seconds is not
    // pinned down.
    const Case cases[] = {{engine::TravelMode::Loop, false, 0, true, -1},
                          {engine::TravelMode::PingPong, false, 0.5f, true, -1},
                          {engine::TravelMode::Once, false, 0, false, 1},
                          {engine::TravelMode::Once, true, 1, false, 0},
                          {engine::TravelMode::Loop, true, 0.3f, true, -1}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        auto* action = Add<RaceAction_BezierCurve>("Traffic " + std::to_string(n));
        // The counter grows only here, after the trace and the action's name have used it, so
        // "Traffic 0" is paired with "Car 0". The objects of earlier cases stay in the scene,
        // which is why the names need numbers.
        engine::BezierWalker* walker = Walker("Car " + std::to_string(n++), {0, 0, 0}, {0, 0, 20});
        // At speed 10 the 20-unit spline takes two seconds, the travel time that the step count
        // below relies on.
        action->travelsData.push_back({walker, 10, c.invert, c.startPoint, c.mode});
        action->visualRenderers.emplace_back(Mesh("Car Body"));
        Frame();
        RaceStart();
        EXPECT_FLOAT_EQ(walker->NormalizedT, c.startPoint) << "placed at its start";
        // The start point is a fraction of the spline: 0.3 of 20 units puts the car at z = 6
        // before anyone has entered.
        EXPECT_NEAR(walker->transform()->position().z, 20 * c.startPoint, 0.01f);
        EXPECT_FALSE(action->visualRenderers[0]->enabled()) << "hidden until the player comes";
        action->ExecutePlayerEnter(nullptr);
        EXPECT_TRUE(action->visualRenderers[0]->enabled());
        Step(600);  // ten seconds: a two-second travel five times over
        EXPECT_EQ(action->playerState, c.stillOn);
        EXPECT_EQ(action->visualRenderers[0]->enabled(), c.stillOn);
        if (c.endPosition >= 0) {
            EXPECT_FLOAT_EQ(walker->NormalizedT, c.endPosition);
        }
    }
}

TEST_F(SimpleKindsTest, ARotationWhoseSpeedComesOutZeroRemovesItself) {
    struct Case {
        float min, max;
        bool kept;
    };
    // Equal minimum and maximum leave a random pick only one outcome, so each case knows its
    // speed. The negative case shows that only zero removes the component, not every speed that
    // fails to be positive.
    for (const Case& c : {Case{0, 0, false}, Case{2, 2, true}, Case{-3, -3, true}}) {
        auto* spin = Add<RaceAction_RotateGo>("Windmill");
        spin->minSpeed = c.min;
        spin->maxSpeed = c.max;
        spin->axis = Axis::Z;
        spin->autoStart = true;
        // Taken before the frames run, since in the zero case the component is gone afterwards and
        // can no longer be asked for its object.
        engine::GameObject* go = spin->gameObject();
        Frame();
        Frame();
        EXPECT_EQ(go->GetComponent<RaceAction_RotateGo>() != nullptr, c.kept) << c.min;
        RaceStart();
        Step(30);
        if (c.kept) {
            // Thirty steps of 1/60 s at 2 degrees a second give 1 degree. At -3 they give -1.5,
            // which adding 360 turns into 358.5; fmod brings the positive case back from 361 to 1.
            EXPECT_NEAR(go->transform()->localEulerAngles().z, std::fmod(c.min * 30 * Dt() + 360, 360), 0.01f);
        }
        engine::DestroyImmediate(go);
    }
}

TEST_F(SimpleKindsTest, TheBlinkTogglesEveryRatePlusOneFrames) {
    for (uint8_t rate : {uint8_t{0}, uint8_t{1}, uint8_t{3}}) {
        SCOPED_TRACE(rate);
        auto* blink = Add<RaceAction_BlinkGlow>("Sign");
        engine::Material* shared = NewMaterial();
        // Both meshes start on one material, so the test can tell whether the blink works on it or
        // on something of the meshes' own.
        blink->meshes = {Mesh("Letter A", shared), Mesh("Letter B", shared)};
        blink->blinkRate = rate;
        Frame();
        RaceStart();
        blink->ExecutePlayerEnter(nullptr);
        std::vector<int> flips;
        bool was = false;
        // Exactly long enough for four toggles. A rate of 3 has a period of 4 frames, so 16 frames
        // run and the flips fall on 4, 8, 12 and 16.
        for (int frame = 1; frame <= 4 * (rate + 1); ++frame) {
            Step();
            // The material is fetched from the mesh each frame and not held from before, so the
            // check follows whichever one the mesh carries now.
            const bool on = blink->meshes[0]->sharedMaterial()->IsKeywordEnabled("_EMISSION");
            EXPECT_EQ(on, blink->meshes[1]->sharedMaterial()->IsKeywordEnabled("_EMISSION")) << "in step";
            EXPECT_EQ(on, blink->emissionEnabled);
            if (on != was) flips.push_back(frame);
            was = on;
        }
        const int p = rate + 1;
        EXPECT_EQ(flips, (std::vector<int>{p, 2 * p, 3 * p, 4 * p}));
        EXPECT_FALSE(shared->IsKeywordEnabled("_EMISSION")) << "the shared material is left alone";
        engine::DestroyImmediate(blink->gameObject());
    }
}

TEST_F(SimpleKindsTest, RainEnteredTwiceKeepsEmittingWithoutItsTilt) {
    auto* rain = Add<RaceAction_Rain>("Rain");
    auto* drops = rain->gameObject()->AddComponent<engine::ParticleSystem>();
    // With this off, the drops found playing after the entry were started by the action and not by
    // the particle system itself.
    drops->playOnAwake = false;
    rain->rainParticle = drops;
    rain->minEmissionRate = 20;
    rain->maxEmissionRate = 200;
    // The curve runs from 0 to 1, so the rate begins at the minimum of 20 and ends at the maximum
    // of 200.
    rain->lerpCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    rain->offset = {0, 10, 5};
    auto* car = Add<engine::Rigidbody>("Player", {5, 0, 0});
    car->SetUseGravity(false);
    Frame();
    RaceStart();
    rain->ExecutePlayerEnter(car->transform());
    EXPECT_TRUE(drops->isPlaying());
    EXPECT_FLOAT_EQ(drops->rateOverTime, 20);
    EXPECT_EQ(rain->targetRb.get(), car);

    // At standstill the rain stands upright over the car, facing back along it.
    Step();
    const engine::Vector3 look = math::EulerAngles(math::LookRotation(-car->transform()->forward()));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, and one rotation has many
    // Euler triples. Comparing the forward directions avoids having to match a particular triple.
    EXPECT_LT(math::Angle(rain->transform()->rotation() * engine::Vector3{0, 0, 1},
                          math::Euler({90, look.y, look.z}) * engine::Vector3{0, 0, 1}),
              0.1f);
    // The car at (5, 0, 0) plus the offset (0, 10, 5) gives the expected place.
    EXPECT_NEAR(glm::length(rain->transform()->position() - engine::Vector3{5, 10, 5}), 0, 1e-3f);

    // Fast, it leans; the rate ramps with the curve over 15 s.
    car->SetVelocity({0, 0, 200 / 3.6f});
    Step(2);
    // Untilted, with its forward pointing straight down and turned to face back, the rain has its
    // up vector at (0, 0, -1). Any angle from that is the lean.
    EXPECT_GT(math::Angle(rain->transform()->up(), engine::Vector3{0, 0, -1}), 1) << "tilted";
    Step(15 * 60);
    EXPECT_NEAR(drops->rateOverTime, 200, 2);

    rain->ExecutePlayerEnter(car->transform());
    EXPECT_TRUE(drops->isPlaying()) << "still raining";
    EXPECT_FALSE(rain->targetRb) << "no tilt any more";
    const engine::Quaternion upright = rain->transform()->rotation();
    Step(5);
    // Exact equality is meant: without a target body nothing may write the rotation, even though
    // the car is still moving fast.
    EXPECT_EQ(rain->transform()->rotation(), upright);
    EXPECT_NEAR(drops->rateOverTime, 200, 2) << "keeps emitting at its rate";

    // The finish leaves the drops in the world; leaving the zone stops the rain.
    RaceFinish();
    EXPECT_EQ(drops->simulationSpace, engine::ParticleSystemSimulationSpace::World);
    rain->ExecutePlayerExit(car->transform());
    EXPECT_FALSE(drops->isPlaying());
    EXPECT_EQ(drops->simulationSpace, engine::ParticleSystemSimulationSpace::Local);
}

TEST_F(SimpleKindsTest, TheSeaFollowsItsScriptedCurveAndStartsOverAfterItsLastKey) {
    auto* sea = Add<RaceAction_Sea>("Sea", {0, -1, 0});
    Frame();
    struct Case {
        float time, height;
    };
    // The curve passes through its keys and repeats every 5.4 s.
    const Case cases[] = {{0, 0}, {0.6f, 0.3f}, {2.7f, 2}, {4.8f, 0.3f}, {5.4f, 0}, {5.4f + Dt() + 2.7f, 2}};
    float t = 0;
    for (const Case& c : cases) {
        // The half-frame margin keeps rounding in the summed time from adding or dropping a step.
        // For 0.6 s, t stands at 36 frames when the loop ends, and the step after it is the one
        // checked.
        while (t + Dt() / 2 < c.time) {
            Step();
            t += Dt();
        }
        Step();
        t += Dt();
        // Heights count from the sea's own level of -1, so the crest of 2 lies at y = 1.
        EXPECT_NEAR(sea->transform()->position().y, -1 + c.height, 0.06f) << c.time;
    }
    const engine::AnimationCurve wave = RaceAction_Sea::ScriptedCurve();
    // An assertion that stops the test, because the checks below index into the keys.
    ASSERT_EQ(wave.length(), 5);
    EXPECT_NEAR(wave.Evaluate(2.7f), 2, 1e-5f);
    EXPECT_NEAR(wave.keys[2].outTangent, 0, 1e-5f) << "the crest is level";
    EXPECT_GT(wave.keys[1].outTangent, 0);
    EXPECT_LT(wave.keys[3].outTangent, 0);
}

TEST_F(SimpleKindsTest, ThePushOfAForceIsTheSameAtAnyFrameRate) {
    // Runs one crate for a second at the given frame time and returns its speed along x. The
    // height of 100 leaves room for the fall of about 5 m, and gravity does not enter the x
    // component.
    auto push = [&](float frameTime) {
        engine::Time::SetVirtualFrameTime(frameTime);
        auto* crate = Add<engine::Rigidbody>("Crate", {0, 100, 0});
        crate->gameObject()->AddComponent<engine::BoxCollider>();
        auto* action = crate->gameObject()->AddComponent<RaceAction_ApplyForce>();
        action->rb = crate;
        action->force = {10, 0, 0};
        Frame();
        action->ExecutePlayerEnter(nullptr);
        EXPECT_TRUE(crate->useGravity());
        EXPECT_EQ(crate->collisionDetectionMode(), engine::CollisionDetectionMode::Continuous);
        EXPECT_EQ(crate->interpolation(), engine::RigidbodyInterpolation::Interpolate);
        // Stops half a frame short of one second so that float rounding cannot change the count:
        // 30 rounds at 1/30 and 60 at 1/60.
        for (float t = 0; t < 1 - frameTime / 2; t += frameTime) {
            Frame();
            Step();
        }
        Frame();
        // Must be read before the exit, which sets the velocity to zero.
        const float vx = crate->velocity().x;
        action->ExecutePlayerExit(nullptr);
        EXPECT_FALSE(crate->useGravity());
        EXPECT_EQ(crate->velocity(), engine::Vector3(0, 0, 0));
        EXPECT_EQ(crate->collisionDetectionMode(), engine::CollisionDetectionMode::Discrete);
        EXPECT_TRUE(crate->IsSleeping());
        engine::DestroyImmediate(crate->gameObject());
        return vx;
    };
    const float at30 = push(1.0f / 30), at60 = push(1.0f / 60);
    // The frame time is set through a static call and would otherwise stay at whatever the last
    // push chose.
    engine::Time::SetVirtualFrameTime(1.0f / 60);
    // The tolerance leaves room for one frame of force more or less, which at 30 frames a second
    // is 10 / 30, about 0.33 m/s.
    EXPECT_NEAR(at30, 10, 0.5f) << "10 N for a second on 1 kg";
    EXPECT_NEAR(at30, at60, 0.3f);
}

TEST_F(SimpleKindsTest, MovementsGoBackToTheirStartAtEachRace) {
    auto* linear = Add<RaceAction_LinearMovement>("Boat", {1, 0, 0});
    // A yaw of 90 degrees points local z along world +x, so movement along x proves that the boat
    // uses its own axis and not the world's.
    linear->transform()->SetEulerAngles({0, 90, 0});
    linear->axis = Axis::Z;
    linear->speed = 3;
    auto* ping = Add<RaceAction_PingPongMovement>("Crane", {0, 0, 0});
    ping->speedMultiplier = 2;
    ping->speedCurve = engine::AnimationCurve::Constant(0, 1, 1);
    ping->up = true;
    Frame();
    for (int race = 0; race < 2; ++race) {
        linear->autoStart = ping->autoStart = true;
        RaceStart();
        // In the second round the boat comes from x = 4, so this is where the return to the start
        // is really tested.
        EXPECT_NEAR(glm::length(linear->transform()->position() - engine::Vector3{1, 0, 0}), 0, 1e-4f);
        EXPECT_NEAR(glm::length(ping->transform()->position()), 0, 1e-4f);
        Step(60);
        // Along its own forward, turned to +x: one second at 3 m/s.
        EXPECT_NEAR(linear->transform()->position().x, 4, 0.01f);
        // A second out one way; the next second it comes back (the phase runs on across races).
        if (race == 0) {
            // The absolute value leaves open which way the crane sets out. A constant curve of 1
            // times the multiplier 2 carries it 2 units in the second.
            EXPECT_NEAR(std::abs(ping->transform()->position().z), 2, 0.1f);
            Step(60);
            EXPECT_NEAR(ping->transform()->position().z, 0, 0.1f);
        }
    }
}

TEST_F(SimpleKindsTest, TheSwingTurnsOnAtOnceAndCoversItsAnglesEachWay) {
    auto* swing = Add<RaceAction_RotateLoop>("Sign Swing");
    swing->speed = 1;
    swing->minAngle = -30;
    swing->maxAngle = 30;
    swing->axis = Axis::Z;
    Frame();
    Step();
    EXPECT_TRUE(swing->rising) << "the first frame turns it round";
    // Both lie outside the range of the folded angles, so the first sample replaces them.
    float lowest = 360, highest = -360;
    for (int i = 0; i < 240; ++i) {
        Step();
        float z = swing->transform()->localEulerAngles().z;
        // Angles are read from 0 to 360, so a swing to -30 shows as 330 and has to be folded back
        // before taking the minimum.
        if (z > 180) z -= 360;
        lowest = std::min(lowest, z);
        highest = std::max(highest, z);
    }
    EXPECT_NEAR(lowest, -30, 0.5f);
    EXPECT_NEAR(highest, 30, 0.5f);
}

TEST_F(SimpleKindsTest, TheFinishLineScrollsWhateverTheMirrorAndFollowsTheRacesMirrorFlag) {
    // Set before the line exists, so that the line has to pick the state up on appearing and not
    // from a change event.
    RaceAction_FinishLine_Mirror::Global_OnMirrorChange(true);
    auto* line = Add<RaceAction_FinishLine>("Finish Line");
    engine::MeshRenderer* banner = Mesh("Banner");
    // Kept before the first frame, as the line then takes a copy of its own and the original is
    // needed for comparison.
    engine::Material* shared = banner->sharedMaterial();
    line->rend = banner;
    line->offsetSpeed = {0.5f, 0};
    Frame();
    EXPECT_TRUE(line->localMirrorState) << "taken when it appears";
    ASSERT_TRUE(line->material);
    EXPECT_NE(line->material.get(), shared) << "its own copy";
    Step(60);
    EXPECT_NEAR(line->material->mainTextureOffset().x, 0.5f, 1e-3f);
    RaceAction_FinishLine::Global_OnMirrorChange(false);
    EXPECT_FALSE(line->localMirrorState);
    Step(60);
    // The offset goes on from 0.5 by another 0.5 in the same direction, so switching the mirror
    // neither resets nor reverses it.
    EXPECT_NEAR(line->material->mainTextureOffset().x, 1.0f, 1e-3f);
    EXPECT_EQ(shared->mainTextureOffset(), engine::Vector2(0, 0));
    line->SetEnabled(false);
    RaceAction_FinishLine::Global_OnMirrorChange(true);
    EXPECT_FALSE(line->localMirrorState) << "a disabled line does not follow";
    // The flag is global and outlives this test, so it is put back for lines created later.
    RaceAction_FinishLine_Mirror::Global_OnMirrorChange(false);
}

TEST_F(SimpleKindsTest, TheCloseFinishHidesItsMeshesOnlyWhileItLasts) {
    auto* hide = Add<RaceAction_CloseFinish>("Crowd");
    hide->meshRenderers = {Mesh("Stand")};
    Frame();
    RaceAction_CloseFinish::CloseFinishState(true);
    EXPECT_FALSE(hide->meshRenderers[0]->enabled());
    RaceAction_CloseFinish::CloseFinishState(false);
    EXPECT_TRUE(hide->meshRenderers[0]->enabled());
    // Disabled while the mesh is visible, so a mesh still visible after the next call shows that
    // the call was ignored.
    hide->SetEnabled(false);
    RaceAction_CloseFinish::CloseFinishState(true);
    EXPECT_TRUE(hide->meshRenderers[0]->enabled()) << "disabled, it follows nothing";
}

TEST_F(SimpleKindsTest, TheIdleAnimationRunsFromTheStartAndTheNamedOneOnEntry) {
    auto* action = Add<RaceAction_PlayAnimation>("Crowd");
    engine::Animation* anim = Animated("Crowd Body", "idle");
    // The fixture's list owns the clip while the animation is handed a raw pointer, so the clip
    // has to stay in that list as long as the animation may use it.
    clips.push_back(std::make_unique<engine::AnimationClip>("cheer"));
    // Long enough that the clip cannot run out by itself before the last check.
    clips.back()->length = 100;
    anim->AddClip(clips.back().get());
    action->animations = {anim};
    action->idleAnimation = "idle";
    action->animationName = "cheer";
    Frame();
    RaceStart();
    EXPECT_TRUE(anim->IsPlaying("idle"));
    action->ExecutePlayerEnter(nullptr);
    EXPECT_TRUE(anim->IsPlaying("cheer"));
    action->ExecutePlayerExit(nullptr);
    EXPECT_TRUE(anim->IsPlaying("cheer")) << "leaving does nothing";
}

TEST_F(SimpleKindsTest, AFloatingObjectBobsWithinItsAmplitudeAndTurns) {
    auto* buoy = Add<RaceAction_WaterFloating>("Buoy", {0, 2, 0});
    buoy->floatingAmplitude = 0.5f;
    buoy->rotateCurve = engine::AnimationCurve::Constant(0, 1, 1);
    buoy->autoStart = true;
    Frame();
    // The timer's starting value is not fixed, so only its range is checked, and the bobbing below
    // is judged by its bounds and not by its height at a given moment.
    EXPECT_GE(buoy->timer, 0);
    EXPECT_LE(buoy->timer, 0.9f);
    RaceStart();
    float low = 10, high = -10;
    for (int i = 0; i < 120; ++i) {
        Frame();
        Step();
        low = std::min(low, buoy->transform()->position().y);
        high = std::max(high, buoy->transform()->position().y);
    }
    EXPECT_GE(low, 1.5f - 1e-4f);
    EXPECT_LE(high, 2.5f + 1e-4f);
    // The full swing would be 1, from 1.5 to 2.5. Asking for more than half of it proves movement
    // without depending on the starting phase.
    EXPECT_GT(high - low, 0.5f);
    // The constant curve's 1 is applied whole at each step and not scaled by the frame time: 120
    // steps give 120 degrees, where a rate per second would give 2.
    EXPECT_NEAR(buoy->transform()->localEulerAngles().y, 120, 0.5f) << "one degree a step";
}

}  // namespace
