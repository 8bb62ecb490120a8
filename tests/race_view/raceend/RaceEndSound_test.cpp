// The race-end screen's sound with the game's audio: the audio system on the null sound device (which
// records every start), the race's audio configuration and its built bundle "audio - race". A won race
// plays the "Victory" sting once when the count ends; a lost race plays none.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/race_audio/RaceAudioContent.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/audio/Audio_AssetBundles_System.h"
#include "toolkit/audio/Audio_Config.h"
#include "toolkit/audio/Audio_System.h"
#include "tests/race_view/raceend/RaceEndFixture.h"

namespace raceend_test {
namespace {

class RaceEndSound : public RaceEndTest {
protected:
    void SetUp() override {
        RaceEndTest::SetUp();
        engine::AudioDevice::Open(engine::AudioBackendKind::Null);
        engine::AudioDevice::nullBackend()->recording = true;
        AssetBundles_System::streamingAssetsPath = std::string(GAME_CONTENT_OUT) + "/Android";
        AssetBundles_System::AssetBundleLoader loader;
        auto load = loader.Load_AssetBundle("audio - race", true);
        engine::Engine::RunUntilComplete(load, 600);
        ASSERT_TRUE(AssetBundles_System::Return_Reference("audio - race")) << "the built race sounds";
        Audio_AssetBundles_System::Initialize();
        audioConfig = Audio_Config::FromJson(RaceAudioContent::AudioConfigJson());
        ASSERT_TRUE(audioConfig);
        Audio_Config::instance = audioConfig.get();
        Audio_System::Initialize();
    }
    void TearDown() override {
        RaceEndTest::TearDown();
        Audio_System::initializeAudioPiece.Clear();
        Audio_System::onPauseSfxVoiceAction.Clear();
        Audio_System::onWorldAudioSourceCreated.Clear();
        auto unload = AssetBundles_System::Unload_AssetBundles_All();
        engine::Engine::RunUntilComplete(unload, 60);
        Audio_Config::instance = nullptr;
        audioConfig.reset();
        engine::AudioDevice::Close();
    }
    // How often each clip started while the race-end screen ran to its continue button.
    int VictoriesAfter(const RaceResultData& result) {
        engine::AudioDevice::nullBackend()->played.clear();
        Start(Race(8, 1));
        manager->OnStarsPointsDifference(4, 10, 16);
        manager->OnOpenRaceEnd();
        RaceResultData r = result;
        manager->OnAllCarsReachedEnd(&r);
        RunUntil([&] { return ContinueShown(); });
        EXPECT_TRUE(ContinueShown());
        const auto& played = engine::AudioDevice::nullBackend()->played;
        return static_cast<int>(
            std::count_if(played.begin(), played.end(), [](auto& p) { return p.clip == "Victory"; }));
    }
    std::unique_ptr<Audio_Config> audioConfig;
};

TEST_F(RaceEndSound, AWonRacePlaysTheVictoryStingOnceAndALostRaceNone) {
    struct Case {
        const char* what;
        std::vector<int> places, points;
        bool win;
        int victories;
    } cases[] = {
        // Thresholds: half of all points (18) plus half of each mark: 20, 23 and 26.
        {"won, three stars", {1, 2, 3, 4, 5, 6, 7, 8}, {30, 1, 1, 1, 1, 1, 1, 1}, true, 1},
        {"won, one star", {1, 2, 3, 4, 5, 6, 7, 8}, {20, 4, 4, 4, 2, 1, 1, 0}, true, 1},
        {"lost in first place", {1, 2, 3, 4, 5, 6, 7, 8}, {8, 7, 6, 5, 4, 3, 2, 1}, false, 0},
        {"lost in last place", {8, 1, 2, 3, 4, 5, 6, 7}, {1, 8, 7, 6, 5, 4, 3, 2}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VictoriesAfter(Result(c.places, c.points)), c.victories);
        EXPECT_EQ(end->score->isPlayerWin, c.win);
        if (manager) manager->Deactivate();
        manager.reset();
    }
}

}  // namespace
}  // namespace raceend_test
