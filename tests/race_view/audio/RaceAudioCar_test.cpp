// The car sound rig on the null device: engine pitch and levels, crashes and the wall scrape, the
// high-speed loop, gear clicks and nitro, as the device records them.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "race_view/audio/RaceAudioCar_Controller.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "tests/race_view/audio/RaceAudioFixture.h"

namespace race_audio_test {
namespace {

// Each test borrows a rig from the fixture, feeds it through its setters and callbacks, and then
// reads either the rig's own sources or the starts recorded by the null device.
class RaceAudioCarTest : public RaceAudioTest {
protected:
    // Frames of `seconds`, the rig stepped in each as the car-audio manager steps it.
    static void Step(RaceAudioCar_Controller* rig, int frames, float seconds = 1.0f / 60) {
        // Frames run one at a time because the rig moves only when stepped; running them all first
        // would give it a single step on the last frame's time.
        for (int i = 0; i < frames; ++i) {
            Frames(1, seconds);
            rig->Step();
        }
    }
    // Only the object is filled in, since force and side go to the rig as separate arguments.
    static engine::Collision HitOn(engine::GameObject* other) {
        engine::Collision c;
        c.gameObject = other;
        return c;
    }
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // It is needed because crashes, gear clicks and exhaust pops come in numbered variants such as
    // Crash_1 to Crash_4.
    static bool StartsWith(const std::string& s, const std::string& stem) { return s.rfind(stem, 0) == 0; }
};

// The rig is initialized with 7000 as its upper rpm, so the running pitch is 0.7 + 0.4 * rpm /
// 7000 with the share held between 0 and 1: 3500 gives 0.9, 14000 stays at 1.1 and -500 at 0.7.
// Nitro overrides both the rpm and a stopped engine with 1.4.
TEST_F(RaceAudioCarTest, EnginePitchTargetFollowsTheRpmShareAndNitro) {
    auto* rig = Rig();
    struct Case {
        float rpm;
        bool running, nitro;
        float pitch;
    } cases[] = {
        {14000, true, false, 1.1f}, {7000, true, false, 1.1f}, {3500, true, false, 0.9f}, {0, true, false, 0.7f},
        {-500, true, false, 0.7f},  {5000, false, false, 0},   {5000, false, true, 1.4f}, {100, true, true, 1.4f},
    };
    // One rig serves all cases, so each case sets all three inputs and nothing carries over from
    // the one before.
    for (const Case& c : cases) {
        rig->Set_RPM(c.rpm);
        rig->Set_EngineRunning(c.running);
        rig->isNitroActive = c.nitro;
        EXPECT_NEAR(rig->Return_TargetPitch(), c.pitch, 1e-5) << c.rpm << " running " << c.running;
    }
}

TEST_F(RaceAudioCarTest, EnginePitchRisesAtThirtyAndFallsAtTenPerSecond) {
    auto* rig = Rig();
    rig->Set_EngineRunning(true);
    rig->Set_RPM(0);
    // A tenth of a second lets the pitch settle at the idle 0.7, which gives the timed rise below
    // a known start.
    Step(rig, 100, 0.001f);
    ASSERT_NEAR(rig->engineHighOnSource->pitch, 0.7f, 1e-5);
    rig->Set_RPM(7000);
    Step(rig, 13, 0.001f);  // 0.4 / 30 s is a little over 13 ms
    EXPECT_LT(rig->engineHighOnSource->pitch, 1.1f);
    // Thirteen steps cover 13 * 0.03 = 0.39 of the 0.4 rise. The fourteenth would reach 0.42, so
    // the pitch must be held at the target and not run past it.
    Step(rig, 1, 0.001f);
    EXPECT_NEAR(rig->engineHighOnSource->pitch, 1.1f, 1e-5);
    EXPECT_NEAR(rig->engineHighOffSource->pitch, 1.1f, 1e-5);
    rig->Set_RPM(0);
    Step(rig, 39, 0.001f);  // the fall takes 40 ms
    EXPECT_GT(rig->engineHighOnSource->pitch, 0.7f + 1e-4);
    // After 39 steps of 0.01 the pitch is still about 0.71. Two more steps cover the last
    // hundredth with one to spare for float rounding.
    Step(rig, 2, 0.001f);
    EXPECT_NEAR(rig->engineHighOnSource->pitch, 0.7f, 1e-5);
}

TEST_F(RaceAudioCarTest, ThrottleCrossFadesTheLoopsAndAStoppedEngineSilencesTheOffLoop) {
    auto* rig = Rig();
    rig->Set_EngineRunning(true);
    rig->Set_ThrottleInputs(1.5f);  // held to 1
    // 70 frames are a little over a second, enough for both volumes to arrive at their targets
    // before they are compared exactly.
    Step(rig, 70);
    EXPECT_FLOAT_EQ(rig->engineHighOnSource->volume, 1);
    EXPECT_FLOAT_EQ(rig->engineHighOffSource->volume, 0);
    rig->Set_ThrottleInputs(0.25f);
    Step(rig, 70);
    EXPECT_FLOAT_EQ(rig->engineHighOnSource->volume, 0.25f);
    EXPECT_FLOAT_EQ(rig->engineHighOffSource->volume, 0.75f);
    rig->Set_EngineRunning(false);
    Step(rig, 70);
    EXPECT_FLOAT_EQ(rig->engineHighOnSource->volume, 0.25f);
    EXPECT_FLOAT_EQ(rig->engineHighOffSource->volume, 0);
    // Both loops play the engine's middle clip from the start of the race.
    EXPECT_TRUE(rig->engineHighOnSource->isPlaying());
    EXPECT_EQ(rig->engineHighOnSource->clip->name(), "Default_med_on");
    EXPECT_EQ(rig->engineHighOffSource->clip->name(), "Default_med_on");
}

// Force 3 itself already counts as a crash, while the scrape needs layer 14 and a force above zero
// but no crash: 0.1 on the wall scrapes silently of any crash clip, and 4 does both.
TEST_F(RaceAudioCarTest, CrashesFromForceThreeAndWallsStartTheScrape) {
    auto* rig = Rig();
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->SetLayer(14);
    engine::GameObject* car = engine::GameObject::Create("other car");
    struct Case {
        float force;
        engine::GameObject* other;
        bool crash;
        float scrape;
    } cases[] = {{2.9f, car, false, 0}, {3, car, true, 0}, {50, car, true, 0},
                 {0.1f, wall, false, 0.75f}, {0, wall, false, 0}, {4, wall, true, 0.75f}};
    for (const Case& c : cases) {
        // The target stays set between hits, so it is zeroed here; otherwise a scrape from one
        // case would show up in the next.
        rig->targetScrapeVolume = 0;
        // Throws away starts already recorded, because the check below wants this hit to have
        // started exactly one clip.
        Started();
        rig->CollisionEnter(HitOn(c.other), c.force, "Ahead");
        auto started = StartedClips();
        const bool crashed = started.size() == 1 && StartsWith(started[0], "Crash_");
        EXPECT_EQ(crashed, c.crash) << c.force;
        EXPECT_FLOAT_EQ(rig->targetScrapeVolume, c.scrape) << c.force;
    }
}

TEST_F(RaceAudioCarTest, TheScrapeEndsWithTheSameWallObjectAndFadesOut) {
    auto* rig = Rig();
    engine::GameObject* wall = engine::GameObject::Create("wall");
    engine::GameObject* otherWall = engine::GameObject::Create("other wall");
    wall->SetLayer(14);
    otherWall->SetLayer(14);
    {
        engine::Collision record = HitOn(wall);
        rig->CollisionEnter(record, 1, "Left");
        // The physics layer reuses its records: the same record now tells of another object.
        record.gameObject = otherWall;
        // This exit names the other wall, so the scrape must go on. A rig that kept a pointer to
        // the record, and not the object it named, would take this for the end of its own contact.
        rig->CollisionExit(record);
    }
    // Two frames are enough to reach the full 0.75, so the rise is much quicker than the fall
    // checked below.
    Step(rig, 2);
    EXPECT_FLOAT_EQ(rig->scrapeSource->volume, 0.75f);
    rig->CollisionExit(HitOn(wall));
    EXPECT_FLOAT_EQ(rig->targetScrapeVolume, 0);
    Step(rig, 6);  // 0.1 s at 4 per second
    EXPECT_NEAR(rig->scrapeSource->volume, 0.75f - 0.4f, 1e-4);
    // Another third of a second at 4 per second is more than the 0.35 left, so the volume must
    // stop at zero and not go below it.
    Step(rig, 20);
    EXPECT_FLOAT_EQ(rig->scrapeSource->volume, 0);
}

// The loop plays in every case, also when it is inaudible; only its volume changes with speed. The
// limit is exclusive: 200 is silent and 201 is at full volume.
TEST_F(RaceAudioCarTest, HighSpeedLoopRisesOnlyAbove200) {
    struct Case {
        int kmh;
        float volume;
    } cases[] = {{150, 0}, {200, 0}, {201, 1}, {320, 1}};
    for (const Case& c : cases) {
        // A fresh rig per case keeps the volume reached at one speed from leaking into the next.
        auto* rig = Rig(false);
        rig->Set_CurrentSpeed(c.kmh);
        Step(rig, 30);
        EXPECT_FLOAT_EQ(rig->highSpeedSource->volume, c.volume) << c.kmh;
        EXPECT_TRUE(rig->highSpeedSource->isPlaying());
    }
}

TEST_F(RaceAudioCarTest, GearClicksNeitherForElectricCarsNorAfterDestructionUntilRespawn) {
    struct Case {
        const char* engine;
        bool destroyed, respawned;
        bool click;
    } cases[] = {{"Default", false, false, true}, {"Electric", false, false, false},
                 {"Default", true, false, false}, {"Default", true, true, true}};
    for (const Case& c : cases) {
        auto* rig = Rig(true, c.engine);
        if (c.destroyed) rig->Destroy();
        if (c.respawned) rig->OnRespawn();
        // Destroy starts an explosion, which has to be dropped here so that the first recorded
        // start can only come from the gear change.
        Started();
        rig->OnGearChange(2, 3);
        auto started = StartedClips();
        EXPECT_EQ(!started.empty() && StartsWith(started[0], "GearChange_"), c.click) << c.engine;
    }
}

TEST_F(RaceAudioCarTest, DestructionExplodesAndStopsTheScrape) {
    auto* rig = Rig();
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->SetLayer(14);
    rig->CollisionEnter(HitOn(wall), 1, "Left");
    // Clears what the hit started, so that the explosion can be checked as the one sound of the
    // destruction.
    Started();
    rig->Destroy();
    auto started = Started();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].clip, "Explosion");
    EXPECT_FLOAT_EQ(started[0].params.gain, 1.3f);
    EXPECT_FLOAT_EQ(rig->targetScrapeVolume, 0);
    // A destroyed car starts no new scrape.
    rig->CollisionEnter(HitOn(wall), 1, "Left");
    EXPECT_FLOAT_EQ(rig->targetScrapeVolume, 0);
}

// The starts are checked by position, so the order matters: the start sound, then the loop, then
// an exhaust pop.
TEST_F(RaceAudioCarTest, NitroStartsLoudLoopsAtTwoAndPopsTheExhaust) {
    auto* rig = Rig();
    rig->OnNitro(true);
    auto started = Started();
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[0].clip, "Nitro_Start");
    EXPECT_FLOAT_EQ(started[0].params.gain, 2);
    EXPECT_EQ(started[1].clip, "Nitro_Loop");
    EXPECT_FLOAT_EQ(rig->nitroSource->volume, 2);
    EXPECT_TRUE(StartsWith(started[2].clip, "ExhaustFire_"));
    EXPECT_FLOAT_EQ(started[2].params.gain, 1.25f);
    Step(rig, 1);
    EXPECT_FLOAT_EQ(rig->Return_TargetPitch(), 1.4f);
    rig->OnHeavyNitro(false);
    // Switching heavy nitro off is silent. This call also empties the record, so the next check
    // sees the heavy nitro sound alone.
    EXPECT_TRUE(Started().empty());
    rig->OnHeavyNitro(true);
    EXPECT_EQ(StartedClips(), std::vector<std::string>{"Nitro_Heavy"});
    rig->OnNitro(false);
    // No step runs between the switch-off and these checks: the loop stops and drops to zero at
    // once, without a fade.
    EXPECT_FALSE(rig->nitroSource->isPlaying());
    EXPECT_FLOAT_EQ(rig->nitroSource->volume, 0);
}

// A spatial blend of 0 ignores the position of a source and 1 places it fully in the world. The
// count guards against a source being left out of the list that Deactivate is checked with.
TEST_F(RaceAudioCarTest, PlayerRigsSoundFlatAndOthersInTheWorld) {
    auto* player = Rig(true);
    auto* other = Rig(false);
    for (auto* s : player->Return_Sources()) {
        ASSERT_TRUE(s);
        EXPECT_EQ(s->spatialBlend, 0);
    }
    for (auto* s : other->Return_Sources()) EXPECT_EQ(s->spatialBlend, 1);
    EXPECT_EQ(player->Return_Sources().size(), 17u);
    EXPECT_EQ(player->engineStartSource->gameObject()->name(), "Engine Start");
}

TEST_F(RaceAudioCarTest, MissingBundlesLeaveTheRigSilentWithoutFailing) {
    // The bundles go before the rig is made, so its initialization also has to cope with an empty
    // list, and the engine type has no bundle in any case.
    AssetBundles_System::references.clear();
    auto* rig = Rig(true, "Nonexistent");
    rig->Set_EngineRunning(true);
    rig->Engine_Start_PlaySFX();
    rig->OnGearChange(1, 2);
    rig->OnNitro(true);
    rig->Destroy();
    Step(rig, 10);
    EXPECT_TRUE(Started().empty());
}

// Engine and nitro are switched on first so that there are sounding loops and set flags to undo.
// Each source must end stopped, disabled and at zero volume, and the rig no longer active.
TEST_F(RaceAudioCarTest, DeactivateSilencesEverySourceAndReturnsTheRig) {
    auto* rig = Rig();
    rig->Set_EngineRunning(true);
    rig->OnNitro(true);
    rig->Deactivate();
    for (auto* s : rig->Return_Sources()) {
        EXPECT_FALSE(s->isPlaying()) << s->gameObject()->name();
        EXPECT_FALSE(s->enabled());
        EXPECT_EQ(s->volume, 0);
    }
    EXPECT_FALSE(rig->active);
    EXPECT_FALSE(rig->engineRunning);
    EXPECT_FALSE(rig->isNitroActive);
}

}  // namespace
}  // namespace race_audio_test
