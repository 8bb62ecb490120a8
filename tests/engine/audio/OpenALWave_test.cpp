// A real OpenAL Soft device, writing its mix to a WAV file instead of a sound card: the clip comes out, and
// a -6 dB change of its mixer group halves what is heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/OpenALAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {
class OpenALWaveTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = testing_support::MakeScratchDir("openal-wave");
        wave = dir + "/mix.wav";
        std::ofstream(dir + "/alsoft.conf") << "[general]\ndrivers=wave\nchannels=mono\nsample-type=int16\n"
                                               "frequency=44100\n[wave]\nfile="
                                            << wave << "\n";
        // OpenAL Soft reads its configuration once, when the library is first used in the process.
        setenv("ALSOFT_CONF", (dir + "/alsoft.conf").c_str(), 1);
        SceneManager::CreateScene("Main");
    }
    void TearDown() override {
        EngineTest::TearDown();
        AudioDevice::Close();
        std::filesystem::remove_all(dir);
    }
    // Lets the device mix for a while in real time, refreshing the sources as frames would.
    static void Mix(int milliseconds) {
        for (int i = 0; i < milliseconds / 10; ++i) {
            Engine::RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    std::string dir, wave;
};

// Peaks of the written mix in 10 ms windows, from 0 to 1.
std::vector<float> WindowPeaks(const std::string& wave) {
    std::ifstream in(wave, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto pcm = AudioFile::Decode(bytes);
    std::vector<float> peaks;
    if (!pcm) return peaks;
    int window = pcm->frequency / 100;
    for (size_t at = 0; at + window <= pcm->samples.size(); at += window) {
        int peak = 0;
        for (int i = 0; i < window; ++i) peak = std::max(peak, std::abs(int(pcm->samples[at + i])));
        peaks.push_back(peak / 32768.0f);
    }
    return peaks;
}

float Median(std::vector<float> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
}  // namespace

TEST_F(OpenALWaveTest, ClipIsWrittenAndAMinusSixDecibelGroupHalvesIt) {
    ASSERT_TRUE(AudioDevice::Open(AudioBackendKind::OpenAL)) << "OpenAL Soft's file writer did not open";
    EXPECT_EQ(AudioDevice::backendName(), "openal");
    AudioMixer mixer;
    AudioMixerGroup* sfx = mixer.AddGroup("SFX");
    mixer.Expose("Vol - SFX", sfx, AudioMixerTarget::Volume);
    auto clip = std::make_unique<AudioClip>("tone", audio_test::Tone(1.0f, 44100, 0.5f, 440));
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = clip.get();
    source->loop = true;
    source->outputAudioMixerGroup = sfx;
    source->Play();
    Mix(400);
    mixer.SetFloat("Vol - SFX", -6.0206f);
    Mix(400);
    source->Stop();
    AudioDevice::Close();  // the writer completes the file when the device closes

    std::ifstream in(wave, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto pcm = AudioFile::Decode(bytes);
    ASSERT_TRUE(pcm) << "no readable WAV at " << wave;
    ASSERT_EQ(pcm->channels, 1);

    // Peaks of 10 ms windows; the loud part and the halved part form two plateaus.
    int window = pcm->frequency / 100;
    std::vector<float> peaks;
    for (size_t at = 0; at + window <= pcm->samples.size(); at += window) {
        int peak = 0;
        for (int i = 0; i < window; ++i) peak = std::max(peak, std::abs(int(pcm->samples[at + i])));
        peaks.push_back(peak / 32768.0f);
    }
    float top = *std::max_element(peaks.begin(), peaks.end());
    ASSERT_GT(top, 0.2f) << "the clip is missing from the mix";
    std::vector<float> loud, soft;
    for (float p : peaks) {
        if (p > 0.8f * top)
            loud.push_back(p);
        else if (p > 0.35f * top && p < 0.65f * top)
            soft.push_back(p);
    }
    ASSERT_GE(loud.size(), 10u);
    ASSERT_GE(soft.size(), 10u);
    EXPECT_NEAR(Median(soft) / Median(loud), 0.5012f, 0.5012f * 0.05f);

    // It is the clip's tone: about 880 zero crossings a second inside the loud part.
    size_t first =
        std::find_if(peaks.begin(), peaks.end(), [&](float p) { return p > 0.8f * top; }) - peaks.begin();
    size_t from = (first + 2) * window, span = pcm->frequency / 10;
    ASSERT_LT(from + span, pcm->samples.size());
    int crossings = 0;
    for (size_t i = from + 1; i < from + span; ++i)
        crossings += (pcm->samples[i - 1] < 0) != (pcm->samples[i] < 0);
    EXPECT_NEAR(crossings * 10, 880, 40);
}

// A volume of 2 sounds twice as loud as 1 on OpenAL, as the sources hand it over on every device; a low-pass
// filter component added to the source's object takes most of a high tone away.
TEST_F(OpenALWaveTest, AVolumeOfTwoDoublesTheSoundAndALowPassComponentMufflesIt) {
    ASSERT_TRUE(AudioDevice::Open(AudioBackendKind::OpenAL)) << "OpenAL Soft's file writer did not open";
    auto clip = std::make_unique<AudioClip>("tone", audio_test::Tone(1.0f, 44100, 0.2f, 4000));
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = clip.get();
    source->loop = true;
    source->Play();
    Mix(400);
    source->volume = 2;
    Mix(400);
    source->gameObject()->AddComponent<AudioLowPassFilter>()->cutoffFrequency = 500;
    Mix(400);
    source->Stop();
    AudioDevice::Close();

    std::vector<float> peaks = WindowPeaks(wave);
    ASSERT_GE(peaks.size(), 100u) << "no readable WAV at " << wave;
    // Each third of the run, less its edges.
    size_t third = peaks.size() / 3;
    auto part = [&](size_t i) {
        return Median(std::vector<float>(peaks.begin() + i * third + 8, peaks.begin() + (i + 1) * third - 8));
    };
    float plain = part(0), doubled = part(1), muffled = part(2);
    ASSERT_GT(plain, 0.05f) << "the tone is missing from the mix";
    EXPECT_NEAR(doubled / plain, 2.0f, 0.15f);
    EXPECT_LT(muffled, 0.5f * doubled);
}

// The mixer's reverb level on OpenAL: a short burst played dry stops with its clip; with its group's reverb
// at 0 dB, the room rings on after the clip has ended.
TEST_F(OpenALWaveTest, AGroupsReverbLeavesATailAfterTheSoundEnds) {
    ASSERT_TRUE(AudioDevice::Open(AudioBackendKind::OpenAL)) << "OpenAL Soft's file writer did not open";
    auto* backend = dynamic_cast<OpenALAudioBackend*>(&AudioDevice::backend());
    ASSERT_NE(backend, nullptr);
    ASSERT_TRUE(backend->hasReverb()) << "OpenAL Soft offers EFX and its reverb";
    AudioMixer mixer;
    AudioMixerGroup* sfx = mixer.AddGroup("SFX");
    mixer.Expose("Reverb - SFX", sfx, AudioMixerTarget::Reverb);
    auto clip = std::make_unique<AudioClip>("burst", audio_test::Tone(0.1f, 44100, 0.5f, 600));
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = clip.get();
    source->outputAudioMixerGroup = sfx;
    // Dry, then wet; each burst gets 700 ms of the mix.
    mixer.SetFloat("Reverb - SFX", -80);
    source->Play();
    Mix(700);
    mixer.SetFloat("Reverb - SFX", 0);
    source->Play();
    Mix(700);
    AudioDevice::Close();

    std::vector<float> peaks = WindowPeaks(wave);
    ASSERT_GE(peaks.size(), 120u) << "no readable WAV at " << wave;
    // Each burst begins where the mix first gets loud after a quiet stretch.
    std::vector<size_t> starts;
    for (size_t i = 0; i < peaks.size(); ++i)
        if (peaks[i] > 0.2f && (starts.empty() || i > starts.back() + 40)) starts.push_back(i);
    ASSERT_EQ(starts.size(), 2u) << "two bursts";
    // From 150 ms to 450 ms after each start: the clip is over, only the room can still sound.
    auto tail = [&](size_t start) {
        return *std::max_element(peaks.begin() + start + 15, peaks.begin() + std::min(start + 45, peaks.size()));
    };
    EXPECT_LT(tail(starts[0]), 0.005f) << "the dry burst rings on";
    EXPECT_GT(tail(starts[1]), 0.01f) << "the reverb left no tail";
}
