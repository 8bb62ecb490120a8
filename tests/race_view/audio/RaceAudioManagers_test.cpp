// The race audio's managers: the car sounds' bundle lists and crash low-pass, the race music and interface
// sounds with pause, and the world volume with its fade after the race end.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "race/general/RaceInputFeedbackData.h"
#include "race_view/audio/RaceAudioCar_Manager.h"
#include "race_view/audio/RaceAudioHUD_Manager.h"
#include "race_view/audio/RaceAudioWorld_Manager.h"
#include "tests/race_view/audio/RaceAudioFixture.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_System.h"

namespace race_audio_test {
namespace {

using Bundles = RaceManager_Section::BundleList;

// Drops the flag of each entry after expecting it to be true, and keeps the order, so lists can be
// compared whole.
std::vector<std::string> Names(const Bundles& list) {
    std::vector<std::string> out;
    for (auto& [name, full] : list) {
        EXPECT_TRUE(full) << name;
        out.push_back(name);
    }
    return out;
}

class RaceAudioManagersTest : public RaceAudioTest {};

// Engines keep the order of their first appearance, and the general bundle leads even when no
// engine is given. Names are compared exactly, so "b" and "B" both get an entry.
TEST_F(RaceAudioManagersTest, CarSoundBundlesListEachEngineOnceAfterTheGeneralOne) {
    RaceAudioCar_Manager m;
    using V = std::vector<std::string>;
    EXPECT_EQ(Names(m.Return_AssetBundles({"A", "A", "B"})),
              (V{"audio - car - general", "audio - engine - A", "audio - engine - B"}));
    EXPECT_EQ(Names(m.Return_AssetBundles({"b", "B"})), (V{"audio - car - general", "audio - engine - b", "audio - engine - B"}));
    EXPECT_EQ(Names(m.Return_AssetBundles({})), (V{"audio - car - general"}));
}

TEST_F(RaceAudioManagersTest, UnloadListsKeepTheComingEnginesAndNeverTheGeneralBundle) {
    // Replaces the fixture's bundles with three empty ones, so the expected lists depend on these
    // names alone. The general bundle sits between the engines to show that it is skipped wherever
    // it stands.
    AssetBundles_System::references.clear();
    Register("audio - engine - A", {});
    Register("audio - car - general", {});
    Register("audio - engine - B", {});
    RaceAudioCar_Manager m;
    using V = std::vector<std::string>;
    // Here case does not matter, unlike in the load list: a coming "a" keeps the loaded "A". With
    // nothing coming, both engines go, and a coming engine that is not loaded changes nothing.
    struct Case {
        V coming, unload;
    } cases[] = {{{"a"}, {"audio - engine - B"}},
                 {{"A", "B"}, {}},
                 {{}, {"audio - engine - A", "audio - engine - B"}},
                 {{"C"}, {"audio - engine - A", "audio - engine - B"}}};
    for (const Case& c : cases) EXPECT_EQ(m.Return_AssetBundles_Unload(c.coming), c.unload);
}

TEST_F(RaceAudioManagersTest, CrashLowpassOnlyWhenThePlayersCarIsOneOfTheTwo) {
    RaceAudioCar_Manager m;
    auto* player = Rig(true);
    auto* enemyA = engine::GameObject::Create("enemy A")->transform();
    auto* enemyB = engine::GameObject::Create("enemy B")->transform();
    // A sibling of the rig under the same hub, as a car's body would be. A crash reported with the
    // body or with the hub itself must both count as the player's.
    auto* playerBody = engine::GameObject::Create("player body", player->transform()->parent())->transform();
    m.Add_AllAudioCars(player);
    m.playerAudioCar = player;
    struct Case {
        engine::Transform *a, *b;
        bool starts;
    } cases[] = {{enemyA, enemyB, false}, {enemyA, playerBody, true}, {playerBody, enemyB, true},
                 {player->transform()->parent(), enemyA, true}, {nullptr, nullptr, false}};
    for (const Case& c : cases) {
        // The effect stays active once started, so it is reset or a later case would pass on an
        // earlier crash.
        m.gameplaySlowdownActive = false;
        m.OnCarCrashAction(c.a, c.b, 3, 1);
        EXPECT_EQ(m.gameplaySlowdownActive, c.starts);
    }
}

TEST_F(RaceAudioManagersTest, CrashLowpassFollowsItsCurveOnUnscaledTimeThenTurnsOff) {
    RaceAudioCar_Manager m;
    // At a tenth of the speed the 2.1 seconds below would be only 0.21 on scaled time, so the
    // effect ends here only if it counts unscaled time.
    engine::Time::SetTimeScale(0.1f);
    m.OnCarDestroy();
    Frames(1, 0.5f);
    m.Step();
    // At 0 dB the low-pass is fully on and at -80 it is off. The curve is sampled at 0.5, 1.5 and
    // 2.1 seconds: full, on its way down, and over.
    EXPECT_FLOAT_EQ(Mixer("Lowpass - SFX"), 0);
    EXPECT_FLOAT_EQ(Mixer("Lowpass - World"), 0);
    Frames(1, 1.0f);
    m.Step();
    EXPECT_LT(Mixer("Lowpass - SFX"), -10);
    EXPECT_GT(Mixer("Lowpass - SFX"), -80);
    Frames(1, 0.6f);
    m.Step();
    EXPECT_FLOAT_EQ(Mixer("Lowpass - SFX"), -80);
    EXPECT_FLOAT_EQ(Mixer("Lowpass - World"), -80);
    EXPECT_FALSE(m.gameplaySlowdownActive);
    // The time scale is global and would slow the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST_F(RaceAudioManagersTest, ACurveWithoutKeysEndsTheEffectAtOnce) {
    content->carConfig().crashLowpassSlowdownCurve.keys.clear();
    RaceAudioCar_Manager m;
    // Raised beforehand, so the -80 below must have been written by the manager and cannot be a
    // leftover default.
    audioConfig->audioMixer->SetFloat("Lowpass - SFX", 0);
    m.OnCarDestroy();
    Frames(1);
    m.Step();
    EXPECT_FLOAT_EQ(Mixer("Lowpass - SFX"), -80);
    EXPECT_FALSE(m.gameplaySlowdownActive);
}

// The second word must be a whole number in full: "07" and "+3" become 7 and 3, and "-2" keeps its
// sign, while "seven" and "7x" add no music bundle. Two spaces make the second word empty, so
// "Race  7" has none either.
TEST_F(RaceAudioManagersTest, MusicBundleComesFromTheSecondWordOfThePiece) {
    RaceAudioHUD_Manager m;
    using V = std::vector<std::string>;
    struct Case {
        const char* music;
        V bundles;
    } cases[] = {{"Race 07", {"audio - race", "audio - race - bgm 7"}},
                 {"Race 1", {"audio - race", "audio - race - bgm 1"}},
                 {"Race +3 extra", {"audio - race", "audio - race - bgm 3"}},
                 {"Race -2", {"audio - race", "audio - race - bgm -2"}},
                 {"Race", {"audio - race"}},
                 {"Race seven", {"audio - race"}},
                 {"Race 7x", {"audio - race"}},
                 {"Race  7", {"audio - race"}},
                 {"", {"audio - race"}}};
    for (const Case& c : cases) EXPECT_EQ(Names(m.Return_AssetBundles(c.music)), c.bundles) << c.music;
    // The unload list takes no argument and works from the stored piece. Unlike the car sounds, it
    // includes the general race bundle.
    m.music = "Race 07";
    EXPECT_EQ(m.Return_AssetBundles_Unload(), (V{"audio - race", "audio - race - bgm 7"}));
}

TEST_F(RaceAudioManagersTest, MusicPlaysAtActivationAndFadesAtTeardown) {
    RaceAudioHUD_Manager m;
    m.Initialize("Race 1");
    m.Activate();
    ASSERT_TRUE(Audio_System::activeMusic);
    EXPECT_EQ(Audio_System::activeMusic->name, "Race 1");
    EXPECT_TRUE(Audio_System::musicSource->isPlaying());
    // Opened by hand so that the reset in Deactivate can be seen.
    audioConfig->audioMixer->SetFloat("Reverb - SFX", 0);
    m.Deactivate();
    EXPECT_FLOAT_EQ(Mixer("Reverb - SFX"), -80);
    // The audio system has to be stepped for the music to end; 40 frames give it about two thirds
    // of a second.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        Audio_System::Step();
    }
    EXPECT_FALSE(Audio_System::musicSource->isPlaying());
}

TEST_F(RaceAudioManagersTest, MusicWithoutANumberLeavesTheRaceWithoutMusic) {
    RaceAudioHUD_Manager m;
    m.Initialize("Race");
    m.Activate();
    EXPECT_FALSE(Audio_System::activeMusic);
}

TEST_F(RaceAudioManagersTest, PauseMuffles_ThenPausesEffects_AndResumeLiftsTheMufflingFirst) {
    RaceAudioHUD_Manager m;
    m.Initialize("Race 1");
    m.Activate();
    Audio_System::PlaySfx("UI (Race)", "Close Finish");
    // The voice is found by its playing state, as the test has started just this one effect.
    engine::AudioSource* sting = nullptr;
    for (auto& s : Audio_System::audioSources)
        if (s->isPlaying()) sting = s.get();
    ASSERT_TRUE(sting);
    std::vector<float> lowpassSeen;
    // Notes the low-pass at the moment the effects are told to pause or resume, which is the only
    // way to see the order of the two. The subscription captures locals and is dropped in
    // TearDown.
    auto watch = [&](bool) { lowpassSeen.push_back(Mixer("Lowpass - Music")); };
    Audio_System::onPauseSfxVoiceAction.Add(engine::Delegate<void(bool)>(watch));
    Started();
    m.OnPause(true);
    EXPECT_TRUE(sting->isPaused());
    EXPECT_TRUE(Audio_System::musicSource->isPlaying());
    EXPECT_FALSE(Audio_System::musicSource->isPaused());
    // The pause sound is the only start, so neither the music nor the sting is restarted.
    EXPECT_EQ(StartedClips(), std::vector<std::string>{"Pause"});
    m.OnPause(false);
    EXPECT_FALSE(sting->isPaused());
    // 0 at the pause means the muffling was already on when the effects stopped, and -80 at the
    // resume means it was lifted before they came back.
    EXPECT_EQ(lowpassSeen, (std::vector<float>{0, -80}));
}

// All three conditions are needed: layer 14, the side "Ahead", and a force above 10, with 10
// itself still too weak.
TEST_F(RaceAudioManagersTest, GlassCracksOnlyOnAHeadOnWallHitAboveTen) {
    RaceAudioHUD_Manager m;
    engine::GameObject* wall = engine::GameObject::Create("wall");
    wall->SetLayer(14);
    engine::GameObject* prop = engine::GameObject::Create("prop");
    struct Case {
        engine::GameObject* other;
        float force;
        const char* side;
        bool crack;
    } cases[] = {{wall, 10, "Ahead", false}, {wall, 10.5f, "Ahead", true}, {wall, 50, "Left", false},
                 {wall, 50, "Right", false}, {prop, 50, "Ahead", false}};
    for (const Case& c : cases) {
        engine::Collision hit;
        hit.gameObject = c.other;
        Started();
        m.CollisionEnter(hit, c.force, c.side);
        EXPECT_EQ(StartedClips() == std::vector<std::string>{"Glass Crack"}, c.crack) << c.force << " " << c.side;
        // Silences the crack before the next case, so each hit meets idle voices.
        for (auto& s : Audio_System::audioSources) s->Stop();
    }
}

TEST_F(RaceAudioManagersTest, StingsPlayTheirPieces) {
    RaceAudioHUD_Manager m;
    // Neither call needs Initialize or Activate first; the bundles registered by the fixture are
    // enough.
    m.OnCloseFinishStart();
    m.OnOpenRaceEnd();
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"Close Finish", "End Finish"}));
}

TEST_F(RaceAudioManagersTest, WorldVolumeHoldsFourSecondsAfterTheRaceEndThenFadesOverOne) {
    RaceInputFeedbackData::volWorld = 1;
    RaceAudioWorld_Manager m;
    m.Initialize({0});
    // Full volume is not 0 dB here: it is scaled by 0.75, and 20 * log10(0.75) is about -2.499.
    EXPECT_NEAR(Mixer("Vol - World"), -2.499f, 0.01f);
    m.OnOpenRaceEnd();
    // Frames of an eighth of a second add up to whole seconds exactly.
    for (int i = 0; i < 32; ++i) {
        Frames(1, 0.125f);
        m.Step();
    }
    // 32 frames make exactly 4 seconds, the last moment of the hold, so the level has not moved
    // yet.
    EXPECT_NEAR(Mixer("Vol - World"), -2.499f, 0.01f);
    Frames(1, 0.125f);
    m.Step();
    // One frame into the fade 0.875 of it is left, which gives about -3.66 dB. The fade is linear
    // in volume and not in decibels.
    EXPECT_NEAR(Mixer("Vol - World"), 20 * std::log10(0.875f * 0.75f), 0.01f);
    for (int i = 0; i < 6; ++i) {
        Frames(1, 0.125f);
        m.Step();
    }
    // Seven eighths of the fade are done and the remaining 0.125 is still about -20.6 dB. The next
    // frame brings it to zero, which has no logarithm and is set to the floor of -80.
    EXPECT_GT(Mixer("Vol - World"), -80);
    Frames(1, 0.125f);
    m.Step();
    EXPECT_FLOAT_EQ(Mixer("Vol - World"), -80);
    // Deactivating must not bring the volume back; only the next Initialize does, and it also
    // clears the finished fade.
    m.Deactivate();
    EXPECT_FLOAT_EQ(Mixer("Vol - World"), -80);
    m.Initialize({0});
    EXPECT_NEAR(Mixer("Vol - World"), -2.499f, 0.01f);
}

TEST_F(RaceAudioManagersTest, WorldFadeNeverStartsWhileTimeStands) {
    RaceInputFeedbackData::volWorld = 1;
    RaceAudioWorld_Manager m;
    m.Initialize({0});
    m.OnOpenRaceEnd();
    engine::Time::SetTimeScale(0);
    // Ten seconds of frames are twice the hold and fade together, so a timer on unscaled time
    // would have ended at -80.
    for (int i = 0; i < 100; ++i) {
        Frames(1, 0.1f);
        m.Step();
    }
    // Put back before the check, since the setting is global and later tests rely on normal speed.
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(Mixer("Vol - World"), -2.499f, 0.01f);
}

}  // namespace
}  // namespace race_audio_test
