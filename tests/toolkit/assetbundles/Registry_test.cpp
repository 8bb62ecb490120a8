/*
 * Checks the bundle registry with bundles written into the application's own folder: full and
 * partial loads, lookups by name and type, refusal of damaged files and forbidden names, and
 * unloading. A typical test writes a bundle with AddLocal, runs Load or Unload to the end, then
 * compares the registry record and the names in `events`. Earlier loads add to `events` as well,
 * so it is cleared before the step being judged.
 */
#include <gtest/gtest.h>

#include "engine/bundles/BundleWriter.h"
#include "engine/bundles/RenderAssets.h"
#include "engine/bundles/Sprite.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/GameObject.h"
#include "tests/toolkit/assetbundles/Fixture.h"

using testing_support::BundlesTest;
using testing_support::LogCapture;

namespace {

// Holds one asset each of three types. The sprite and the texture share the same image, so only
// the type and name tell them apart. The image is 2 x 2 pixels of 4 bytes, hence the 16 bytes.
std::string WorldsBundle() {
    engine::BundleWriter w;
    auto png = engine::RenderAssets::EncodePng(2, 2, std::vector<uint8_t>(16, 255));
    w.AddAsset("coast - 1", "Sprite", png);
    w.AddAsset("coast - 2", "Texture2D", png);
    w.AddAsset("Garage Car", "GameObject", R"({"name":"Garage Car"})");
    return *w.Write();
}

class RegistryTest : public BundlesTest {};

TEST_F(RegistryTest, FullLoadFromTheLocalFolderRegistersListsAndAnnounces) {
    AddLocal("ui_metagame_worlds", WorldsBundle());
    auto loader = Load("ui_metagame_worlds");
    EXPECT_TRUE(loader.complete);
    EXPECT_FLOAT_EQ(loader.progress, 1.0f);
    EXPECT_EQ(events, std::vector<std::string>{"ui_metagame_worlds"});
    // Bundle names are found in any case, unlike the asset names checked below.
    auto* r = AssetBundles_System::Return_Reference("UI_METAGAME_WORLDS");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->allReferences->size(), 3u);
    EXPECT_TRUE(r->Return_Sprite("coast - 1"));
    EXPECT_FALSE(r->Return_Sprite("coast - 2")) << "a texture of that name is not a sprite";
    EXPECT_FALSE(r->Return_Sprite("Coast - 1")) << "asset names match exactly";
    EXPECT_TRUE(r->Return_Texture2D("coast - 2"));
    EXPECT_TRUE(r->Return_GameObject("Garage Car"));
    EXPECT_EQ(r->Return_CountObjectType<engine::Sprite>(), 1);
    // The name exists but belongs to a sprite, so asking for a sound finds nothing.
    EXPECT_FALSE(r->Return_AudioClip<engine::Object>("coast - 1"));
}

TEST_F(RegistryTest, RegisteredNamesEndAtOnceIgnoringCase) {
    AddLocal("garage", WorldsBundle());
    Load("Garage");
    events.clear();
    AssetBundles_System::AssetBundleLoader loader;
    auto task = loader.Load_AssetBundle("garage", true);
    // Checked before any frame runs: a registered name ends the load inside the call. The loader
    // stays untouched, with `complete` false and progress 0, which sets this apart from a load
    // that failed, where `complete` is true.
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(loader.complete);
    EXPECT_FLOAT_EQ(loader.progress, 0.0f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(AssetBundles_System::references.size(), 1u);
}

TEST_F(RegistryTest, MissingBadOrEscapingLocalBundlesEndCompleteWithoutARecord) {
    AddLocal("cut", WorldsBundle().substr(0, 100));
    std::string mutated = WorldsBundle();
    // Overwrites the last 60 bytes and keeps the length, so this file is damaged without being
    // short, unlike "cut".
    for (size_t i = mutated.size() - 60; i < mutated.size(); ++i) mutated[i] = 'Z';
    AddLocal("mutated", mutated);
    // The content is sound, so the last two cases can only be turned down for their names.
    testing_support::WriteFile(streaming + "/outside", WorldsBundle());
    struct Case {
        std::string name;
        std::string logPart;  // empty: no log line at all
    };
    const Case cases[] = {
        {"nothing-here", ""},
        {"cut", "could not be opened"},
        {"mutated", "could not be opened"},
        {"../outside", "Refused the bundle name"},
        {streaming + "/outside", "Refused the bundle name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        events.clear();
        auto loader = Load(c.name);
        // Even a load that fails completes and announces the name as it was given, so a listener
        // hears of it; the missing record is the sign of failure.
        EXPECT_TRUE(loader.complete);
        EXPECT_EQ(events, std::vector<std::string>{c.name});
        EXPECT_FALSE(AssetBundles_System::Return_IsAssetBundleLoaded(c.name));
        if (c.logPart.empty())
            EXPECT_TRUE(log.lines().empty());
        else
            EXPECT_TRUE(log.Contains(c.logPart));
    }
    EXPECT_TRUE(AssetBundles_System::references.empty());
}

TEST_F(RegistryTest, PartialLoadListsOnlyTheAssetsAskedFor) {
    AddLocal("car - data", WorldsBundle());
    Load("car - data", false);
    auto* r = AssetBundles_System::Return_Reference("car - data");
    ASSERT_TRUE(r);
    // A partial load leaves the list unset rather than empty, and the bundle itself is registered
    // all the same.
    EXPECT_FALSE(r->allReferences);
    EXPECT_FALSE(r->Return_Sprite("coast - 1"));
    ASSERT_TRUE(testing_support::RunTask(
        AssetBundles_System::Load_AssetBundleAsset<engine::Sprite>("car - data", "coast - 1")));
    EXPECT_TRUE(r->Return_Sprite("coast - 1"));
    // The bundle holds this texture too, but only the sprite was asked for.
    EXPECT_FALSE(r->Return_Texture2D("coast - 2"));
    // An unregistered name does nothing.
    EXPECT_TRUE(testing_support::RunTask(AssetBundles_System::Load_AssetBundleAsset("nope", "x", "Sprite")));
}

TEST_F(RegistryTest, SceneBundlesKnowTheirScenePaths) {
    engine::BundleWriter w;
    // One scene name is the beginning of the other, so the lookup below has to match whole names.
    w.AddScene("Assets/Worlds/Coast/gameplay_coast.scene", R"({"objects":[]})");
    w.AddScene("Assets/Worlds/Coast/gameplay_coast_b.scene", R"({"objects":[]})");
    AddLocal("gameplay_coast", *w.Write());
    Load("gameplay_coast");
    auto* r = AssetBundles_System::Return_Reference("gameplay_coast");
    ASSERT_TRUE(r && r->scenePaths);
    // A scene bundle fills `scenePaths` and leaves the asset list unset.
    EXPECT_FALSE(r->allReferences);
    EXPECT_EQ(r->Return_ScenePath("gameplay_coast"), "Assets/Worlds/Coast/gameplay_coast.scene");
    // Scene names match exactly, and an unknown one gives an empty path.
    EXPECT_EQ(r->Return_ScenePath("Gameplay_Coast"), "");
    EXPECT_EQ(AssetBundles_Reference::Return_ScenePathName("garage.scene"), "garage");
    // The folder and both endings are dropped.
    EXPECT_EQ(AssetBundles_Reference::Return_ScenePathName("a/b.scene.scene"), "b");
}

TEST_F(RegistryTest, UnloadRemovesTheRecordDestroysItsAssetsAndAnnounces) {
    AddLocal("garage", WorldsBundle());
    Load("garage");
    // A handle turns false once its object is destroyed, which a plain pointer could not show.
    engine::Handle<engine::Object> car(
        AssetBundles_System::Return_Reference("garage")->Return_GameObject("Garage Car"));
    ASSERT_TRUE(car);
    events.clear();
    Unload("GARAGE");
    EXPECT_FALSE(car);
    EXPECT_FALSE(AssetBundles_System::Return_IsAssetBundleLoaded("garage"));
    // The event carries the name as the caller wrote it, not as it was registered, and comes even
    // for a bundle that was never loaded.
    EXPECT_EQ(events, std::vector<std::string>{"GARAGE"});
    events.clear();
    Unload("Never Loaded");
    EXPECT_EQ(events, std::vector<std::string>{"Never Loaded"});
}

TEST_F(RegistryTest, UnloadAllEmptiesTheRegistryAndThePlatform) {
    AddLocal("a", WorldsBundle());
    AddLocal("b", WorldsBundle());
    Load("a");
    Load("b");
    // Loaded straight into the platform, past the registry. Unloading everything has to remove it
    // as well, but it is not announced, so `events` holds just "a" and "b".
    engine::AssetBundle::LoadFromMemory(WorldsBundle(), "unregistered");
    events.clear();
    ASSERT_TRUE(testing_support::RunTask(AssetBundles_System::Unload_AssetBundles_All()));
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(AssetBundles_System::references.empty());
    EXPECT_TRUE(AssetBundles_System::Return_LoadedAssetBundles().empty());
}

TEST_F(RegistryTest, ManifestNameIsOnTheServerInAnyCaseAndShadersNeedNoRefresh) {
    // No download has run, so no server list exists yet and the manifest's own name is still
    // accepted.
    EXPECT_TRUE(AssetBundles_System::Return_BundleOnServer("assetbundles"));
    EXPECT_FALSE(AssetBundles_System::Return_BundleOnServer("garage"));
    AssetBundles_Config config;
    // Switches the manifest name from "AssetBundles" to the platform's, and the server check has
    // to follow, again in any case.
    config.downloadAssetBundles_UsePlatformNamedManifest = true;
    AssetBundles_Config::instance = &config;
    EXPECT_EQ(AssetBundles_System::Return_ManifestName(), "Android");
    EXPECT_TRUE(AssetBundles_System::Return_BundleOnServer("ANDROID"));
    EXPECT_FALSE(AssetBundles_System::Return_DoRefresh());
}

}  // namespace
