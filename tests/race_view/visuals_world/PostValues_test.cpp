// The global post-processing values that the player's car drives.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Volume.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race_view/visuals_world/Global_PPValuesModify.h"
#include "tests/race_view/visuals_world/WorldSceneFixture.h"

using namespace world_test;

namespace {

// Drives the post-processing component of a global volume by hand and reads the result back from
// the effects in that volume's profile. SetUp builds the volume, fetches the component through its
// static Instance() and brings it to its start state. The tests then send it events such as nitro,
// car death or a countdown, advance it with Steps() where the effect runs over time, and check
// blur, lens, exposure and depth of field through the small readers. Component and readers meet
// only in assets.globalProfile, so a test sees what would be rendered, not the component's own
// bookkeeping.
class PostValuesTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The volume has to exist before Instance() is asked for. If it yields null, the fatal
        // assert in SetUp keeps the test body from running on a null pp.
        AddGlobalVolume(assets);
        pp = Global_PPValuesModify::Instance();
        ASSERT_NE(pp, nullptr);
        pp->Initialize();
    }
    float Blur() const { return assets.globalProfile->TryGet<engine::RadialBlur>()->Applied(); }
    float Lens() const { return assets.globalProfile->TryGet<engine::LensDistortion>()->intensity; }
    float Exposure() const { return assets.globalProfile->TryGet<engine::ColorAdjustments>()->postExposure; }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            // The frame runs first, so that Step() works with that frame's delta time.
            engine::Engine::RunFrame();
            pp->Step();
        }
    }
    Global_PPValuesModify* pp = nullptr;
};

TEST_F(PostValuesTest, TheBlurFollowsSpeedUpTo180WithTheHigherCapOnlyWithMotionBlurAndNitro) {
    struct Case {
        int speed;
        bool motionBlur, nitro;
        float blur;
    };
    // Speed scales the blur linearly up to 180: 90 / 180 * 0.25 = 0.125, and with both motion blur
    // and nitro 90 / 180 * 0.3 = 0.15. At 300 it stays at the cap, and a negative speed counts as
    // 0.
    const std::vector<Case> cases = {
        {0, true, false, 0},       {90, true, false, 0.125f}, {180, true, false, 0.25f}, {300, true, false, 0.25f},
        {180, true, true, 0.3f},   {90, true, true, 0.15f},   {180, false, true, 0.25f}, {-40, true, false, 0},
    };
    for (const Case& c : cases) {
        // Starting afresh keeps the nitro state of one case out of the next.
        pp->Initialize();
        RaceInputFeedbackData::motionBlur = c.motionBlur;
        pp->OnNitroActivated(c.nitro);
        pp->StepSpeed(c.speed);
        EXPECT_NEAR(Blur(), c.blur, 1e-5) << c.speed << " " << c.motionBlur << c.nitro;
    }
    pp->OnReachFinishLine();
    EXPECT_EQ(Blur(), 0);
    EXPECT_FALSE(assets.globalProfile->TryGet<engine::RadialBlur>()->active);
}

TEST_F(PostValuesTest, TheLensEasesInWithNitroAndOutAgainAtItsRates) {
    pp->OnNitroActivated(true);
    Steps(1);
    // Read after the step, so it is the delta that the step has just used.
    const float step = engine::Time::deltaTime();
    EXPECT_NEAR(Lens(), -2 * step, 1e-5);
    // Enough steps to arrive. The exact comparison also shows that the lens stops on its target
    // and does not overshoot it.
    Steps(200);
    EXPECT_FLOAT_EQ(Lens(), Global_PPValuesModify::ACTIVE_LENS);
    pp->OnHeavyNitro(true);
    Steps(200);
    EXPECT_FLOAT_EQ(Lens(), Global_PPValuesModify::HEAVY_LENS);
    pp->OnNitroActivated(false);
    Steps(1);
    // The nitro lens values are negative, so easing out adds to the intensity, at half the rate of
    // easing in.
    EXPECT_NEAR(Lens(), Global_PPValuesModify::HEAVY_LENS + step, 1e-5) << "out at 1 a second";
    Steps(400);
    EXPECT_FLOAT_EQ(Lens(), 0);
}

TEST_F(PostValuesTest, HeavyNitroWithoutNitroFlashesButLeavesTheLens) {
    pp->OnHeavyNitro(true);
    Steps(1);
    EXPECT_GT(Exposure(), 3.0f);
    EXPECT_EQ(Lens(), 0);
    // Together with the first step this makes 41, which covers the 0.3 s as long as a frame lasts
    // at least about 7.4 ms.
    Steps(40);
    EXPECT_NEAR(Exposure(), 0, 1e-5) << "the flash is over in 0.3 s";
}

TEST_F(PostValuesTest, TheDeathCurveWinsOverAFlashAndThenLetsTheVolumeGo) {
    engine::Volume* volume = pp->volume.get();
    pp->OnNitroActivated(true);
    pp->OnCarDeath();
    EXPECT_EQ(volume->priority, 10);
    Steps(1);
    // A flash pushes the exposure up, the death curve pulls it down, so the sign alone tells which
    // of the two was applied.
    EXPECT_LT(Exposure(), -2.5f) << "the death curve, not the flash";
    EXPECT_LT(assets.globalProfile->TryGet<engine::ColorAdjustments>()->saturation, -80);
    Steps(300);
    EXPECT_FALSE(pp->deathPPActive);
    EXPECT_EQ(volume->priority, 0);
}

TEST_F(PostValuesTest, DepthOfFieldOnlyDuringTheCountdownAndOnlyWithItsSetting) {
    auto* dof = assets.globalProfile->TryGet<engine::DepthOfField>();
    for (bool setting : {true, false}) {
        RaceInputFeedbackData::depthOfField = setting;
        // Cleared by hand, so that in the pass without the setting a true could only come from the
        // countdown.
        dof->active = false;
        pp->Initialize();
        std::vector<bool> states;
        for (float left : {3.0f, 2.0f, 1.0f, 0.0f}) {
            pp->StepRaceCountdownTimer(3, left);
            states.push_back(dof->active);
        }
        if (setting) {
            EXPECT_EQ(states, (std::vector<bool>{true, true, true, false}));
        } else {
            EXPECT_EQ(states, (std::vector<bool>{false, false, false, false}));
        }
    }
    // The loop above ends with the setting off, so it has to be switched on again before
    // Initialize().
    RaceInputFeedbackData::depthOfField = true;
    pp->Initialize();
    // With 1.5 of 3 left the countdown is exactly half over.
    pp->StepRaceCountdownTimer(3, 1.5f);
    EXPECT_NEAR(dof->gaussianStart, 10, 1e-4);
    EXPECT_NEAR(dof->gaussianEnd, 22.5f, 1e-4);
}

TEST_F(PostValuesTest, TheRaceStartsFromThePlainStateWhateverTheLastRaceEndedIn) {
    RaceInputFeedbackData::motionBlur = true;
    pp->OnNitroActivated(true);
    pp->OnCarDeath();
    pp->Initialize();
    pp->StepSpeed(180);
    // Motion blur is on, so a nitro state that survived Initialize() would give 0.3 here instead
    // of 0.25.
    EXPECT_NEAR(Blur(), 0.25f, 1e-5);
    EXPECT_FALSE(pp->nitroState);
    EXPECT_FALSE(pp->deathPPActive);
}

TEST_F(PostValuesTest, ASecondGlobalVolumeGivesWayToTheLiveOne) {
    engine::GameObject* second = engine::GameObject::Create("Second Volume");
    second->AddComponent<engine::Volume>();
    // A handle reads as false once its component is gone, where a raw pointer would be left
    // dangling.
    engine::Handle<Global_PPValuesModify> extra(second->AddComponent<Global_PPValuesModify>());
    engine::Engine::RunFrame();
    EXPECT_EQ(Global_PPValuesModify::Instance(), pp);
    EXPECT_FALSE(extra);
}

}  // namespace
