// The wheel sounds of the player's car: bumps from jumps of the contact force, the skid loop while the car
// model drifts, the surface loop of the ground under the wheel; opponents' wheels stay silent.
#include <gtest/gtest.h>

#include "race_view/audio/RaceAudioCar_Wheel.h"
#include "tests/race_view/audio/RaceAudioFixture.h"

namespace race_audio_test {
namespace {

// Holds the rig whose rear left wheel is under test; the helpers set that wheel's input and drive
// its step by hand.
class RaceAudioWheelTest : public RaceAudioTest {
protected:
    RaceAudioCar_Wheel* Wheel(bool user = true) {
        rig = Rig(user);
        return dynamic_cast<RaceAudioCar_Wheel*>(rig->rearLeftWheel.get());
    }
    // Lets a frame of the given length pass before each wheel step, so fades get frames * seconds
    // of time in total.
    static void Step(RaceAudioCar_Wheel* w, int frames, float seconds = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) {
            Frames(1, seconds);
            w->Step();
        }
    }
    static void Force(RaceAudioCar_Wheel* w, float force) {
        engine::WheelHit hit;
        hit.force = force;
        w->Set_WheelHit(hit);
    }
    RaceAudioCar_Controller* rig = nullptr;
};

TEST_F(RaceAudioWheelTest, BumpVolumeFollowsTheForceJumpUpToTheLoudestASourcePlays) {
    // The expected gains lie on (jump - 5000) / 3000, capped at 2: a jump of 8000 gives 1 and one
    // of 11000 gives 2. At exactly 5000 the bump starts, but with gain 0.
    struct Case {
        float jump;
        bool plays;
        float volume;
    } cases[] = {{4999, false, 0}, {5000, true, 0}, {8000, true, 1}, {11000, true, 2}, {20000, true, 2}};
    for (const Case& c : cases) {
        auto* w = Wheel();
        // A first step at 1000 gives the jump a known base, so the next force differs from it by
        // exactly c.jump.
        Force(w, 1000);
        Step(w, 1);
        // The result is dropped on purpose: it empties the list, so the next call reports just
        // what the jump started.
        Started();
        Force(w, 1000 + c.jump);
        Step(w, 1);
        auto started = Started();
        ASSERT_EQ(started.size(), c.plays ? 1u : 0u) << c.jump;
        if (!c.plays) continue;
        EXPECT_EQ(started[0].clip, "Bump");
        EXPECT_FLOAT_EQ(started[0].params.gain, c.volume) << c.jump;
        EXPECT_GE(started[0].params.pitch, 0.9f);
        EXPECT_LE(started[0].params.pitch, 1.1f);
    }
}

TEST_F(RaceAudioWheelTest, SkidLoopSoundsOnlyAboveOneMetrePerSecondWhileDrifting) {
    auto* w = Wheel();
    w->Set_GroundIndex(1);
    w->Set_IsDoingFakeDrift(true);
    w->Set_Magnitude(0.9f);
    // Below the threshold the loop already runs with its clip set, but at volume 0.
    Step(w, 10);
    EXPECT_FLOAT_EQ(w->skidSource->volume, 0);
    EXPECT_TRUE(w->skidSource->isPlaying());
    EXPECT_EQ(w->skidSource->clip->name(), "Dirt_Skid");
    w->Set_Magnitude(1.1f);
    Step(w, 5, 0.012f);  // 0.3 at 5 per second takes 0.06 s
    EXPECT_NEAR(w->skidSource->volume, 0.3f, 1e-5);
    w->Set_IsDoingFakeDrift(false);
    // Ten frames are about 0.17 s. By then the loop must have stopped, not merely gone silent as
    // it did at 0.9.
    Step(w, 10);
    EXPECT_FLOAT_EQ(w->skidSource->volume, 0);
    EXPECT_FALSE(w->skidSource->isPlaying());
}

TEST_F(RaceAudioWheelTest, SurfaceLoopMovesToItsGroundsVolume) {
    auto* w = Wheel();
    const auto& volumes = content->carConfig().groundTypeVolumes;
    struct Case {
        std::optional<int> ground;
        const char* clip;
        float volume;
    } cases[] = {{1, "Dirt_Base", volumes[1]}, {0, "Asphalt_Base", volumes[0]}, {std::nullopt, nullptr, 0},
                 {99, nullptr, 0}, {2, "Grass_Base", volumes[2]}};
    // One wheel goes through the rows in turn, so each row fades from the ground before it. An
    // index past the list, 99, must end like no ground at all. Ninety frames give each change 1.5
    // s.
    for (const Case& c : cases) {
        w->Set_GroundIndex(c.ground);
        Step(w, 90);
        EXPECT_FLOAT_EQ(w->baseSource->volume, c.volume);
        if (c.clip) {
            ASSERT_TRUE(w->baseSource->clip);
            EXPECT_EQ(w->baseSource->clip->name(), c.clip);
            EXPECT_TRUE(w->baseSource->isPlaying());
        } else {
            EXPECT_FALSE(w->baseSource->clip) << "a ground without its loop lets the loop fade out and go";
        }
    }
}

TEST_F(RaceAudioWheelTest, TheGroundTheRaceStartsOnSoundsAndTheSameGroundDoesNotRestartIt) {
    auto* w = Wheel();
    ASSERT_TRUE(w->baseSource->clip);
    EXPECT_EQ(w->baseSource->clip->name(), "Asphalt_Base");
    EXPECT_TRUE(w->baseSource->isPlaying());
    // Clears the start made with the rig, so a restart caused by setting ground 0 again would show
    // up alone.
    Started();
    w->Set_GroundIndex(0);
    w->Set_GroundIndex(0);
    EXPECT_TRUE(Started().empty());
}

TEST_F(RaceAudioWheelTest, ShortGroundListsGiveSilenceBeyondTheirEnd) {
    // The list is cut before the rig is made, which leaves ground 1 as the first index past its
    // end.
    content->carConfig().groundTypeVolumes.resize(1);
    auto* w = Wheel();
    w->Set_GroundIndex(1);
    Step(w, 60);
    EXPECT_FLOAT_EQ(w->Return_Volume(), 0);
    EXPECT_FLOAT_EQ(w->baseSource->volume, 0);
}

TEST_F(RaceAudioWheelTest, AnOpponentsWheelsStaySilent) {
    auto* w = Wheel(false);
    w->Set_GroundIndex(1);
    w->Set_IsDoingFakeDrift(true);
    w->Set_Magnitude(20);
    // From 0 to 30000 is far above the 5000 that makes the player's wheel bump, and 20 is far
    // above the skid threshold, so silence here comes from the wheel being an opponent's.
    Force(w, 0);
    Step(w, 1);
    Force(w, 30000);
    Step(w, 30);
    EXPECT_EQ(w->baseSource->volume, 0);
    EXPECT_EQ(w->skidSource->volume, 0);
    EXPECT_EQ(w->bumpSource->volume, 0);
    EXPECT_FALSE(w->bumpSource->isPlaying());
}

TEST_F(RaceAudioWheelTest, DeactivateSwitchesTheSourcesOffAndReturnsToTheFirstGround) {
    auto* w = Wheel();
    // Starts from a ground other than 0, so that the return to 0 can be seen.
    w->Set_GroundIndex(3);
    w->Deactivate();
    EXPECT_EQ(w->groundIndex, 0);
    EXPECT_FALSE(w->baseSource->enabled());
    EXPECT_FALSE(w->skidSource->enabled());
    EXPECT_FALSE(w->bumpSource->enabled());
}

}  // namespace
}  // namespace race_audio_test
