// The built economy, catalogue and tuning profile, as the game reads them from the content folder: every
// car tier names a catalogue car, every world of a tier exists with tracks its gameplay bundle holds, and
// the profile carries a preset for each benchmark quality.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "content/worlds/WorldSource.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/core/Engine.h"
#include "engine/core/JsonFields.h"
#include "engine/core/SceneManager.h"
#include "meta/data/Meta_Config.h"
#include "race/gameplay/RaceGameplay_SceneReferences.h"
#include "shell/game/AB_Config.h"
#include "shell/general/CarList_Config.h"
#include "shell/general/DemoData.h"
#include "tests/support/TestSupport.h"

namespace {

// Holds the three config assets that the tests read and a cache of the bundles they come from.
// SetUp fetches the assets through Asset, which opens bundles through Bundle; the tests use Bundle
// again for the worlds. The asset pointers are borrowed from the loaded bundles, so they are good
// only until TearDown.
class EconomyContentTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        economy = Asset<Meta_Config>("config", "Meta Config", Meta_Config::kAssetClass);
        catalogue = Asset<CarList_Config>("car - data", "Car List Config", CarList_Config::kAssetClass);
        profile = Asset<AB_Config>("config", "AB Config", AB_Config::kAssetClass);
        // A fatal failure here makes gtest skip the test body, so the tests use the three pointers
        // without checking them again.
        ASSERT_TRUE(economy && catalogue && profile);
    }

    void TearDown() override {
        // A test may have published the catalogue, which lives in a bundle, so the global is
        // cleared before the bundles are unloaded.
        CarList_Config::instance.reset();
        engine::AssetBundle::UnloadAllAssetBundles(true);
        EngineTest::TearDown();
    }

    // Opens a bundle at its first request and hands out the same pointer afterwards, so "config",
    // asked for twice in SetUp, is loaded once. Returns null when the load fails.
    engine::AssetBundle* Bundle(const std::string& name) {
        if (auto it = bundles.find(name); it != bundles.end()) return it->second;
        std::string error;
        engine::AssetBundle* b =
            engine::AssetBundle::LoadFromFile(std::string(GAME_CONTENT_OUT) + "/AssetBundles/" + name, name, &error);
        EXPECT_NE(b, nullptr) << name << ": " << error;
        // A failed load is stored as null too, so a later request for that name gets null without
        // a second attempt.
        bundles[name] = b;
        return b;
    }
    template <class T>
    T* Asset(const std::string& bundle, const std::string& name, std::string_view className) {
        // Null stands for a bundle that did not open, an asset that was not found or one of
        // another type; each is reported with bundle and asset name.
        engine::AssetBundle* b = Bundle(bundle);
        T* asset = b ? dynamic_cast<T*>(b->LoadAsset(name, className)) : nullptr;
        EXPECT_NE(asset, nullptr) << bundle << " / " << name;
        return asset;
    }

    std::map<std::string, engine::AssetBundle*> bundles;
    Meta_Config* economy = nullptr;
    CarList_Config* catalogue = nullptr;
    AB_Config* profile = nullptr;
};

TEST_F(EconomyContentTest, EveryCarTierNamesACatalogueCar) {
    // There may be more car tiers than worlds, but not fewer.
    ASSERT_GE(economy->carTier.size(), economy->worldPerTier.size());
    for (const std::string& car : economy->carTier) {
        const CarConfig* config = catalogue->Return_Config_ByName(car);
        ASSERT_NE(config, nullptr) << car;
        EXPECT_TRUE(config->released) << car;
        EXPECT_TRUE(config->Return_CarColor("classic")) << car;
    }
    EXPECT_EQ(economy->statUpgradePerTier.size(), economy->carTier.size());
    // A tier has at least one upgrade slot and at most one per level factor: with 5 factors, 5
    // slots pass and 6 fail.
    for (int slots : economy->statUpgradePerTier) {
        EXPECT_GT(slots, 0);
        EXPECT_LE(slots, static_cast<int>(economy->levelFactor.size()));
    }
}

TEST_F(EconomyContentTest, TheCatalogueHoldsTheNamedCarsAndAnElectricEngine) {
    ASSERT_GE(catalogue->vehicles.size(), 3u);
    for (const char* named : {"feributef8", "acunanx", "forustang", "pahuanyra", "gomi"})
        EXPECT_NE(catalogue->Return_Config_ByName(named), nullptr) << named;
    // SetUp leaves the global catalogue alone, so this test publishes it before it asks the demo
    // data for the selected car; TearDown clears it.
    CarList_Config::instance = catalogue;
    DemoData demo;
    EXPECT_EQ(catalogue->vehicles[static_cast<size_t>(demo.Return_SelectedCarIndexInGarage())]->name(),
              demo.playerCar);
    std::set<std::string> sounds;
    for (const auto& car : catalogue->vehicles) sounds.insert(car->carEngineAudioType);
    // Finding the text at position 0 makes this a prefix test: "Electric" would match, "NonElec"
    // would not.
    EXPECT_TRUE(std::any_of(sounds.begin(), sounds.end(), [](auto& s) { return s.rfind("Elec", 0) == 0; }));
}

TEST_F(EconomyContentTest, EveryWorldOfATierExistsWithTracksItsBundlesHold) {
    ASSERT_EQ(economy->worldPerTier.size(), 5u);
    EXPECT_EQ(economy->worldPerTier.front(), "coast");
    EXPECT_EQ(economy->enemyTierPowerDifference.size(), economy->worldPerTier.size());
    for (const std::string& world : economy->worldPerTier) {
        SCOPED_TRACE(world);
        const WorldData* data = nullptr;
        // The pointer goes into the economy's own list, so no record is copied here; it stays null
        // when no record bears the world's name.
        for (const WorldData& w : economy->worldData)
            if (w.worldName == world) data = &w;
        ASSERT_NE(data, nullptr);

        // The economy's record is the world's own: its track numbers and climates.
        auto source = WorldGenerator::LoadSource(std::string(std::getenv("GAME_SOURCE_DIR")) +
                                                 "/content/worlds/" + world + ".json");
        // Checked before std::get below, which throws when the variant holds the other
        // alternative.
        ASSERT_TRUE(std::holds_alternative<WorldSource>(source));
        // The record is wrapped in a config of its own so that it goes through the same JSON
        // conversion as the whole economy; element 0 is then this one world.
        MetaConfigData mine;
        mine.worldData = {*data};
        EXPECT_EQ(engine::ToJson(mine)["worldData"][0],
                  WorldGenerator::Return_WorldData(std::get<WorldSource>(source)));

        engine::AssetBundle* gameplay = Bundle("gameplay_" + world);
        ASSERT_NE(gameplay, nullptr);
        auto op = engine::SceneManager::LoadSceneAsync(gameplay->GetAllScenePaths().at(0));
        ASSERT_TRUE(op);
        // The load is asynchronous and moves on with the frames, so up to ten are run and the loop
        // stops early once it is done.
        for (int i = 0; i < 10 && !op->isDone; ++i) engine::Engine::RunFrame();
        ASSERT_TRUE(op->isDone && !op->failed);
        auto* refs = RaceGameplay_SceneReferences::instance;
        ASSERT_NE(refs, nullptr);
        engine::AssetBundle* visual = Bundle("visual_" + world);
        ASSERT_NE(visual, nullptr);
        // The visual scenes are not loaded; their paths, cut down to scene names, are enough to
        // look tracks up.
        std::set<std::string> visualScenes;
        for (auto& p : visual->GetAllScenePaths()) visualScenes.insert(engine::SceneManager::NameFromPath(p));
        ASSERT_LE(data->tracksMin, data->tracksMax);
        // Both ends count: a range of 0 to 2 checks tracks 0, 1 and 2. The number is the index
        // into the forward and inverse lists and the ending of the visual scene's name, such as
        // visual_coast_0.
        for (int track = data->tracksMin; track <= data->tracksMax; ++track) {
            ASSERT_GE(track, 0);
            ASSERT_LT(static_cast<size_t>(track), refs->tracks.size()) << track;
            EXPECT_TRUE(refs->tracks[static_cast<size_t>(track)]) << track;
            EXPECT_TRUE(refs->tracksInverse[static_cast<size_t>(track)]) << track;
            EXPECT_TRUE(visualScenes.count("visual_" + world + "_" + std::to_string(track))) << track;
        }
        EXPECT_FALSE(data->climates.empty());
        // The next round loads another gameplay scene and reads the same global references, so
        // this one is unloaded and given a few frames to go.
        engine::SceneManager::UnloadSceneAsync("gameplay_" + world);
        for (int i = 0; i < 3; ++i) engine::Engine::RunFrame();
    }
}

TEST_F(EconomyContentTest, TheProfileHasAPresetPerBenchmarkQualityAndTiersInOrder) {
    const AB_Data& d = profile->abData;
    ASSERT_EQ(d.graphics.size(), 6u);
    for (size_t i = 1; i < d.graphics.size(); ++i)
        EXPECT_GE(d.graphics[i].qualityLevel, d.graphics[i - 1].qualityLevel);
    ASSERT_FALSE(d.benchmarks.empty());
    // Strictly rising, unlike the quality levels above, which may repeat: two tiers with equal
    // memory fail.
    for (size_t i = 1; i < d.benchmarks.size(); ++i) EXPECT_GT(d.benchmarks[i].ram, d.benchmarks[i - 1].ram);
    // Each quality is used as an index into the presets, so with six of them 0 to 5 pass; a
    // negative value turns into a huge one in the cast and fails as well.
    for (const RamBenchmark& tier : d.benchmarks)
        for (auto q : {tier.defaultQuality, tier.result_A, tier.result_B, tier.result_C, tier.result_D})
            EXPECT_LT(static_cast<size_t>(q), d.graphics.size());
    EXPECT_GT(d.wallCrashSpeedReduce.length(), 1);
    EXPECT_EQ(d.default_GameplayInputMode, GameplayInputMode::Buttons);
}

}  // namespace
