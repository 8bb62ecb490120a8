// Sources on the null device: state and play position follow the engine clock.
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioHighPassFilter.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {
// Expected positions are written as a count of frames times this, so it has to equal the step by
// which Engine::RunFrame moves the audio clock: 15 frames are 0.25 s.
constexpr float kFrame = 1.0f / 60;

// Gives each test a fresh null device, a scene and one silent speaker holding a one-second tone.
// The fixture owns the clip, while the source only points at it and is itself a plain pointer to a
// component held by its GameObject, so tests must not delete it.
class AudioSourceTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioDevice::Open(AudioBackendKind::Null);
        SceneManager::CreateScene("Main");
        clip = audio_test::ToneClip("tone", 1.0f);
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
        // With this off, a voice starts only when a test asks for one, which keeps the numbering
        // that MainVoice relies on predictable.
        source->playOnAwake = false;
        source->clip = clip.get();
    }
    void TearDown() override {
        // The order matters: the base teardown runs while the clip and the device still exist,
        // then the clip goes, and the device closes last, so nothing outlives what it plays
        // through.
        EngineTest::TearDown();
        clip.reset();
        AudioDevice::Close();
    }
    // Looks the voice up anew on each call, so tests call it again after a frame instead of
    // keeping the pointer. It needs the null device to be open and does not check for it.
    const NullAudioBackend::Voice* MainVoice() {
        // The source's first voice is the only one made in these tests unless one-shots play.
        return AudioDevice::nullBackend()->Find(0);
    }
    std::unique_ptr<AudioClip> clip;
    AudioSource* source = nullptr;
};
}  // namespace

TEST_F(AudioSourceTest, HeadlessEnginesGetTheNullDevice) {
    // SetUp has already opened the null device by name; closing it first makes the next call
    // choose a device by itself.
    AudioDevice::Close();
    AudioDevice::Open();
    EXPECT_EQ(AudioDevice::backendName(), "null");
}

TEST_F(AudioSourceTest, PositionFollowsUnscaledTimeTimesPitchAndAClipEnds) {
    Time::SetTimeScale(0);  // audio keeps time while the game is stopped
    source->pitch = 2;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // A quarter of a second at double pitch moves the position by half a second of clip.
    Engine::RunFrames(15);
    EXPECT_NEAR(source->time(), 15 * kFrame * 2, 1e-4);
    // 31 frames in all reach 31/60 x 2 = 1.03 s of a 1 s clip. Thirty would land right on the end,
    // where rounding could decide the outcome.
    Engine::RunFrames(16);
    EXPECT_FALSE(source->isPlaying()) << "a second at double speed is over after half a second";
    EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, LoopingWrapsAndTimeCanBeSetWhilePlayingOrBeforehand) {
    source->loop = true;
    source->SetTime(0.5f);
    source->Play();
    EXPECT_NEAR(source->time(), 0.5f, 1e-4) << "the position set beforehand is where play starts";
    Engine::RunFrames(45);
    EXPECT_TRUE(source->isPlaying());
    // 0.5 s plus 45 frames (0.75 s) is 1.25 s, which wraps to 0.25 s in the one-second clip.
    EXPECT_NEAR(source->time(), 0.25f, 1e-3);
    source->SetTime(0.9f);
    EXPECT_NEAR(source->time(), 0.9f, 1e-4);
    source->SetTime(5);  // beyond the clip: ignored
    EXPECT_NEAR(source->time(), 0.9f, 1e-4);
}

TEST_F(AudioSourceTest, PausedSourceHoldsItsSoundAndPlace) {
    source->Pause();
    EXPECT_FALSE(source->isPaused()) << "a silent source has nothing to hold";
    source->Play();
    Engine::RunFrames(6);
    source->Pause();
    EXPECT_TRUE(source->isPlaying()) << "a held sound keeps the source busy";
    EXPECT_TRUE(source->isPaused());
    Engine::RunFrames(30);
    EXPECT_NEAR(source->time(), 6 * kFrame, 1e-4);
    source->UnPause();
    EXPECT_FALSE(source->isPaused());
    Engine::RunFrames(6);
    // Six frames before the pause and six after it make 0.2 s; the 30 frames spent paused add
    // nothing.
    EXPECT_NEAR(source->time(), 12 * kFrame, 1e-4);
    // Stop has to clear the pause as well as the sound, since a paused source still counts as
    // playing.
    source->Pause();
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
}

TEST_F(AudioSourceTest, PlayingAPausedSourceDropsWhatWasPaused) {
    auto click = audio_test::ToneClip("click", 0.5f);
    source->Play();
    source->PlayOneShot(click.get());
    Engine::RunFrames(6);
    source->Pause();
    // A one-shot on a paused source starts it afresh: the held clip and the earlier click both go,
    // so the count below is 1 and not 2.
    source->PlayOneShot(click.get());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 1);
    EXPECT_FALSE(source->isPaused());
    Engine::RunFrame();
    // Had the clip resumed, the position would be about seven frames, or 0.117 s.
    EXPECT_FLOAT_EQ(source->time(), 0) << "the paused clip was dropped, not resumed";
}

TEST_F(AudioSourceTest, OneShotsLayerAndGiveTheirVoiceBackWhenDone) {
    auto click = audio_test::ToneClip("click", 0.1f);
    // Two more than the limit are started with no frame between them, so the cap has to be applied
    // when a one-shot starts and not at the next update.
    for (int i = 0; i < AudioSource::kMaxOneShots + 2; ++i) source->PlayOneShot(click.get(), 0.5f);
    EXPECT_EQ(source->oneShotCount(), AudioSource::kMaxOneShots) << "the oldest are cut";
    EXPECT_TRUE(source->isPlaying());
    // A 0.1 s click lasts six frames; the seventh carries the clock safely past its end.
    Engine::RunFrames(7);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->oneShotCount(), 0);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnADisabledSource) {
    source->clip = nullptr;
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    source->clip = clip.get();
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->SetEnabled(true);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying()) << "disabling stops";
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabled) {
    auto* other = GameObject::Create("other");
    // The object stays inactive until the source has its clip, so activation is the moment that
    // starts play. playOnAwake is left at its default here, and the test depends on that being on.
    other->SetActive(false);
    auto* s = other->AddComponent<AudioSource>();
    s->clip = clip.get();
    other->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, GroupVolumeAndMuteReachTheDevice) {
    AudioMixer mixer;
    AudioMixerGroup* sfx = mixer.AddGroup("SFX");
    mixer.Expose("Vol - SFX", sfx, AudioMixerTarget::Volume);
    source->outputAudioMixerGroup = sfx;
    source->volume = 0.8f;
    source->Play();
    EXPECT_NEAR(MainVoice()->params.gain, 0.8f, 1e-5);
    // -6.0206 dB is a factor of 10^(-6.0206/20) = 0.5, so 0.8 becomes 0.4. A voice already playing
    // picks up the change at the next frame, hence the RunFrame before each check.
    mixer.SetFloat("Vol - SFX", -6.0206f);
    Engine::RunFrame();
    EXPECT_NEAR(MainVoice()->params.gain, 0.4f, 1e-4);
    source->mute = true;
    Engine::RunFrame();
    EXPECT_EQ(MainVoice()->params.gain, 0);
}

TEST_F(AudioSourceTest, SpatialBlendPlacesTheSoundBetweenListenerAndSource) {
    auto* ears = GameObject::Create("ears")->AddComponent<AudioListener>();
    ears->transform()->SetPosition({0, 0, 10});
    source->transform()->SetPosition({0, 0, 30});
    source->minDistance = 5;
    source->maxDistance = 50;
    source->Play();
    struct Case {
        float blend;
        bool relative;
        float z;
    };
    // Blend 0 gives a listener-relative voice at the origin, and blend 1 gives the source's own
    // world position. Between them the position is interpolated from the ears: 10 + 0.5 x (30 -
    // 10) = 20.
    for (const Case& c : {Case{0, true, 0}, Case{1, false, 30}, Case{0.5f, false, 20}}) {
        source->spatialBlend = c.blend;
        Engine::RunFrame();
        const VoiceParams& p = MainVoice()->params;
        EXPECT_EQ(p.relative, c.relative) << c.blend;
        EXPECT_NEAR(p.position.z, c.z, 1e-4) << c.blend;
        EXPECT_FLOAT_EQ(p.minDistance, 5);
        EXPECT_FLOAT_EQ(p.maxDistance, 50);
    }
}

TEST_F(AudioSourceTest, AClipThatGoesAwayStopsItsSources) {
    // Looping rules out the clip simply ending. The stop must show at once, before a frame runs,
    // and the closing RunFrame then updates the source with its clip gone.
    source->loop = true;
    source->Play();
    clip.reset();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->clip);
    Engine::RunFrame();
}

TEST_F(AudioSourceTest, VolumesAmplifyUpToTwoAndTheDeviceIsNeverHandedMore) {
    AudioMixer mixer;
    AudioMixerGroup* sfx = mixer.AddGroup("SFX");
    mixer.Expose("Vol - SFX", sfx, AudioMixerTarget::Volume);
    source->outputAudioMixerGroup = sfx;
    NullAudioBackend& device = *AudioDevice::nullBackend();
    device.recording = true;
    // The expected gain is volume x scale x group factor, held between 0 and 2; the main voice
    // leaves out the scale. For instance, volume 2 in a group at -6.0206 dB gives 1, while volume
    // 1 with scale 5 is cut to 2 for the one-shot and stays 1 for the main voice.
    struct Case {
        float volume, scale, groupDb;
        float mainGain, shotGain;
    } cases[] = {
        {0.5f, 1, 0, 0.5f, 0.5f}, {1, 2, 0, 1, 2},        {2, 1, 0, 2, 2},        {3, 1, 0, 2, 2},
        {2, 2, 0, 2, 2},          {1, 5, 0, 1, 2},        {-1, 1, 0, 0, 0},       {1, -1, 0, 1, 0},
        {2, 1, -6.0206f, 1, 1},   {2, 2, 6.0206f, 2, 2},
    };
    for (const Case& c : cases) {
        mixer.SetFloat("Vol - SFX", c.groupDb);
        source->volume = c.volume;
        // Emptied for each case so that entry 0 is the main voice and entry 1 the one-shot. Gains
        // are read as the voices start, so no frame is needed.
        device.played.clear();
        source->Play();
        source->PlayOneShot(clip.get(), c.scale);
        ASSERT_EQ(device.played.size(), 2u);
        EXPECT_NEAR(device.played[0].params.gain, c.mainGain, 1e-4) << c.volume << " x " << c.scale;
        EXPECT_NEAR(device.played[1].params.gain, c.shotGain, 1e-4) << c.volume << " x " << c.scale;
        EXPECT_EQ(device.played[1].clip, "tone");
        source->Stop();
    }
}

TEST_F(AudioSourceTest, AGroupsReverbLevelSetsTheSendOfEverySourceBelowIt) {
    AudioMixer mixer;
    AudioMixerGroup* sfx = mixer.AddGroup("SFX");
    AudioMixerGroup* world = mixer.AddGroup("World", sfx);
    mixer.Expose("Reverb - SFX", sfx, AudioMixerTarget::Reverb);
    mixer.Expose("Reverb - World", world, AudioMixerTarget::Reverb);
    source->outputAudioMixerGroup = world;
    source->Play();
    struct Case {
        const char* what;
        float sfxDb, worldDb, send;
    };
    // The send is the larger of the group's own level and its parent's, turned from decibels into
    // a factor. In the third case -6.0206 dB gives 0.5 and beats -20 dB, which is 0.1. By the same
    // formula -80 dB is 0.0001, within the tolerance around 0.
    const Case cases[] = {
        {"both off", -80, -80, 0},
        {"the parent's on reaches the child", 0, -80, 1},
        {"the stronger level counts", -6.0206f, -20, 0.5f},
        {"the child's own", -80, -6.0206f, 0.5f},
        {"back off", -80, -80, 0},
    };
    for (const Case& c : cases) {
        mixer.SetFloat("Reverb - SFX", c.sfxDb);
        mixer.SetFloat("Reverb - World", c.worldDb);
        Engine::RunFrame();
        EXPECT_NEAR(MainVoice()->params.reverbSend, c.send, 1e-3) << c.what;
    }
    // A source outside any group is dry.
    source->outputAudioMixerGroup = nullptr;
    // The parent group is set to full send, so a source still tied to it would read 1.
    mixer.SetFloat("Reverb - SFX", 0);
    Engine::RunFrame();
    EXPECT_EQ(MainVoice()->params.reverbSend, 0);
}

TEST_F(AudioSourceTest, FilterComponentsAddedAtRunTimeFilterTheSourcesOfTheirObject) {
    source->Play();
    EXPECT_EQ(MainVoice()->params.highGain, 1);
    EXPECT_EQ(MainVoice()->params.lowGain, 1);
    auto* low = source->gameObject()->AddComponent<AudioLowPassFilter>();
    low->cutoffFrequency = 500;
    Engine::RunFrame();
    // The low-pass is expected to act as a first-order filter heard at ten times its cutoff: 1 /
    // sqrt(1 + 10^2), about 0.0995.
    EXPECT_NEAR(MainVoice()->params.highGain, 1 / std::sqrt(1 + 100.0f), 1e-4);
    auto* high = source->gameObject()->AddComponent<AudioHighPassFilter>();
    high->cutoffFrequency = 2500;
    Engine::RunFrame();
    // The high-pass mirrors that at a tenth of its cutoff: 0.1 / sqrt(1 + 0.1^2), again about
    // 0.0995.
    EXPECT_NEAR(MainVoice()->params.lowGain, 0.1f / std::sqrt(1 + 0.01f), 1e-4);
    // Two ways of taking a filter out: disabling the component, and a high-pass cutoff of 0, which
    // lets everything through. Both must bring the gains back to exactly 1.
    low->SetEnabled(false);
    high->cutoffFrequency = 0;
    Engine::RunFrame();
    EXPECT_EQ(MainVoice()->params.highGain, 1);
    EXPECT_EQ(MainVoice()->params.lowGain, 1);
}

TEST_F(AudioSourceTest, APausedSourceHoldsItsPlaceAndResumesFromIt) {
    source->loop = true;
    source->Play();
    Engine::RunFrames(6);
    source->Pause();
    float held = source->time();
    EXPECT_TRUE(source->isPaused());
    // The device has no voice playing during a pause, although the source itself still reports
    // that it is.
    EXPECT_EQ(AudioDevice::nullBackend()->PlayingCount(), 0);
    Engine::RunFrames(6);
    EXPECT_FLOAT_EQ(source->time(), held);
    source->UnPause();
    Engine::RunFrames(6);
    EXPECT_NEAR(source->time(), held + 6 * kFrame, 1e-4);
    EXPECT_EQ(AudioDevice::nullBackend()->PlayingCount(), 1);
}
