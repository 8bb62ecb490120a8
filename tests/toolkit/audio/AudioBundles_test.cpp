// Clips of audio pieces taken from content bundles: one slot per bundle reference, filled when the bundle
// is registered and whenever the bundle event names that exact bundle.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/core/Application.h"
#include "tests/toolkit/audio/AudioSystemFixture.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_AssetBundles_System.h"

using namespace audio_test;

namespace {
// Encodes a half-second tone as the only asset of a bundle. The asset name becomes the clip's
// name, which the tests use to tell slots apart.
std::string WavBundle(const std::string& asset) {
    engine::BundleWriter w;
    auto wav = engine::AudioFile::Encode(Tone(0.5f), engine::AudioFileFormat::Wav);
    w.AddAsset(asset, "AudioClip", std::string(wav.begin(), wav.end()));
    return *w.Write();
}

// Writes two bundles and points one sound piece at both, before the audio system boots. piece
// points into the config's own vector, so that vector must not be resized during a test.
class AudioBundlesTest : public AudioSystemTest {
protected:
    void SetUp() override {
        AudioSystemTest::SetUp();
        streaming = testing_support::MakeScratchDir("audio-bundles");
        engine::Application::SetStreamingAssetsPath(streaming);
        AssetBundles_System::Reset();
        AssetBundles_System::Initialize_StreamingAssets();
        std::filesystem::create_directories(AssetBundles_System::streamingAssetsPath);
        // Each pair is the bundle's file name and the name of the one clip inside it.
        for (auto [bundle, asset] :
             {std::pair{"audio - metagame", "Click"}, std::pair{"audio - other", "Whoosh"}})
            std::ofstream(AssetBundles_System::streamingAssetsPath + "/" + bundle, std::ios::binary)
                << WavBundle(asset);
        piece = &config->sfxContainer[0].sfxContainer[0];  // "UI (Menu)" / "Click"
        // The order decides the slots: "Click" gets slot 0 and "Whoosh" slot 1. The names are
        // asset first, bundle second, the reverse of the pairs above.
        piece->assetBundles = {{"Click", "audio - metagame"}, {"Whoosh", "audio - other"}};
    }
    void TearDown() override {
        AudioSystemTest::TearDown();
        AssetBundles_System::Reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        std::filesystem::remove_all(streaming);
    }
    void Load(const std::string& name) {
        AssetBundles_System::AssetBundleLoader loader;
        auto task = loader.Load_AssetBundle(name, true);
        ASSERT_TRUE(engine::Engine::RunUntilComplete(task, 600));
    }
    void Unload(const std::string& name) {
        auto task = AssetBundles_System::Unload_AssetBundle(name);
        ASSERT_TRUE(engine::Engine::RunUntilComplete(task, 600));
    }
    // The bundle side is initialised first because slots are made, and filled from bundles already
    // loaded, while the audio system starts.
    void BootWithBundles() {
        Audio_AssetBundles_System::Initialize();
        Boot();
    }
    std::string streaming;
    AudioPiece_Sfx* piece = nullptr;
};
}  // namespace

TEST_F(AudioBundlesTest, EachReferenceOwnsASlotFilledWhenItsBundleLoads) {
    BootWithBundles();
    ASSERT_EQ(piece->clips.size(), 2u) << "the authored clip is replaced by one slot per reference";
    EXPECT_FALSE(piece->clips[0]);
    EXPECT_FALSE(piece->clips[1]);
    ASSERT_EQ(Audio_AssetBundles_System::pieces.size(), 2u);
    EXPECT_EQ(Audio_AssetBundles_System::pieces[1]->bundleRef, "audio - other");
    // A record keeps the slot number within its piece, so a bundle event can fill the right clip
    // without touching its neighbour.
    EXPECT_EQ(Audio_AssetBundles_System::pieces[1]->index, 1);
    EXPECT_EQ(config->sfxContainer[0].sfxContainer[1].clips.size(), 1u)
        << "a piece without references keeps its clips";

    Load("audio - metagame");
    ASSERT_TRUE(piece->clips[0]);
    EXPECT_EQ(piece->clips[0]->name(), "Click");
    EXPECT_NEAR(piece->clips[0]->length(), 0.5f, 1e-3);
    EXPECT_FALSE(piece->clips[1]) << "its own bundle is still missing";
    Audio_System::PlaySfx("UI (Menu)", "Click");  // may draw the empty slot: then nothing sounds
    Load("audio - other");
    EXPECT_EQ(piece->clips[1]->name(), "Whoosh");
}

TEST_F(AudioBundlesTest, AlreadyRegisteredBundleFillsAtOnceAndTheEventCompareIsExact) {
    Load("audio - other");
    BootWithBundles();
    ASSERT_TRUE(piece->clips[1]) << "filled during the audio system's start-up";
    // Emptied by hand while the bundle stays loaded. The events below are raised directly, so a
    // refill can come only from the name comparison.
    piece->clips[1].reset();
    AssetBundles_System::action.Invoke("Audio - Other");
    EXPECT_FALSE(piece->clips[1]) << "another spelling does not refill, though the registry would find it";
    AssetBundles_System::action.Invoke("audio - other");
    EXPECT_TRUE(piece->clips[1]);
}

TEST_F(AudioBundlesTest, UnloadEmptiesTheSlotAndStopsItsSound) {
    BootWithBundles();
    Load("audio - metagame");
    // Plays the bundle's clip on a pooled source, bypassing PlaySfx, whose draw might pick the
    // slot that is still empty.
    engine::AudioSource* s = Pooled(0);
    s->clip = piece->clips[0].get();
    s->Play();
    // Both effects are needed: the slot must not keep a clip whose bundle is gone, and a source
    // must not go on playing it.
    Unload("audio - metagame");
    EXPECT_FALSE(piece->clips[0]);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioBundlesTest, SecondInitializeRebuildsTheSlotsAndAddsRecords) {
    BootWithBundles();
    Load("audio - metagame");
    Audio_System::Initialize();
    // Records are appended, not replaced: 2 references registered twice make 4. The piece's clips
    // are rebuilt, so they stay at 2.
    EXPECT_EQ(Audio_AssetBundles_System::pieces.size(), 4u);
    ASSERT_EQ(piece->clips.size(), 2u);
    EXPECT_TRUE(piece->clips[0]) << "the registered bundle fills the rebuilt slot at once";
}
