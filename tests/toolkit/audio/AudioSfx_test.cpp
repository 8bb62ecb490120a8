// Effects and voices on the pool: sound references, claiming sources, the full pool, stops and pauses.
#include <gtest/gtest.h>

#include "tests/toolkit/audio/AudioSystemFixture.h"
#include "toolkit/audio/AudioRandom.h"

using namespace audio_test;
using testing_support::LogCapture;

namespace {
// Matched against the full text of a log line, so rewording the system's message breaks the first
// test below.
constexpr const char* kNotInitialized = "The Audio System isn't initialized.";
}

// Boot is deliberately not called: SetUp publishes a valid configuration but leaves
// Audio_System::initialized false, so the calls are turned away by that flag and not by missing
// content.
TEST_F(AudioSystemTest, EveryCallBeforeInitializeLogsTheErrorAndDoesNothing) {
    LogCapture log;
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    std::vector<Case> cases = {
        {"Step", [] { Audio_System::Step(); }},
        {"PlaySfx", [] { Audio_System::PlaySfx("UI (Menu)", "Click"); }},
        {"PlaySfx random", [] { Audio_System::PlaySfx("UI (Menu)"); }},
        {"StopSfx", [] { Audio_System::StopSfx("UI (Menu)", "Click"); }},
        {"PlayMusic", [] { Audio_System::PlayMusic("Music - Menu", "Theme"); }},
        {"PlayVoice", [] { Audio_System::PlayVoice("Mechanic", "Hello"); }},
        {"StopVoice", [] { Audio_System::StopVoice("Mechanic"); }},
        {"UpdateAudioMixerVolume",
         [] {
             Audio_System::UpdateAudioMixerVolume({{"Vol - SFX", 0.5f}});
         }},
    };
    for (const Case& c : cases) {
        // Clearing before each call lets the count of one line be judged per entry point. The
        // ASSERT on that count also protects the lines()[0] reads that follow.
        log.Clear();
        c.call();
        ASSERT_EQ(log.lines().size(), 1u) << c.what;
        EXPECT_EQ(log.lines()[0].text, kNotInitialized) << c.what;
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error) << c.what;
    }
    // Starts at 1 so that the 0 must have been written by GetFloat. Had the refused volume update
    // reached the mixer, the parameter would hold about -6.02 dB, the value for 0.5.
    float v = 1;
    config->audioMixer->GetFloat("Vol - SFX", v);
    EXPECT_EQ(v, 0);
}

TEST_F(AudioSystemTest, InitializeBuildsThePersistentRootPoolAndMusicSource) {
    std::vector<std::string> pieces;
    // The handler must be added before Initialize, because the pieces are announced during that
    // call and the list is compared straight after it.
    Audio_System::initializeAudioPiece.Add([&](AudioPiece* p) { pieces.push_back(p->name); });
    LogCapture log;
    Audio_System::Initialize();
    EXPECT_TRUE(Audio_System::initialized);
    EXPECT_TRUE(log.Contains("Audio System Initialized."));
    auto* root = Audio_System::mainGO.get();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name(), "CustomTool.Audio");
    EXPECT_TRUE(Audio_System::listener);
    EXPECT_EQ(Audio_System::audioSourcesGO->name(), "Audio Source Pool");
    EXPECT_EQ(Audio_System::audioSourcesGO->transform()->parent(), root->transform());
    // Ten comes from audioSourcesPool in the fixture's JSON. The tag lists have to match the pool
    // in length, since a source and its tags share one index.
    ASSERT_EQ(Audio_System::audioSources.size(), 10u);
    EXPECT_EQ(Audio_System::activeSource_Type.size(), 10u);
    for (auto& s : Audio_System::audioSources) EXPECT_FALSE(s->playOnAwake);
    EXPECT_TRUE(Audio_System::musicSource->loop);
    EXPECT_EQ(Audio_System::musicSource->outputAudioMixerGroup->path(), "Master/Music");
    // "Shadowed" belongs here although PlaySfx can't reach it: the announcement walks the
    // containers in order, while a lookup by name stops at the first "UI (Menu)".
    std::vector<std::string> expected = {"Theme", "Calm", "Drive", "Click", "Hum", "Flat", "Shadowed"};
    for (int i = 0; i < 10; ++i) expected.push_back("A" + std::to_string(i));
    // "B" and "Nothing" end the effects. The two voice lines come from different languages, so
    // pieces are announced for all configured languages and not just for the current one.
    for (const char* n : {"B", "Nothing", "Hello", "Hola"}) expected.push_back(n);
    EXPECT_EQ(pieces, expected) << "music, then effects, then voices, in configuration order";

    EXPECT_EQ(root->scene(), engine::SceneManager::DontDestroyOnLoadScene());
    engine::SceneManager::CreateScene("Other");
    engine::SceneManager::UnloadSceneAsync("Main");
    // The unload is asynchronous, so frames must run before the scene can be expected to be gone.
    engine::Engine::RunFrames(2);
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Main"));
    EXPECT_TRUE(Audio_System::mainGO) << "the root outlives scene unloads";
}

// Names are matched exactly, including case. A missing container is reported before its pieces are
// looked at, and a container that exists but has no pieces gets a warning of its own, as "Music -
// Empty" shows. "Shadowed" exists only in the second container named "UI (Menu)", so searching the
// first one fails.
TEST_F(AudioSystemTest, MissingReferencesWarnUnderAudioAndPlayNothing) {
    Boot();
    LogCapture log;
    struct Case {
        std::function<void()> call;
        std::string warning;
    };
    std::vector<Case> cases = {
        {[] { Audio_System::PlaySfx("UI (Nope)", "Click"); },
         "There isn't a SFX Container called *UI (Nope)*"},
        {[] { Audio_System::PlaySfx("ui (menu)", "Click"); },
         "There isn't a SFX Container called *ui (menu)*"},
        {[] { Audio_System::PlaySfx("UI (Menu)", "click"); },
         "There isn't a SFX Piece called *click* in SFX Container *UI (Menu)*"},
        {[] { Audio_System::PlaySfx("UI (Menu)", "Shadowed"); },
         "There isn't a SFX Piece called *Shadowed* in SFX Container *UI (Menu)*"},
        {[] { Audio_System::PlaySfx("UI (Nope)"); }, "There isn't a SFX Container called *UI (Nope)*"},
        {[] { Audio_System::PlayMusic("Music - Nope", "Theme"); },
         "There isn't a Music Container called *Music - Nope*"},
        {[] { Audio_System::PlayMusic("Music - Menu", "theme"); },
         "There isn't a Music Piece called *theme* in Music Container *Music - Menu*"},
        {[] { Audio_System::PlayMusic("Music - Empty"); },
         "Couldn't get a random Music Piece in Music Container *Music - Empty*"},
        {[] { Audio_System::PlayVoice("Mechanic", "Bye"); },
         "There isn't a Voice Piece called *Bye* for Character *Mechanic*"},
    };
    for (const Case& c : cases) {
        log.Clear();
        c.call();
        ASSERT_EQ(log.lines().size(), 1u) << c.warning;
        EXPECT_EQ(log.lines()[0].text, c.warning);
        EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Warning);
        // The count covers the pool alone. Music plays on a separate source, which is why
        // activeMusic is checked as well.
        EXPECT_EQ(PlayingCount(), 0);
        EXPECT_FALSE(Audio_System::activeMusic);
    }
}

TEST_F(AudioSystemTest, EffectPlaysThroughItsContainersGroupWithItsPitchAndIsTagged) {
    Boot();
    // A fixed seed makes the random pitch repeat from run to run. The bounds checked below are the
    // piece's own minPitch and maxPitch, so they hold for another seed too.
    AudioRandom::Seed(7);
    Audio_System::PlaySfx("UI (Menu)", "Click");
    engine::AudioSource* s = Pooled(0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->oneShotCount(), 1) << "a one-shot";
    EXPECT_FLOAT_EQ(s->volume, 0.9f);
    EXPECT_GE(s->pitch, 0.8f);
    EXPECT_LE(s->pitch, 1.2f);
    EXPECT_EQ(s->outputAudioMixerGroup->path(), "Master/SFX/HUD");
    // The three tag lists run parallel to audioSources: entry 0 in each describes source 0. Reuse
    // and stopping depend on these tags to tell whose sound a source carries.
    EXPECT_EQ(Audio_System::activeSource_Type[0], "SFX");
    EXPECT_EQ(Audio_System::activeSource_Container[0], "UI (Menu)");
    EXPECT_EQ(Audio_System::activeSource_Piece[0], "Click");

    // No frame has run, so Click still holds source 0 and Flat goes to source 1.
    Audio_System::PlaySfx("UI (Menu)", "Flat");
    EXPECT_FLOAT_EQ(Pooled(1)->pitch, 1) << "a lower bound of 0 means no random pitch";
    // An explicit pitch wins over the piece's range. Source 1 still plays Flat and is reached
    // before the free source 2, so the new pitch lands on the same source.
    Audio_System::PlaySfx("UI (Menu)", "Flat", 1.7f);
    EXPECT_FLOAT_EQ(Pooled(1)->pitch, 1.7f)
        << "the same effect reuses its own source when none free comes first";
}

// Sources are scanned from index 0, and the first one that is either silent or already playing the
// same effect is taken. A repeated effect can therefore end up on two sources if an earlier one
// has fallen silent meanwhile.
TEST_F(AudioSystemTest, SameEffectReusesItsSourceOnlyWhenNoFreeSourceComesFirst) {
    Boot();
    Audio_System::PlaySfx("UI (Menu)", "Click");
    Audio_System::PlaySfx("UI (Menu)", "Click");
    EXPECT_EQ(Pooled(0)->oneShotCount(), 2) << "a one-shot layers on its own source";
    EXPECT_FALSE(Pooled(1)->isPlaying());

    Audio_System::PlaySfx("UI (Menu)", "Hum");  // source 1
    // Thirty frames at 60 per second make 0.5 s. A click is a 0.25 s clip and lasts at most 0.25 /
    // 0.8 = 0.31 s at its lowest pitch, so source 0 is silent by then while the looping Hum plays
    // on.
    engine::Engine::RunFrames(30);
    EXPECT_NEAR(Pooled(1)->time(), 0.5f, 1e-3);
    EXPECT_FALSE(Pooled(0)->isPlaying()) << "the clicks are over";
    Audio_System::PlaySfx("UI (Menu)", "Hum");
    // Source 0 still carried the old Click tags, yet it was taken: silence decides whether a
    // source is free, not an empty tag.
    EXPECT_EQ(Audio_System::activeSource_Piece[0], "Hum") << "the silent source 0 comes first";
    EXPECT_EQ(Audio_System::activeSource_Piece[1], "Hum");
    // With 0 and 1 both playing Hum, source 2 is the first free one. The next Hum then meets its
    // own source 0 before it reaches a free source, so it leaves A0 alone.
    Audio_System::PlaySfx("Many", "A0");  // takes source 2
    Audio_System::PlaySfx("UI (Menu)", "Hum");
    EXPECT_NEAR(Pooled(0)->time(), 0, 1e-6) << "a looping effect restarts on its own source";
    EXPECT_EQ(Audio_System::activeSource_Piece[2], "A0");
}

TEST_F(AudioSystemTest, FullPoolDropsTheRequestWithAnEngineError) {
    Boot();
    // Ten different effects are needed, since repeats of one would share a source. Their clips
    // last 5 s and no frame runs, so all ten are still playing when B is requested.
    for (int i = 0; i < 10; ++i) Audio_System::PlaySfx("Many", "A" + std::to_string(i));
    EXPECT_EQ(PlayingCount(), 10);
    LogCapture log;
    Audio_System::PlaySfx("Many", "B");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text, "Audio source pool is full");
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    // A refused request must leave the tags untouched; otherwise a later stop by name would hit a
    // source that plays something else.
    for (auto& piece : Audio_System::activeSource_Piece) EXPECT_NE(piece, "B");
    // Voices draw on the same ten sources as effects, so they are refused in the same way and the
    // count rises from one to two.
    Audio_System::PlayVoice("Mechanic", "Hello");
    EXPECT_EQ(log.Count("Audio source pool is full"), 2);
}

// Stopping finds sources by their tags and returns them to a neutral state, so that nothing of the
// old effect leaks into the next one to claim the source. Hum plays looped at volume 0.5, hence
// loop going back to false and volume to 1 show a real reset.
TEST_F(AudioSystemTest, StopSfxClearsAndStopsOnlyThatEffectsSources) {
    Boot();
    Audio_System::PlaySfx("UI (Menu)", "Hum");
    Audio_System::PlaySfx("Many", "A1");
    Audio_System::StopSfx("UI (Menu)", "Hum");
    engine::AudioSource* s = Pooled(0);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(Audio_System::activeSource_Type[0], "");
    EXPECT_EQ(Audio_System::activeSource_Piece[0], "");
    EXPECT_FALSE(s->clip);
    EXPECT_FALSE(s->outputAudioMixerGroup);
    EXPECT_FALSE(s->loop);
    EXPECT_FLOAT_EQ(s->volume, 1);
    EXPECT_TRUE(Pooled(1)->isPlaying());
    EXPECT_EQ(Audio_System::activeSource_Piece[1], "A1");
}

// The source is claimed and tagged before it turns out that there is no clip to play. As it stays
// silent, it still counts as free for the next request.
TEST_F(AudioSystemTest, EffectWithoutClipsPlaysNothingButIsStillTagged) {
    Boot();
    Audio_System::PlaySfx("Silent", "Nothing");
    EXPECT_FALSE(Pooled(0)->isPlaying());
    EXPECT_FALSE(Pooled(0)->clip);
    EXPECT_EQ(Audio_System::activeSource_Piece[0], "Nothing");
}

TEST_F(AudioSystemTest, VoicesFollowTheVoiceLanguageAndStopByCharacter) {
    Boot();
    LogCapture log;
    // An unknown character is passed over without a warning, unlike an unknown line of a known
    // character. That difference explains the single log line expected for these two calls.
    Audio_System::PlayVoice("Nobody", "Hello");
    Audio_System::PlayVoice("Mechanic", "Hola");  // the empty language set has no such line
    EXPECT_EQ(PlayingCount(), 0);
    EXPECT_EQ(log.lines().size(), 1u) << "only the missing line in a known language warns";
    Audio_System::PlayVoice("Mechanic", "Hello");
    // The character's name is part of the type tag, which sets its voices apart from effects
    // tagged "SFX".
    EXPECT_EQ(Audio_System::activeSource_Type[0], "Voice-Mechanic");
    EXPECT_EQ(Audio_System::activeSource_Container[0], "Mechanic");
    EXPECT_FLOAT_EQ(Pooled(0)->volume, 0.7f);
    EXPECT_EQ(Pooled(0)->outputAudioMixerGroup->name(), "Voice");

    Audio_System::SetVoiceLanguage("es");
    log.Clear();
    Audio_System::PlayVoice("Mechanic", "Hola");
    // Hello is still playing on source 0 because no frame has run, so Hola goes to source 1.
    EXPECT_TRUE(Pooled(1)->isPlaying());
    Audio_System::SetVoiceLanguage("fr");
    Audio_System::PlayVoice("Mechanic", "Hola");  // no such language: silent
    EXPECT_TRUE(log.lines().empty());
    // The language is now "fr", while the two playing lines came from other language sets. Both
    // stop, so stopping must not depend on the current voice language.
    Audio_System::StopVoice("Mechanic");
    EXPECT_EQ(PlayingCount(), 0);
    EXPECT_EQ(Audio_System::activeSource_Type[1], "");
}

TEST_F(AudioSystemTest, PausingEffectsAndVoicesLeavesTheMusicAndRaisesTheEvent) {
    Boot();
    std::vector<bool> raised;
    // The handler captures a local by reference, so it must be gone before a later test can raise
    // the event; the fixture's reset clears it.
    Audio_System::onPauseSfxVoiceAction.Add([&](bool p) { raised.push_back(p); });
    Audio_System::PlayMusic("Music - Menu", "Calm");
    Audio_System::PlaySfx("UI (Menu)", "Hum");
    Audio_System::PlayVoice("Mechanic", "Hello");
    // Three frames bring Hum to 3/60 = 0.05 s, a position other than zero, so a restart on resume
    // could be told apart from a continuation.
    engine::Engine::RunFrames(3);
    Audio_System::PauseState_SfxVoice(true);
    EXPECT_TRUE(Pooled(0)->isPaused());
    EXPECT_TRUE(Pooled(1)->isPaused());
    EXPECT_FALSE(Pooled(2)->isPaused()) << "silent sources stay free";
    EXPECT_TRUE(Audio_System::musicSource->isPlaying());
    EXPECT_FALSE(Audio_System::musicSource->isPaused());

    // The pause menu's own click finds a free source and is heard while the rest is held.
    Audio_System::PlaySfx("UI (Menu)", "Click");
    // Paused sources 0 and 1 are not treated as free, so the click goes past them to source 2.
    // Taking one of them would lose the sound that is to be resumed.
    EXPECT_EQ(Audio_System::activeSource_Piece[2], "Click");
    EXPECT_FALSE(Pooled(2)->isPaused());
    engine::Engine::RunFrames(10);
    // Without the hold, the position would be 13/60, about 0.217 s. It stays at 0.05 s and reaches
    // 0.1 s three frames after the resume.
    EXPECT_NEAR(Pooled(0)->time(), 3.0f / 60, 1e-4) << "the held loop does not move on";
    Audio_System::PauseState_SfxVoice(false);
    EXPECT_FALSE(Pooled(0)->isPaused());
    engine::Engine::RunFrames(3);
    EXPECT_NEAR(Pooled(0)->time(), 6.0f / 60, 1e-4) << "and carries on where it was";
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));

    Audio_System::PauseState_Music(true);
    EXPECT_TRUE(Audio_System::musicSource->isPaused());
    Audio_System::PauseState_Music(false);
    EXPECT_FALSE(Audio_System::musicSource->isPaused());
}

// The volume is clamped to 0.0001..1 before the conversion. The lower bound keeps the logarithm
// finite: 0 and -3 both become 0.0001, which gives 20 * -4 = -80 dB. The upper bound turns 2 into
// 1, or 0 dB, so a setting can't amplify.
TEST_F(AudioSystemTest, MixerVolumesAreTwentyLogTenOfTheClampedVolume) {
    Boot();
    struct Case {
        float volume;
        float dB;
    };
    std::vector<Case> cases = {{1, 0},   {0.5f, -6.0206f}, {0.1f, -20}, {0.0001f, -80},
                               {0, -80}, {-3, -80},        {2, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Audio_System::Return_Volume(c.volume), c.dB, 1e-3) << c.volume;
        Audio_System::UpdateAudioMixerVolume({{"Vol - SFX", c.volume}, {"Vol - Music", 1}});
        // 99 lies outside the expected results, so a value left unwritten can't pass for a correct
        // one.
        float got = 99;
        ASSERT_TRUE(config->audioMixer->GetFloat("Vol - SFX", got));
        EXPECT_NEAR(got, c.dB, 1e-3) << c.volume;
    }
    // The unknown parameter must not keep the known one from being applied. Hum plays through HUD,
    // a child of SFX, so its own volume of 0.5 is halved by the parent group to 0.25.
    Audio_System::UpdateAudioMixerVolume({{"Vol - SFX", 0.5f}, {"Vol - Unknown", 0.5f}});
    Audio_System::PlaySfx("UI (Menu)", "Hum");
    EXPECT_NEAR(Pooled(0)->EffectiveVolume(), 0.5f * 0.5f, 1e-4)
        << "the piece's volume through the halved group";
    Audio_System::UpdateAudioMixerVolume(nullptr, {{"Vol - SFX", 1}});  // no mixer: nothing
}

// An unknown group yields null on both lookups, but the warning appears once per name, so an
// effect that plays often does not flood the log. A nested group is found by its bare name:
// "World" resolves to the one under SFX.
TEST_F(AudioSystemTest, MissingMixerGroupWarnsOnceAndPlaysOutsideTheMixer) {
    Boot();
    LogCapture log;
    EXPECT_EQ(Audio_System::Return_Group("Nope"), nullptr);
    EXPECT_EQ(Audio_System::Return_Group("Nope"), nullptr);
    EXPECT_EQ(log.Count("There isn't a Mixer Group called *Nope*"), 1);
    EXPECT_EQ(Audio_System::Return_Group("World")->path(), "Master/SFX/World");
}
