// The race's synthesised sounds: every clip the race audio asks for is in the bundle it asks, each sound
// is audible and loops where it loops, the written sources are the same bytes every time, and the audio
// configuration names the mixer parameters and pieces the race sets and plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "content/race_audio/RaceAudioBundleSources.h"
#include "content/race_audio/RaceAudioContent.h"
#include "content/race_audio/RaceAudioSounds.h"
#include "engine/audio/AudioMixer.h"
#include "race_view/audio/RaceAudioCar_Config.h"
#include "tests/support/TestSupport.h"
#include "toolkit/audio/Audio_Config.h"

namespace {

// Synthesises the race's sound bundles once and measures their raw samples for loudness, length
// and the jump where a loop wraps. Clip finds a sound by bundle and clip name, and the test
// fixture keeps the bundles alive so its pointers stay valid. Written sources are compared through
// ReadFolder, while the mixer and its containers are checked on a configuration parsed from JSON.
// The last test follows the published car sound configuration through the lifetime of the object
// that publishes it.
class RaceAudioContentTest : public testing_support::EngineTest {
protected:
    static const std::vector<RaceAudioSounds::Bundle>& Bundles() {
        static const std::vector<RaceAudioSounds::Bundle> bundles = RaceAudioSounds::Bundles();
        return bundles;
    }
    static const RaceAudioSounds::Clip* Clip(const std::string& bundle, const std::string& clip) {
        // Both names have to match, since the race asks a particular bundle for each clip; the
        // right clip in the wrong bundle counts as missing.
        for (auto& b : Bundles())
            if (b.name == bundle)
                for (auto& c : b.clips)
                    if (c.name == clip) return &c;
        return nullptr;
    }
    static std::map<std::string, std::string> ReadFolder(const std::string& dir) {
        std::map<std::string, std::string> files;
        for (auto& e : std::filesystem::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file()) continue;
            std::ifstream in(e.path(), std::ios::binary);
            // Keys are relative to the folder, so the same file written under two roots gets the
            // same key.
            files[std::filesystem::relative(e.path(), dir).string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return files;
    }
};

TEST_F(RaceAudioContentTest, EveryClipTheRaceAsksForIsInItsBundle) {
    std::vector<std::pair<std::string, std::string>> wanted;
    const std::string general = "audio - car - general";
    for (const char* stem : {"GearChange_", "Crash_", "Bump_", "ExhaustFire_"})
        for (int i = 1; i <= 4; ++i) wanted.push_back({general, stem + std::to_string(i)});
    for (const char* name : {"Explosion", "Reverse", "Brakes", "Nitro_Loop", "Nitro_Start", "Nitro_Heavy", "Scrape",
                             "Draft", "HighSpeed", "Bump"})
        wanted.push_back({general, name});
    for (const std::string& g : RaceAudioSounds::GroundTypes()) {
        wanted.push_back({general, g + "_Base"});
        wanted.push_back({general, g + "_Skid"});
    }
    for (const std::string& type : RaceAudioSounds::EngineTypes())
        for (const char* suffix : {"_engine_start", "_idle", "_low_on", "_med_on", "_high_on"})
            wanted.push_back({"audio - engine - " + type, type + suffix});
    for (const std::string& piece : RaceAudioSounds::RaceInterfacePieces()) wanted.push_back({"audio - race", piece});
    for (int n = 1; n <= RaceAudioSounds::kMusicPieces; ++n)
        wanted.push_back({RaceAudioSounds::MusicBundle(n), RaceAudioSounds::MusicClip(n)});
    // The trailing underscore is part of the name; unlike the stems above, no number follows.
    wanted.push_back({"audio - world", "Impact_"});
    for (const std::string& world : RaceAudioSounds::Worlds())
        wanted.push_back({"audio - ambience", RaceAudioSounds::AmbienceClip(world)});
    for (auto& [bundle, clip] : wanted) {
        const RaceAudioSounds::Clip* c = Clip(bundle, clip);
        // Stops at the first missing clip, because the pointer is read just below.
        ASSERT_TRUE(c) << clip << " in " << bundle;
        int peak = 0;
        for (int16_t s : c->pcm.samples) peak = std::max(peak, std::abs(int(s)));
        // 3000 is roughly 9 percent of 16-bit full scale.
        EXPECT_GT(peak, 3000) << clip << " is nearly silent";
        // A fiftieth of a second, or 882 frames at 44100 Hz, so a clip cut down to a few samples
        // fails even if it is loud.
        EXPECT_GT(c->pcm.frames(), c->pcm.frequency / 50) << clip;
    }
}

TEST_F(RaceAudioContentTest, LoopsJoinWithoutAClick) {
    for (const char* clip : {"Nitro_Loop", "Scrape", "Asphalt_Base", "Dirt_Skid", "HighSpeed"}) {
        const RaceAudioSounds::Clip* c = Clip("audio - car - general", clip);
        ASSERT_TRUE(c);
        const auto& s = c->pcm.samples;
        int step = 0;
        // Finds the steepest step between neighbouring samples. The subtraction happens in int, so
        // going from -30000 to 30000 gives 60000 without overflowing.
        for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
        // The wrap from last sample to first may be hardly steeper than the sound's own steepest
        // step, which suits rough and smooth loops alike. For 0, 5, 9, 4 the step is 5 and the
        // wrap 4, which passes; for 0, 5, 9 the wrap is 9 against a limit of 6, which fails.
        EXPECT_LE(std::abs(s.front() - s.back()), step + 1) << clip;
    }
}

TEST_F(RaceAudioContentTest, TheWrittenSourcesAreTheSameBytesEveryTime) {
    const std::string a = testing_support::MakeScratchDir("race-audio-a"), b = testing_support::MakeScratchDir("race-audio-b");
    std::string error;
    ASSERT_TRUE(RaceAudioBundleSources::Write(a, error)) << error;
    ASSERT_TRUE(RaceAudioBundleSources::Write(b, error)) << error;
    auto first = ReadFolder(a), second = ReadFolder(b);
    // The sizes are compared first because they print as numbers, while the map comparison below
    // only says true or false.
    EXPECT_EQ(first.size(), second.size());
    EXPECT_TRUE(first == second);
    EXPECT_TRUE(first.count("audio-race-bgm-1/bundle.json"));
    // The folder has bare hyphens where the bundle's name, "audio - car - general", has spaces
    // around them.
    EXPECT_TRUE(first.count("audio-car-general/bundle.json"));
    std::filesystem::remove_all(a);
    std::filesystem::remove_all(b);
}

TEST_F(RaceAudioContentTest, TheAudioConfigurationExposesTheRacesParametersAndPieces) {
    auto config = Audio_Config::FromJson(RaceAudioContent::AudioConfigJson());
    ASSERT_TRUE(config);
    // Borrowed from the configuration, which has to outlive every use of the mixer below.
    engine::AudioMixer* mixer = config->audioMixer.get();
    ASSERT_TRUE(mixer);
    float v = 0;
    for (const char* p : {"Vol - Master", "Vol - SFX", "Vol - Music", "Vol - HUD", "Vol - World", "Lowpass - SFX",
                          "Lowpass - World", "Lowpass - Music", "Reverb - SFX"})
        EXPECT_TRUE(mixer->GetFloat(p, v)) << p;
    // The effects rest off (-80 dB) until the race turns them on (0 dB).
    for (const char* p : {"Lowpass - SFX", "Lowpass - World", "Lowpass - Music", "Reverb - SFX"}) {
        // The result is not checked here, as these four names are among the nine tested just
        // above.
        mixer->GetFloat(p, v);
        EXPECT_EQ(v, -80) << p;
    }
    auto* music = mixer->FindMatchingGroups("Music").front();
    // The gain at rest is read before the parameter changes, to show that the drop below comes
    // from the low-pass and was not there from the start.
    EXPECT_EQ(music->EffectiveHighGain(), 1);
    // 0 dB turns the low-pass fully on, after which less than a fifth of the high frequencies may
    // remain in the music group.
    mixer->SetFloat("Lowpass - Music", 0);
    EXPECT_LT(music->EffectiveHighGain(), 0.2f);
    ASSERT_TRUE(config->Return_MusicBox_ByName("Music - Race"));
    EXPECT_TRUE(config->Return_MusicBox_ByName("Music - Race")->Return_Music_ByName("Race 1"));
    ASSERT_TRUE(config->Return_SfxBox_ByName("UI (Race)"));
    for (const std::string& piece : RaceAudioSounds::RaceInterfacePieces())
        EXPECT_TRUE(config->Return_SfxBox_ByName("UI (Race)")->Return_Sfx_ByName(piece)) << piece;
}

TEST_F(RaceAudioContentTest, TheCarSoundsConfigurationIsPublishedWithTheRigTemplate) {
    {
        // The inner block sets the object's lifetime: it is destroyed at the closing brace, so the
        // check after the block sees the state once the publisher is gone.
        RaceAudioContent content;
        RaceAudioCar_Config* config = RaceAudioCar_Config::Return_Instance();
        // Compared by address, so the published instance has to be the publisher's own object and
        // not a copy.
        ASSERT_EQ(config, &content.carConfig());
        ASSERT_TRUE(config->audioCarPrefab);
        // Names and volumes are parallel lists, so each ground type needs a volume at the same
        // index.
        EXPECT_EQ(config->groundTypeNames.size(), config->groundTypeVolumes.size());
        EXPECT_GT(config->crashLowpassSlowdownCurve.length(), 1);
        // -80 is the level at which the low-pass parameters rest, so at 10 the curve has brought
        // the effect back to off.
        EXPECT_FLOAT_EQ(config->crashLowpassSlowdownCurve.Evaluate(10), -80);
    }
    EXPECT_FALSE(IRaceAudioCar_Config::instance);
}

}  // namespace
