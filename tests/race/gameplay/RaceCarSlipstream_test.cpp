// The slipstream: a car in another's box above 100 km/h gains speed toward a share of the leader's top
// speed, holds it for 2 s after leaving, then bleeds it off; the leader is told it is being followed.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/race/gameplay/RaceCarFixture.h"

using engine::Vector3;

namespace {

class RaceCarSlipstream : public RaceCarFixture {
protected:
    void SetUp() override {
        RaceCarFixture::SetUp();
        AddTrack({0, 0, 0}, 0, 200);
        RaceInitializeData_Car fast = CarData(false, false);
        fast.statMaxSpeed = 250;
        leader = Spawn({0, 0, 100}, 0, fast);
        follower = Spawn({0, 0, 91}, 0, CarData(false, false));
    }
    // Both cars cruising at `kmh` for the frames given, the follower's speed held by hand as measured.
    void Cruise(float kmh, int frames) {
        SetSpeed(leader, kmh);
        SetSpeed(follower, kmh);
        engine::Engine::RunFrames(frames);
    }
    RaceGameplayCar_Controller* leader = nullptr;
    RaceGameplayCar_Controller* follower = nullptr;
};

TEST_F(RaceCarSlipstream, AFollowerAboveHundredBoostsTowardAShareOfTheLeadersTopSpeed) {
    int starts = 0, followed = 0;
    follower->carSectionDraft.onActivateDraft.Add([&](uint8_t type) { starts += type == 0; });
    leader->carSectionDraft.onUsingMeForDraft.Add([&](float) { ++followed; });
    Cruise(101, 3);
    CarSection_Draft& d = follower->carSectionDraft;
    ASSERT_TRUE(d.Return_IsDrafting());
    EXPECT_EQ(d.Return_DraftingCar(), leader);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(d._speed, 18.75f);
    EXPECT_FLOAT_EQ(d._maxBoostSpeed, 37.5f);

    // Boost: 18.75 m/s each second until 37.5 km/h are gained.
    const float before = glm::length(follower->rigid->velocity());
    d.Step_Draft();
    EXPECT_NEAR(glm::length(follower->rigid->velocity()) - before, 18.75f * engine::Time::deltaTime(), 1e-3f);
    for (int i = 0; i < 60 && !d._maxReached; ++i) {
        d.prevSpeed = d.currentCarSpeed;
        d.Step_Draft();
    }
    EXPECT_TRUE(d._maxReached);
    EXPECT_NEAR(d.speedBoosted, 37.5f, 18.75f * 3.6f / 60);

    // Losing speed gives the gain back to the boost.
    d.prevSpeed = d.currentCarSpeed + 10;
    d.Step_Draft();
    EXPECT_FALSE(d._maxReached);
    EXPECT_LT(d.speedBoosted, 37.5f - 9);

    RunSeconds(1.2f);
    EXPECT_GE(followed, 55);
    EXPECT_LE(followed, 61);
}

TEST_F(RaceCarSlipstream, NoSlipstreamBelowHundred) {
    for (auto* d : drivers) d->inputs.throttleInput = 0;
    for (int i = 0; i < 30; ++i) Cruise(99.5f, 1);
    EXPECT_EQ(follower->carSectionDraft.draftCarAmount, 1);
    EXPECT_FALSE(follower->carSectionDraft.Return_IsDrafting());
    Cruise(102, 2);
    EXPECT_TRUE(follower->carSectionDraft.Return_IsDrafting());
}

TEST_F(RaceCarSlipstream, LeavingTheBoxHoldsThenBleedsAndASecondNeedsFiveSeconds) {
    Cruise(150, 3);
    CarSection_Draft& d = follower->carSectionDraft;
    ASSERT_TRUE(d.Return_IsDrafting());
    int stops = 0;
    d.onStopDraft.Add([&] { ++stops; });
    d.Remove_Draft(d.carColliders.front().get());  // as leaving the box
    EXPECT_FALSE(d.draftActivated);
    int held = 0;
    for (; held < 300 && !d.reducingSpeed; ++held) {
        d.currentCarSpeed = 160;
        d.Step_Draft();
    }
    EXPECT_NEAR(held * engine::Time::deltaTime(), 2, 0.05f);
    EXPECT_TRUE(d.reducingSpeed);
    EXPECT_TRUE(d.Return_IsDrafting());
    d.currentCarSpeed = 149;  // back under the start speed
    d.Step_Draft();
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(d.Return_IsDrafting());

    // Back in a box at once: no new slipstream until five seconds of rate time have passed.
    d.Add_Draft(leader->carSectionDraft.draftCol.get());
    d.Step(150);
    EXPECT_FALSE(d.Return_IsDrafting());
    for (int i = 0; i < 60 * 5 + 2; ++i) d.Step(150);
    EXPECT_TRUE(d.Return_IsDrafting());
}

TEST_F(RaceCarSlipstream, ABoxWhoseCarIsDestroyedIsDroppedWithoutABoost) {
    leader->carSectionHealth.Set_Health(0);
    CarSection_Draft& d = follower->carSectionDraft;
    d.Add_Draft(leader->carSectionDraft.draftCol.get());
    EXPECT_EQ(d.draftCarAmount, 0);  // a destroyed car's box is not taken
    leader->carSectionHealth.Set_Health(80);
    d.Add_Draft(leader->carSectionDraft.draftCol.get());
    leader->carSectionHealth.Set_Health(0);
    d.Step(150);
    EXPECT_FALSE(d.Return_IsDrafting());
    EXPECT_TRUE(d.carColliders.empty());
}

}  // namespace
