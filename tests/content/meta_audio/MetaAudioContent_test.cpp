// The meta game's sounds: every container and piece the menus, screens and scenes play is configured and
// finds its clip in "audio - metagame", as written and as the build packed it; the sounds are audible, the
// menu music is a loop of some length, and the written source is the same bytes every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "content/meta_audio/MetaAudioContent.h"
#include "content/meta_audio/MetaAudioSounds.h"
#include "content/race_audio/RaceAudioContent.h"
#include "engine/audio/AudioClip.h"
#include "engine/bundles/AssetBundle.h"
#include "tests/support/TestSupport.h"
#include "toolkit/audio/AudioContainer_Music.h"
#include "toolkit/audio/AudioContainer_Sfx.h"
#include "toolkit/audio/Audio_Config.h"

namespace {

// Checks the meta sounds in three forms: the configuration JSON, the clips generated in memory,
// and the bundle file already built under GAME_CONTENT_OUT. Each container and piece name in
// PlayedByTheGame is resolved by Reference to a bundle and clip name, which Clip then looks up
// among the generated sounds. The generated sounds are made once and shared by the fixture's
// tests. The write tests produce the bundle source in scratch folders and compare the results byte
// for byte.
struct Wanted {
    const char* container;
    std::string piece;
    bool music;
};

// What the game's code plays from these containers.
std::vector<Wanted> PlayedByTheGame() {
    // The flag decides whether Reference searches the music or the effect containers. The numbered
    // names are spelt out by the loops, so level 1 gives "Upgrade - Lv1" and star count 7 gives
    // "Creation - Engine - 7". A piece without a row here is not checked against the
    // configuration.
    std::vector<Wanted> w = {{"Music - Menu", "Menu", true}, {"UI (Menu)", "Click", false}};
    for (int level = 1; level <= 4; ++level) w.push_back({"UI (Meta)", "Upgrade - Lv" + std::to_string(level), false});
    for (const char* p : {"TierUp - Enter", "TierUp - Complete", "Get Star", "Star", "Creation - OpenDoor", "Creation - Waste",
                          "Unit - Evolve"})
        w.push_back({"UI (Meta)", p, false});
    for (int stars = 1; stars <= 7; ++stars) w.push_back({"UI (Meta)", "Creation - Engine - " + std::to_string(stars), false});
    return w;
}

class MetaAudioContentTest : public testing_support::EngineTest {
protected:
    static const RaceAudioSounds::Bundle& Sounds() {
        // Built on the first call and kept until the process ends. Clip hands out pointers into
        // it, which would dangle if each call returned a fresh bundle.
        static const RaceAudioSounds::Bundle bundle = MetaAudioSounds::Bundle();
        return bundle;
    }
    static const RaceAudioSounds::Clip* Clip(const std::string& name) {
        for (auto& c : Sounds().clips)
            if (c.name == name) return &c;
        return nullptr;
    }
    static std::unique_ptr<Audio_Config> Config() {
        // The meta containers are added to the race's configuration, so one Audio_Config serves
        // both. AddTo edits the JSON in place and must run before FromJson reads it.
        engine::Json json = RaceAudioContent::AudioConfigJson();
        MetaAudioContent::AddTo(json);
        return Audio_Config::FromJson(json);
    }
    // The clip reference of a configured piece; empty when the piece is not configured.
    static std::pair<std::string, std::string> Reference(Audio_Config& config, const Wanted& w) {
        AudioPiece* piece = nullptr;
        if (w.music) {
            if (auto* box = config.Return_MusicBox_ByName(w.container)) piece = box->Return_Music_ByName(w.piece);
        } else if (auto* box = config.Return_SfxBox_ByName(w.container)) {
            piece = box->Return_Sfx_ByName(w.piece);
        }
        // Index 0 is read only after the emptiness check. A piece without references gives the
        // same empty pair as a missing one, so the test reports a mismatch instead of reading past
        // the end.
        if (!piece || piece->assetBundles.empty()) return {};
        return {piece->assetBundles[0].assetBundleName, piece->assetBundles[0].assetReference};
    }
};

TEST_F(MetaAudioContentTest, EveryPieceTheGamePlaysIsConfiguredWithAClipOfTheBundle) {
    auto config = Config();
    ASSERT_TRUE(config);
    for (const Wanted& w : PlayedByTheGame()) {
        SCOPED_TRACE(std::string(w.container) + " / " + w.piece);
        const auto [bundle, clip] = Reference(*config, w);
        // EXPECT rather than ASSERT, so one run names every broken piece through the trace above.
        EXPECT_EQ(bundle, MetaAudioSounds::kBundle);
        EXPECT_NE(Clip(clip), nullptr) << clip;
    }
    // The race's own containers are still there.
    EXPECT_TRUE(config->Return_MusicBox_ByName("Music - Race"));
    EXPECT_TRUE(config->Return_SfxBox_ByName("UI (Race)"));
    EXPECT_TRUE(config->Return_MusicBox_ByName("Music - Menu")->Return_Music_ByName("Menu")->canLoop);
}

TEST_F(MetaAudioContentTest, TheSoundsAreAudibleAndTheMusicLoops) {
    for (auto& c : Sounds().clips) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.pcm.frames(), 0);
        int peak = 0;
        // Samples are widened to int because -32768 has no positive 16-bit counterpart; here it
        // counts as 32768.
        for (int16_t s : c.pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        // 32767 / 3 is 10922, so the loudest sample must reach about a third of full scale.
        EXPECT_GT(peak, 32767 / 3);
    }
    const RaceAudioSounds::Clip* music = Clip(MetaAudioSounds::kMenuMusicClip);
    ASSERT_NE(music, nullptr);
    // Frames divided by frequency give seconds: a clip at 22050 Hz would need 176400 frames.
    EXPECT_GE(music->pcm.frames(), music->pcm.frequency * 8) << "at least eight seconds before it repeats";
    // The end runs into the start without a jump.
    const auto& s = music->pcm.samples;
    EXPECT_LT(std::abs(static_cast<int>(s.back()) - static_cast<int>(s.front())), 4000);
}

TEST_F(MetaAudioContentTest, TheBuiltBundleHoldsEveryClip) {
    const std::string path = std::string(GAME_CONTENT_OUT) + "/AssetBundles/" + MetaAudioSounds::kBundle;
    std::string why;
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(path, MetaAudioSounds::kBundle, &why);
    ASSERT_NE(bundle, nullptr) << why;
    for (auto& c : Sounds().clips) {
        // The class is named in the request, and the static_cast rests on that.
        auto* clip = static_cast<engine::AudioClip*>(bundle->LoadAsset(c.name, engine::AudioClip::kAssetClass));
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_GT(clip->length(), 0) << c.name;
    }
    bundle->Unload(true);
}

TEST_F(MetaAudioContentTest, TheWrittenSourceIsTheSameEveryTime) {
    auto read = [](const std::string& dir) {
        std::map<std::string, std::string> files;
        for (auto& e : std::filesystem::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file()) continue;
            std::ifstream in(e.path(), std::ios::binary);
            // Paths are stored relative to the folder, otherwise the two scratch folders could
            // never compare equal. The sorted map also makes the order in which the directory is
            // walked irrelevant.
            files[std::filesystem::relative(e.path(), dir).string()] =
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return files;
    };
    const std::string a = testing_support::MakeScratchDir("meta-audio-a"), b = testing_support::MakeScratchDir("meta-audio-b");
    std::string error;
    ASSERT_TRUE(MetaAudioContent::WriteBundleSource(a, error)) << error;
    ASSERT_TRUE(MetaAudioContent::WriteBundleSource(b, error)) << error;
    const auto first = read(a);
    // Compared inside EXPECT_TRUE so that a mismatch does not print the contents of every sound
    // file.
    EXPECT_TRUE(first == read(b));
    EXPECT_TRUE(first.count("audio-metagame/bundle.json"));
    // One file per clip, plus bundle.json.
    EXPECT_EQ(first.size(), Sounds().clips.size() + 1);
}

TEST(MetaAudioWriter, AFolderThatCannotBeWrittenIsReported) {
    const std::string file = testing_support::MakeScratchDir("meta-audio-blocked") + "/plain-file";
    // The temporary stream closes at the end of this statement, so a plain file already stands
    // where the writer needs a folder, and nothing can be created beneath it.
    std::ofstream(file) << "x";
    std::string error;
    EXPECT_FALSE(MetaAudioContent::WriteBundleSource(file, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
