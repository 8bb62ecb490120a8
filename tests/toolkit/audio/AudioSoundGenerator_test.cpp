// The generated content sounds decode as clips, repeat byte for byte, and the engine loop has no seam.
#include "toolkit/audio/AudioSoundGenerator.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"

// The sounds are generated twice in one process and their encoded bytes compared, so output that
// depends on the clock or on running random state would fail. Both lists are read by index, which
// makes the order of the generated sounds part of what is checked.
TEST(AudioSoundGeneratorTest, ThreeSoundsDecodeAndRepeatExactly) {
    auto sounds = audio_sounds::GenerateContentSounds();
    ASSERT_EQ(sounds.size(), 3u);
    struct Case {
        const char* name;
        const char* file;
        float minLength, maxLength;
    };
    std::vector<Case> cases = {{"Engine Loop", "engine_loop.wav", 0.99f, 1.01f},
                               {"Click", "click.wav", 0.02f, 0.1f},
                               {"Music Sting", "music_sting.ogg", 1.0f, 2.0f}};
    auto again = audio_sounds::GenerateContentSounds();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(sounds[i].name, cases[i].name);
        EXPECT_EQ(sounds[i].fileName, cases[i].file);
        auto clip = engine::AudioClip::FromBytes(sounds[i].name, sounds[i].bytes);
        ASSERT_TRUE(clip) << cases[i].name;
        EXPECT_GE(clip->length(), cases[i].minLength) << cases[i].name;
        EXPECT_LE(clip->length(), cases[i].maxLength) << cases[i].name;
        EXPECT_EQ(sounds[i].bytes, again[i].bytes) << cases[i].name;
    }
}

// When the loop wraps, the last sample is followed by the first, so their difference is the jump
// heard there. The limit scales with the wave's opening step: a step of 100 allows a seam below
// 2300.
TEST(AudioSoundGeneratorTest, EngineLoopEndsWhereItStarts) {
    engine::PcmData pcm = audio_sounds::EngineLoop();
    const auto& s = pcm.samples;
    ASSERT_GT(s.size(), 100u);
    int seam = std::abs(int(s.back()) - int(s.front()));
    int typicalStep = std::abs(int(s[1]) - int(s[0]));
    EXPECT_LT(seam, 3 * typicalStep + 2000) << "no click where the loop wraps";
}
