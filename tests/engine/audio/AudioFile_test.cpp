// Sound files decode to what was encoded; anything else is refused with a reason.
#include "engine/audio/AudioFile.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/TestSupport.h"

using namespace engine;

TEST(AudioFileTest, WavAndOggRoundTripKeepShapeAndLength) {
    PcmData tone = audio_test::Tone(0.5f, 22050);
    struct Case {
        AudioFileFormat format;
        bool exact;
    };
    for (const Case& c : {Case{AudioFileFormat::Wav, true}, Case{AudioFileFormat::Ogg, false}}) {
        auto bytes = AudioFile::Encode(tone, c.format);
        ASSERT_FALSE(bytes.empty());
        auto back = AudioFile::Decode(bytes);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->channels, 1);
        EXPECT_EQ(back->frequency, 22050);
        EXPECT_EQ(back->frames(), tone.frames());
        if (c.exact) {
            EXPECT_EQ(back->samples, tone.samples);
        }
    }
}

TEST(AudioFileTest, GarbageAndEmptyBytesAreRefusedWithALogLine) {
    testing_support::LogCapture log;
    std::vector<uint8_t> garbage(300, 0x5a);
    std::string error;
    EXPECT_FALSE(AudioFile::Decode(garbage, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(AudioFile::Decode({}, &error));
    EXPECT_EQ(AudioClip::FromBytes("broken", garbage), nullptr);
    EXPECT_TRUE(log.Contains("\"broken\""));
    EXPECT_EQ(AudioClip::FromFile("/nonexistent/clip.wav"), nullptr);
}

TEST(AudioFileTest, ClipReportsLengthFrequencyAndChannels) {
    PcmData stereo;
    stereo.channels = 2;
    stereo.frequency = 16000;
    stereo.samples.assign(16000 * 2 * 3 / 2, 0);  // 1.5 s of two channels
    auto bytes = AudioFile::Encode(stereo, AudioFileFormat::Wav);
    auto clip = AudioClip::FromBytes("stereo", bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 16000);
    EXPECT_EQ(clip->samples(), 24000);
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
}
