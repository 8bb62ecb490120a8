// Races on the bundles the content build made, whose drivers read the navigation mesh baked into the world's
// gameplay bundle and whose scene switches on only the raced track, finish exactly as the same seeded races
// do on the bundles as they were (the mesh built from the road at load, every track on at load): the same
// order, times, put-backs and result record, on every world.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>

#include "apps/race_runner/NavMeshAtLoadFolder.h"
#include "apps/race_runner/RaceRunner.h"
#include "apps/race_runner/RaceRunnerContent.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleArchive.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/nav/NavMeshData.h"
#include "tests/apps/race_runner/RunnerSetups.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

namespace {

const std::string kBuilt = std::string(GAME_CONTENT_OUT) + "/Android";

// Whether the world's gameplay bundle in `folder` carries its mesh baked (else as road triangles).
bool MeshIsBaked(const std::string& folder, const std::string& world) {
    engine::AssetBundle* bundle =
        engine::AssetBundle::LoadFromFile(folder + "/gameplay_" + world, "navmesh-check-" + world);
    EXPECT_NE(bundle, nullptr) << folder;
    if (!bundle) return false;
    auto* text = dynamic_cast<engine::TextAsset*>(bundle->LoadAsset("navmesh_" + world, "TextAsset"));
    EXPECT_NE(text, nullptr);
    const bool baked = text && engine::NavMeshData::IsBaked(text->bytes());
    if (text && !baked) {
        auto source = engine::ParseJson(text->text(), "navigation mesh source");
        EXPECT_TRUE(source && engine::NavMeshData::FromJson(*source)) << "the road triangles build a mesh";
    }
    bundle->Unload(true);
    return baked;
}

// How many tracks the world's gameplay scene in `folder` switches on when it loads.
int TracksOnAtLoad(const std::string& folder, const std::string& world) {
    std::unique_ptr<engine::BundleArchive> archive;
    {
        std::ifstream in(folder + "/gameplay_" + world, std::ios::binary);
        std::string error;
        archive = engine::BundleArchive::Open({std::istreambuf_iterator<char>(in), {}}, error);
        EXPECT_TRUE(archive) << error;
    }
    if (!archive || archive->scenes().empty()) return -1;
    std::string error;
    auto scene = engine::ParseJson(archive->Read(archive->scenes()[0].file, error).value_or(""), "scene");
    int on = 0;
    for (const engine::Json& o : scene ? (*scene)["objects"] : engine::Json::array())
        on += o.value("name", "").rfind("Track ", 0) == 0 && o.value("active", true);
    return on;
}

// One race from the bundle folder, its world's bundle let go afterwards so the next race reads its own.
RaceRunOutcome RaceFrom(const std::string& folder, const RaceInitializeData& setup) {
    RaceRunOutcome out;
    {
        RaceRunnerContent content(folder);
        out = RaceRunner::Run(setup);
    }
    auto unload = AssetBundles_System::Unload_AssetBundle("gameplay_" + setup.world);
    engine::Engine::RunUntilComplete(unload, 100);
    return out;
}

class BakedNavMeshRace : public testing_support::EngineTest, public ::testing::WithParamInterface<std::string> {};

}  // namespace

TEST_P(BakedNavMeshRace, FinishesAsTheSameRaceWithTheMeshBuiltAtLoad) {
    const std::string world = GetParam();
    const std::string atLoad = testing_support::MakeScratchDir("mesh-built-at-load");
    ASSERT_EQ(NavMeshAtLoadFolder::Make(kBuilt, atLoad, GAME_CONTENT_DIR "/worlds"), "");
    ASSERT_TRUE(MeshIsBaked(kBuilt, world));
    ASSERT_FALSE(MeshIsBaked(atLoad, world)) << "the other folder's races build the mesh at load";
    EXPECT_EQ(TracksOnAtLoad(kBuilt, world), 0);
    EXPECT_EQ(TracksOnAtLoad(atLoad, world), 6) << "three tracks, each both ways";

    const RaceInitializeData setup = runner_test::Setup(world, 2);
    const RaceRunOutcome baked = RaceFrom(kBuilt, setup);
    const RaceRunOutcome built = RaceFrom(atLoad, setup);
    ASSERT_TRUE(baked.finished && built.finished);
    ASSERT_EQ(baked.order.size(), 8u);
    EXPECT_EQ(baked.order, built.order) << "finish order and times";
    EXPECT_EQ(baked.grid, built.grid);
    EXPECT_EQ(baked.putBacks, built.putBacks);
    EXPECT_EQ(baked.positionChanges, built.positionChanges);
    EXPECT_EQ(runner_test::Fingerprint(baked.result), runner_test::Fingerprint(built.result));
}

INSTANTIATE_TEST_SUITE_P(Worlds, BakedNavMeshRace,
                         ::testing::Values("city", "coast", "desert", "snowy", "tropical"));
