// The built world bundles: the gameplay scene loads from "gameplay_<world>" with its scene references and
// tracks and its baked navigation mesh, and "visual_<world>" holds one visual scene per track.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "content/worlds/WorldSource.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMeshData.h"
#include "engine/audio/AudioSource.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "race/presentation/AudioPause.h"
#include "race_view/audio/RaceAudioWorld_SceneReferences.h"
#include "toolkit/assetbundles_components/AssetBundles_AudioSourceController.h"
#include "tests/support/TestSupport.h"

// Checks the finished bundles of one world at a time, read from the build's output folder. The
// gameplay bundle is opened first and its single scene loaded by running engine frames, after
// which the scene's static reference objects give access to tracks, navigation mesh and ambience.
// The number of tracks found there then decides how many ambience objects and how many visual
// scenes the rest of the test expects. A log capture spans the loading, so a problem that is
// merely logged also fails the test.
class WorldBundlesTest : public testing_support::EngineTest,
                         public ::testing::WithParamInterface<std::string> {
protected:
    // Returns null after recording a failure, because a fatal assertion cannot be used in a
    // function that returns a value. Callers must therefore assert on the result before using it.
    engine::AssetBundle* Load(const std::string& name) {
        const std::string path = std::string(GAME_CONTENT_OUT) + "/AssetBundles/" + name;
        std::string error;
        engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(path, name, &error);
        EXPECT_NE(bundle, nullptr) << error;
        return bundle;
    }
};

TEST_P(WorldBundlesTest, GameplaySceneLoadsFromItsBundleAndEveryTrackHasAVisualScene) {
    const std::string world = GetParam();
    // Capturing starts before the first load, so the check of the log further down sees what the
    // bundle and the scene reported.
    testing_support::LogCapture log;
    engine::AssetBundle* gameplay = Load("gameplay_" + world);
    ASSERT_NE(gameplay, nullptr);
    const auto paths = gameplay->GetAllScenePaths();
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(engine::SceneManager::NameFromPath(paths[0]), "gameplay_" + world);
    auto op = engine::SceneManager::LoadSceneAsync(paths[0]);
    ASSERT_TRUE(op);
    // The load advances with the frames. The limit of ten makes a load that never finishes fail at
    // the next line instead of hanging the test.
    for (int i = 0; i < 10 && !op->isDone; ++i) engine::Engine::RunFrame();
    // A load can be done and still have failed, so both flags count.
    ASSERT_TRUE(op->isDone && !op->failed);
    auto* refs = RaceGameplay_SceneReferences::instance;
    ASSERT_NE(refs, nullptr);
    // The instance is static, so the scene's name shows that these references came from the world
    // under test.
    EXPECT_EQ(refs->gameObject()->scene()->name(), "gameplay_" + world);
    ASSERT_GE(refs->tracks.size(), 3u);
    for (size_t n = 0; n < refs->tracks.size(); ++n) {
        EXPECT_TRUE(refs->tracks[n]);
        EXPECT_TRUE(refs->tracksInverse[n]);
    }
    engine::Object* navmesh = gameplay->LoadAsset("navmesh_" + world, "TextAsset");
    EXPECT_EQ(refs->navMeshData.get(), navmesh) << "the scene's asset reference resolves inside its bundle";
    // The drivers' mesh comes baked: a race reads it instead of cutting it from the road.
    auto* baked = dynamic_cast<engine::TextAsset*>(navmesh);
    ASSERT_NE(baked, nullptr) << "the navigation mesh";
    // The format is checked before parsing, so data that was never baked is told apart from baked
    // data that cannot be read.
    ASSERT_TRUE(engine::NavMeshData::IsBaked(baked->bytes()));
    auto mesh = engine::NavMeshData::FromBaked(baked->bytes());
    ASSERT_NE(mesh, nullptr);
    EXPECT_GT(mesh->polygonCount(), 100);
    // A missing reference may be logged below error level, so the words "not found" fail the test
    // at whatever level they appear.
    for (auto& line : log.lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        EXPECT_EQ(line.text.find("not found"), std::string::npos) << line.text;
    }

    // The world's ambience: one object per track, each with its looping world source of the world's clip,
    // all off until the race switches the player's track on.
    auto* ambience = dynamic_cast<RaceAudioWorld_SceneReferences*>(IRaceAudioWorld_SceneReferences::instance.get());
    // The instance is held through an interface, and the cast reaches the track list of the
    // concrete class. A null instance also casts to null, so this one assertion covers a missing
    // object and one of another type.
    ASSERT_NE(ambience, nullptr) << "the gameplay scene has no ambience references";
    EXPECT_EQ(ambience->gameObject()->scene()->name(), "gameplay_" + world);
    ASSERT_EQ(ambience->tracks.size(), refs->tracks.size());
    for (size_t n = 0; n < ambience->tracks.size(); ++n) {
        SCOPED_TRACE("track " + std::to_string(n));
        ASSERT_TRUE(ambience->tracks[n]);
        EXPECT_FALSE(ambience->tracks[n]->gameObject()->activeSelf());
        // The track's object has just been found inactive, so the search has to include inactive
        // objects.
        auto* source = ambience->tracks[n]->gameObject()->GetComponentInChildren<engine::AudioSource>(true);
        ASSERT_NE(source, nullptr);
        EXPECT_TRUE(source->loop);
        auto* clip = source->gameObject()->GetComponent<AssetBundles_AudioSourceController>();
        ASSERT_NE(clip, nullptr);
        // The source's clip is named by bundle and asset instead of being read from the source
        // itself. For a world called "city" the asset is "Ambience - city".
        EXPECT_EQ(clip->bundleName, "audio - ambience");
        EXPECT_EQ(clip->assetReference, "Ambience - " + world);
        auto* pause = source->gameObject()->GetComponent<AudioPause>();
        ASSERT_NE(pause, nullptr);
        EXPECT_TRUE(pause->worldSound);
        EXPECT_EQ(pause->audioSource.get(), source);
    }

    engine::AssetBundle* visual = Load("visual_" + world);
    ASSERT_NE(visual, nullptr);
    auto visualPaths = visual->GetAllScenePaths();
    std::vector<std::string> names;
    for (auto& p : visualPaths) names.push_back(engine::SceneManager::NameFromPath(p));
    // Sorting makes the comparison independent of the order in which the bundle lists its scenes.
    // The whole lists are compared, so an extra scene fails just as a missing one does.
    std::sort(names.begin(), names.end());
    std::vector<std::string> expected;
    for (size_t n = 0; n < refs->tracks.size(); ++n)
        expected.push_back("visual_" + world + "_" + std::to_string(n));
    EXPECT_EQ(names, expected);
}

// The worlds come from the generator's own list, so a world added there is tested without a change
// here.
INSTANTIATE_TEST_SUITE_P(Worlds, WorldBundlesTest, ::testing::ValuesIn(WorldGenerator::DefaultWorlds()));
