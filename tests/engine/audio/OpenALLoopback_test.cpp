// OpenAL Soft mixing only when asked: a tone rendered in pieces of any size comes out as exactly the frames
// asked for, at the tone's pitch and level, with no seam between pieces, and the source's play position is
// the number of frames mixed, however long the asking took.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {
class OpenALLoopbackTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SceneManager::CreateScene("Main");
    }
    void TearDown() override {
        EngineTest::TearDown();
        AudioDevice::Close();
    }
};

// The pitch of a steady tone from where it rises through zero: the whole cycles between the first and the
// last rising crossing (each placed between its two samples), over the time between them.
double Pitch(const std::vector<float>& s, int frequency) {
    double first = -1, last = -1;
    int cycles = -1;
    for (size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0) {
            const double at = static_cast<double>(i - 1) + s[i - 1] / (s[i - 1] - s[i]);
            if (first < 0) first = at;
            last = at;
            ++cycles;
        }
    return cycles > 0 ? cycles * frequency / (last - first) : 0;
}

// How much of `s` a sine of `hz` explains (0..1), at its best phase.
double SineFit(const std::vector<float>& s, int frequency, double hz) {
    double sc = 0, cc = 0, ss = 0, c2 = 0, s2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const double a = 2 * M_PI * hz * static_cast<double>(i) / frequency;
        sc += s[i] * std::sin(a), cc += s[i] * std::cos(a), ss += double(s[i]) * s[i];
        s2 += std::sin(a) * std::sin(a), c2 += std::cos(a) * std::cos(a);
    }
    return ss > 0 ? std::sqrt((sc * sc / s2 + cc * cc / c2) / ss) : 0;
}

double Peak(const std::vector<float>& s) {
    double p = 0;
    for (float v : s) p = std::max(p, static_cast<double>(std::fabs(v)));
    return p;
}
}  // namespace

TEST_F(OpenALLoopbackTest, AToneRenderedForNFramesGivesNFramesAtItsPitchAndLevel) {
    constexpr int kRate = 22050;
    ASSERT_TRUE(AudioDevice::OpenLoopback(kRate)) << "OpenAL Soft has no loopback device";
    EXPECT_EQ(AudioDevice::backendName(), "openal");
    auto clip = std::make_unique<AudioClip>("tone", audio_test::Tone(1.0f, kRate, 0.5f, 440));
    auto* source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip = clip.get();
    source->loop = true;
    source->volume = 0.8f;
    source->Play();
    Engine::RunFrame();

    // A sixtieth of a second of this rate is no whole number of frames: pieces of 367 and 368 frames, as a
    // frame-paced caller asks for them, then odd sizes.
    const std::vector<int> pieces = {367, 368, 367, 368, 1, 2000, 4410, 1337};
    std::vector<float> mix;
    int asked = 0;
    for (int n : pieces) {
        const std::vector<float> piece = AudioDevice::Render(n);
        ASSERT_EQ(piece.size(), static_cast<size_t>(n)) << "one channel: one float a frame";
        mix.insert(mix.end(), piece.begin(), piece.end());
        asked += n;
        EXPECT_NEAR(source->time(), static_cast<double>(asked) / kRate, 2.0 / kRate)
            << "the source plays on exactly by the frames mixed";
    }
    ASSERT_EQ(mix.size(), static_cast<size_t>(asked));

    // The tone throughout, its pieces joined without a seam: one sine explains the whole of it.
    EXPECT_NEAR(Pitch(mix, kRate), 440, 0.5);
    EXPECT_GT(SineFit(mix, kRate, 440), 0.99);
    EXPECT_LT(SineFit(mix, kRate, 452), 0.3) << "a neighbouring pitch does not fit";
    EXPECT_NEAR(Peak(mix), 0.5 * 0.8, 0.02) << "the clip's level times the source's volume";

    // Stopped, the next frames are silent.
    source->Stop();
    Engine::RunFrame();
    const std::vector<float> after = AudioDevice::Render(2205);
    ASSERT_EQ(after.size(), 2205u);
    EXPECT_LT(Peak(std::vector<float>(after.begin() + 256, after.end())), 1e-4);
}

// Two channels interleave; a layout OpenAL has no loopback for, or a device that mixes by itself, renders
// nothing and leaves the null device to play.
TEST_F(OpenALLoopbackTest, StereoInterleavesAndOtherLayoutsAndDevicesRenderNothing) {
    ASSERT_TRUE(AudioDevice::OpenLoopback(48000, 2));
    EXPECT_EQ(AudioDevice::Render(800).size(), 1600u);
    EXPECT_TRUE(AudioDevice::Render(0).empty());

    EXPECT_FALSE(AudioDevice::OpenLoopback(48000, 3));
    EXPECT_EQ(AudioDevice::backendName(), "null");
    EXPECT_TRUE(AudioDevice::Render(800).empty());
    EXPECT_FALSE(AudioDevice::OpenLoopback(0));
    EXPECT_EQ(AudioDevice::backendName(), "null");

    AudioDevice::Open(AudioBackendKind::Null);
    EXPECT_TRUE(AudioDevice::Render(800).empty());
}
