// Sound files decode to what was encoded; anything else is refused with a reason.
#include "engine/audio/AudioFile.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/support/TestSupport.h"

using namespace engine;

// Sends generated sound through the encoder and back through the decoder, in both WAV and Ogg
// form, then feeds the decoder bytes that are wrong in various ways. Good data must keep its
// channels, rate and frame count. Bad data must give either nothing or no more frames than were
// encoded. Clips are built on the same decoding and add a name, which appears in the log when
// loading fails.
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
        // Ogg compression loses detail, so its samples are not compared, only their number and
        // format. WAV must return them unchanged.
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
    // The reason is handed to the caller through the optional error string, apart from the log
    // line that clip loading writes.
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
    // Samples of both channels are interleaved, giving 48000 values. The clip reports 24000
    // because it counts per channel, and 24000 / 16000 is 1.5 s.
    stereo.samples.assign(16000 * 2 * 3 / 2, 0);  // 1.5 s of two channels
    auto bytes = AudioFile::Encode(stereo, AudioFileFormat::Wav);
    auto clip = AudioClip::FromBytes("stereo", bytes);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 16000);
    EXPECT_EQ(clip->samples(), 24000);
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
}

// Headers that lie about their size, and files cut short, give at most the samples really there.
TEST(AudioFileTest, LyingAndTruncatedFilesNeverYieldMoreThanTheyHold) {
    PcmData tone = audio_test::Tone(0.2f, 8000);
    auto wav = AudioFile::Encode(tone, AudioFileFormat::Wav);
    auto ogg = AudioFile::Encode(tone, AudioFileFormat::Ogg);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    auto huge = wav;
    // In the plain 44-byte WAV header this size fills bytes 40 to 43. Setting all four to 0xff
    // claims about 4 GB, so the decoder must go by the bytes it was given.
    for (int i = 0; i < 4; ++i) huge[40 + i] = 0xff;  // the data chunk's size
    cases.push_back({"wav claiming 4 GB", huge});
    cases.push_back({"wav cut in half", {wav.begin(), wav.begin() + wav.size() / 2}});
    cases.push_back({"ogg cut in half", {ogg.begin(), ogg.begin() + ogg.size() / 2}});
    // The header is complete and still promises samples, but none follow.
    cases.push_back({"header only", {wav.begin(), wav.begin() + 44}});
    // These four letters open every Ogg page, so the data looks like Ogg at first glance and has
    // to be refused further in.
    std::vector<uint8_t> magic = {'O', 'g', 'g', 'S'};
    magic.resize(200, 0x33);
    cases.push_back({"ogg magic then noise", magic});
    // Every 37th byte flipped in turn, through the headers and into the audio.
    for (const auto* file : {&wav, &ogg})
        for (size_t at = 0; at < std::min<size_t>(file->size(), 1200); at += 37) {
            // Each case damages a fresh copy, so exactly one byte differs from the good file. XOR
            // with a non-zero value is certain to change it.
            auto damaged = *file;
            damaged[at] ^= 0xa5;
            cases.push_back({"one damaged byte", damaged});
        }
    for (const Case& c : cases) {
        auto pcm = AudioFile::Decode(c.bytes);
        // Refusing the file is as good as decoding it. Only a decoded result has a limit, the
        // frame count of the original tone.
        if (pcm) {
            EXPECT_LE(pcm->frames(), tone.frames()) << c.what;
        }
    }
}
