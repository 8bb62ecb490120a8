// Music: starts, fades on the unscaled clock, the loop window, next and previous, stops and the callback.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/toolkit/audio/AudioSystemFixture.h"

using namespace audio_test;

namespace {
// Returns the config's own piece, so tests can compare it by address with the active music. The
// names must exist, as each lookup is used unchecked.
AudioPiece_Music* Piece(const char* name) {
    return Audio_Config::instance->Return_MusicBox_ByName("Music - Menu")->Return_Music_ByName(name);
}
engine::AudioSource* Music() {
    return Audio_System::musicSource.get();
}
}  // namespace

TEST_F(AudioSystemTest, InstantMusicStartsAtPlayStartOrLoopStartAtFullVolume) {
    Boot();
    Audio_System::PlayMusic("Music - Menu", "Theme");
    EXPECT_EQ(Audio_System::Return_ActiveMusic(), Piece("Theme"));
    EXPECT_TRUE(Music()->isPlaying());
    // "Theme" starts at 1.5 s and its loop window opens at 2 s, so the two starting points can be
    // told apart.
    EXPECT_NEAR(Audio_System::Return_MusicTime(), 1.5f, 1e-4);
    EXPECT_FLOAT_EQ(Music()->volume, 0.8f);
    // The two flags differ: fadeOn stays true while music is on, even after an instant start, and
    // isFading is true only while the volume is moving.
    EXPECT_TRUE(Audio_System::fadeOn);
    EXPECT_FALSE(Audio_System::isFading);

    // Needed because asking for the piece that is already active would be ignored.
    Audio_System::StopMusic();
    Audio_System::PlayMusic("Music - Menu", "Theme", true, true);
    EXPECT_NEAR(Audio_System::Return_MusicTime(), 2, 1e-4) << "skipping the intro starts at the loop start";
}

TEST_F(AudioSystemTest, PlayingTheActivePieceAgainChangesNothing) {
    Boot();
    Audio_System::PlayMusic("Music - Menu", "Calm");
    engine::Engine::RunFrames(30);
    Audio_System::PlayMusic("Music - Menu", "Calm", false, true);
    Audio_System::PlayMusic(Piece("Calm"), false, true, 2);
    // 30 frames of 1/60 s give 0.5 s, so neither repeated call restarted the piece, although they
    // asked for a fade and for a skipped intro.
    EXPECT_NEAR(Audio_System::Return_MusicTime(), 0.5f, 1e-3);
    EXPECT_FALSE(Audio_System::isFading);
}

TEST_F(AudioSystemTest, FadeInRisesToThePieceVolumeOnUnscaledTime) {
    Boot();
    // Scaled time now stands still; a fade counted on it would stay at volume 0.
    engine::Time::SetTimeScale(0);
    Audio_System::PlayMusic("Music - Menu", "Calm", false);
    EXPECT_EQ(Music()->volume, 0);
    EXPECT_TRUE(Audio_System::isFading);
    // 15 frames are 0.25 s, half of the default fade, so the volume is half of 0.6. The 16 frames
    // that follow pass the end at frame 30.
    engine::Engine::RunFrames(15);
    EXPECT_NEAR(Music()->volume, 0.3f, 0.02f);
    engine::Engine::RunFrames(16);
    EXPECT_FALSE(Audio_System::isFading);
    EXPECT_FLOAT_EQ(Music()->volume, 0.6f);
    EXPECT_TRUE(Music()->isPlaying());
}

TEST_F(AudioSystemTest, FadeOutFallsThenCallsBackOnceStopsAndClears) {
    Boot();
    Audio_System::PlayMusic("Music - Menu", "Calm");
    int called = 0;
    // Starts as true, so only a callback that finds the music stopped can turn it false.
    bool playingDuringCallback = true;
    Audio_System::StopMusic(false, [&] {
        ++called;
        playingDuringCallback = Music()->isPlaying();
    });
    // Half-way down from 0.6 the callback must still wait; 35 frames in all then go past the 30
    // the fade takes.
    engine::Engine::RunFrames(15);
    EXPECT_NEAR(Music()->volume, 0.3f, 0.02f);
    EXPECT_EQ(called, 0);
    engine::Engine::RunFrames(20);
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(playingDuringCallback) << "the music is stopped before the callback runs";
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_FALSE(Audio_System::activeMusic);
    EXPECT_FALSE(Audio_System::onFadeFinishAction);
}

// Music started from the fade-out's callback keeps playing (it is not stopped by the end of the fade).
TEST_F(AudioSystemTest, MusicStartedInsideTheFadeOutCallbackKeepsPlaying) {
    Boot();
    Audio_System::PlayMusic("Music - Menu", "Calm");
    Audio_System::StopMusic(false, [] { Audio_System::PlayMusic("Music - Menu", "Drive"); });
    // The fade ends after about 30 frames; the remaining ones would reveal a late stop or a
    // leftover volume step hitting the new piece.
    engine::Engine::RunFrames(40);
    EXPECT_EQ(Audio_System::Return_ActiveMusic(), Piece("Drive"));
    EXPECT_TRUE(Music()->isPlaying());
    EXPECT_FLOAT_EQ(Music()->volume, 0.7f);
}

TEST_F(AudioSystemTest, InstantStopEndsEverythingAndDropsAPendingCallback) {
    Boot();
    Audio_System::PlayMusic("Music - Menu", "Calm");
    bool called = false;
    Audio_System::StopMusic(false, [&] { called = true; });
    // An instant stop during the fade cancels it. The 40 frames after it outlast the fade, so a
    // callback still waiting would have run.
    Audio_System::StopMusic(true);
    engine::Engine::RunFrames(40);
    EXPECT_FALSE(called);
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_FALSE(Audio_System::isFading);
    EXPECT_FALSE(Audio_System::fadeOn);
}

// A fade of no length finishes at the next step instead of leaving the music on (or silent) for good.
TEST_F(AudioSystemTest, FadeOfZeroSecondsFinishesAtTheNextStep) {
    Boot();
    Audio_System::PlayMusic(Piece("Calm"), false, false, 0);
    engine::Engine::RunFrame();
    EXPECT_FLOAT_EQ(Music()->volume, 0.6f);
    EXPECT_FALSE(Audio_System::isFading);
    Audio_System::StopMusic(false, nullptr, 0);
    engine::Engine::RunFrame();
    EXPECT_FALSE(Music()->isPlaying());
    EXPECT_FALSE(Audio_System::activeMusic);
}

TEST_F(AudioSystemTest, LoopWindowJumpsBackUnlessItsStartIsZero) {
    Boot();
    Audio_System::PlayMusic("Music - Menu", "Theme");  // starts at 1.5, window 2..3
    // 1.5 s + 92/60 s is about 3.03 s, past the window's end at 3, so the time goes back to 2 and
    // has moved less than 0.1 s since.
    engine::Engine::RunFrames(92);                     // about 3.03 s
    EXPECT_LT(Audio_System::Return_MusicTime(), 2.1f);
    EXPECT_GE(Audio_System::Return_MusicTime(), 2.0f);

    Audio_System::PlayMusic("Music - Menu", "Drive");  // window 0..1: switched off
    // 90 frames are 1.5 s, beyond the window's end at 1. The time keeps running because a loop
    // start of zero turns the window off.
    engine::Engine::RunFrames(90);
    EXPECT_NEAR(Audio_System::Return_MusicTime(), 1.5f, 0.02f);
}

TEST_F(AudioSystemTest, NextAndPreviousPiecesWrapAround) {
    Boot();
    struct Case {
        const char* from;
        bool add;
        const char* to;
    };
    // The pieces stand in the order Theme, Calm, Drive. The first and last rows are plain steps;
    // the middle two wrap, forward from Drive to Theme and back from Theme to Drive.
    std::vector<Case> cases = {{"Theme", true, "Calm"},
                               {"Drive", true, "Theme"},
                               {"Theme", false, "Drive"},
                               {"Calm", false, "Theme"}};
    for (const Case& c : cases) {
        // Clears the piece left by the previous case, so the result depends only on the name
        // given.
        Audio_System::StopMusic();
        Audio_System::PlayMusic("Music - Menu", c.from, c.add, true, false);
        EXPECT_EQ(Audio_System::Return_ActiveMusic(), Piece(c.to)) << c.from << (c.add ? " +" : " -");
    }
}

TEST_F(AudioSystemTest, RandomMusicComesFromTheContainer) {
    Boot();
    Audio_System::PlayMusic("Music - Menu");
    ASSERT_TRUE(Audio_System::activeMusic);
    auto& list = Audio_System::_musicContainer->musicContainer;
    // The draw is random, so the test checks only that the pointer lies inside the container's own
    // array, from its first element up to but not including its end. A copy of a piece would fail.
    EXPECT_TRUE(Audio_System::activeMusic >= list.data() &&
                Audio_System::activeMusic < list.data() + list.size());
}
