/*
 * Loads bundles built in memory and checks the objects that come out, how long they live, and how
 * downloaded bundles are cached. BundleWriter makes the bytes, AssetBundle::LoadFromMemory opens
 * them, and the loader registered for an asset's class turns its bytes into an object when it is
 * asked for. The bundle keeps what it made, so a second request returns the same object, and
 * Unload(true) destroys it. Loaded bundles and their scenes are shared across the process, so each
 * test has to leave none behind.
 */
#include "engine/bundles/AssetBundle.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/bundles/AssetLoaders.h"
#include "engine/bundles/BundleCache.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/bundles/RenderAssets.h"
#include "engine/bundles/Sprite.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

class AssetBundleTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        // Unloading comes first, while the engine is still up, and covers bundles that a test left
        // open or abandoned at a failed assertion.
        AssetBundle::UnloadAllAssetBundles(true);
        EngineTest::TearDown();
    }
};

TEST_F(AssetBundleTest, LoadsEachKindAndDestroysThemOnUnload) {
    BundleWriter w;
    // Pixels are four bytes each, so a 3 x 2 image needs 24; all are 9, which the pixel check
    // below reads back.
    w.AddAsset("Icon", "Sprite", RenderAssets::EncodePng(3, 2, std::vector<uint8_t>(24, 9)));
    w.AddAsset("Evo", "Texture2D", RenderAssets::EncodePng(2, 2, std::vector<uint8_t>(16, 40)));
    w.AddAsset("Paint", "Material",
               R"({"shader":"Game/Car Body","renderQueue":2450,"keywords":["_EMISSION"],
                   "properties":{"Metallic":1,"_Color":[1,0,0,1],"_Emission_Texture":{"texture":"Evo"}}})");
    w.AddAsset("Car", "GameObject", R"({"name":"Car","children":[{"name":"Body"}]})");
    w.AddAsset("Note", "TextAsset", "text");
    AssetBundle* b = AssetBundle::LoadFromMemory(*w.Write(), "car - test");
    ASSERT_TRUE(b);
    auto* sprite = dynamic_cast<Sprite*>(b->LoadAsset("Icon", "Sprite"));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture()->width(), 3);
    EXPECT_EQ(sprite->texture()->pixels()[0], 9);
    auto* mat = dynamic_cast<Material*>(b->LoadAsset("Paint", "Material"));
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->renderQueue(), 2450);
    EXPECT_EQ(mat->shader()->name(), "Game/Car Body");
    EXPECT_FLOAT_EQ(mat->GetFloat("Metallic"), 1.0f);
    EXPECT_EQ(mat->GetColor("_Color"), (Color{1, 0, 0, 1}));
    // The material names its texture, and the bundle resolves that name to the very object a
    // direct load returns, not to a second copy.
    EXPECT_EQ(mat->GetTexture("_Emission_Texture"), b->LoadAsset("Evo", "Texture2D"));
    EXPECT_TRUE(mat->IsKeywordEnabled("_EMISSION"));
    auto* car = dynamic_cast<GameObject*>(b->LoadAsset("Car", "GameObject"));
    ASSERT_TRUE(car);
    EXPECT_EQ(car->transform()->childCount(), 1);
    EXPECT_FALSE(b->LoadAsset("Icon", "Texture2D")) << "class must match exactly";
    // Indexes follow the order of adding, from 0: Icon, Evo, Paint, Car, Note. Loading by name and
    // by index must give one pointer.
    EXPECT_EQ(b->LoadAsset("Note", "TextAsset"), b->LoadAsset(4)) << "an asset is made once";

    // The handle notices that its object has been destroyed, which the plain pointer car could not
    // show after the unload.
    Handle<Object> held(car);
    b->Unload(true);
    EXPECT_FALSE(held);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleTest, UnknownClassesAndBadBytesSkipTheAssetWithALogLine) {
    testing_support::LogCapture log;
    BundleWriter w;
    w.AddAsset("Mystery", "NoSuchClass", "{}");
    w.AddAsset("Broken", "Texture2D", "not a png");
    w.AddAsset("Fine", "TextAsset", "ok");
    AssetBundle* b = AssetBundle::LoadFromMemory(*w.Write(), "mixed");
    ASSERT_TRUE(b);
    // One bad asset must not cost the rest: of three, only \"Fine\" loads, and the other two each
    // leave a log line.
    EXPECT_EQ(b->LoadAllAssets().size(), 1u);
    EXPECT_TRUE(log.Contains("'Mystery' skipped"));
    EXPECT_TRUE(log.Contains("'Broken' skipped"));
}

TEST_F(AssetBundleTest, OtherModulesRegisterTheirAssetKinds) {
    struct Clip : Object {
        using Object::Object;
    };
    // The key has to equal the class name written into the bundle, since that picks the loader.
    // This one ignores the bytes, so \"RIFF\" need not be real audio.
    AssetLoaders::Register("TestClip", [](const AssetSource& s, std::string&) -> std::unique_ptr<Object> {
        return std::make_unique<Clip>(std::string(s.name));
    });
    BundleWriter w;
    w.AddAsset("Beep", "TestClip", "RIFF");
    AssetBundle* b = AssetBundle::LoadFromMemory(*w.Write(), "audio - test");
    EXPECT_TRUE(dynamic_cast<Clip*>(b->LoadAsset("Beep", "TestClip")));
}

TEST_F(AssetBundleTest, SceneBundlesAddTheirScenesUntilUnloaded) {
    BundleWriter w;
    const std::string path = "Assets/Worlds/Coast/gameplay_coast.scene";
    w.AddScene(path, R"({"objects":[{"name":"Track"}]})");
    AssetBundle* b = AssetBundle::LoadFromMemory(*w.Write(), "gameplay_coast");
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->isStreamedSceneAssetBundle());
    // Scenes are loaded by their full path but found afterwards by the file's base name, here
    // gameplay_coast.
    auto op = SceneManager::LoadSceneAsync(path);
    ASSERT_TRUE(op);
    // Loading finishes over later frames, so the engine has to run before the scene can be looked
    // up.
    Engine::RunUntil([&] { return op->isDone; }, 10);
    Scene* s = SceneManager::GetSceneByName("gameplay_coast");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->FindRoot("Track"));
    b->Unload(true);
    // Unloading the bundle withdraws its path, so the same call now gives no operation.
    EXPECT_FALSE(SceneManager::LoadSceneAsync(path));
}

TEST_F(AssetBundleTest, CacheKeepsOneVersionPerNameAndRefusesEscapingNames) {
    std::string parent = std::filesystem::path(BundleCache::root()).parent_path().string();
    Hash128 v1 = Hash128::Of("one"), v2 = Hash128::Of("two");
    ASSERT_TRUE(BundleCache::Store("Garage", v1, "one"));
    EXPECT_TRUE(BundleCache::IsVersionCached("garage", v1)) << "names are stored ignoring case";
    // A new version stored under the same name, in whatever case, replaces the old one: v1 is gone
    // once v2 is in.
    ASSERT_TRUE(BundleCache::Store("garage", v2, "two"));
    EXPECT_FALSE(BundleCache::IsVersionCached("garage", v1));
    EXPECT_EQ(*BundleCache::Read("garage", v2), "two");

    testing_support::LogCapture log;
    // Counts the entries beside the cache folder, so that a file written one level too high would
    // show up as a difference.
    auto before = std::distance(std::filesystem::directory_iterator(parent), {});
    // The names climb out directly, start at the root, are a bare parent step, or climb after
    // first going down: a/../../b ends one level above the cache.
    for (const char* bad : {"../x", "/tmp/x", "..", "a/../../b"}) {
        EXPECT_FALSE(BundleCache::Store(bad, v1, "evil")) << bad;
        EXPECT_FALSE(BundleCache::IsVersionCached(bad, v1));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(parent), {}), before);
    // This is where \"../x\" would have landed if it had simply been joined to the cache folder.
    EXPECT_FALSE(std::filesystem::exists(parent + "/x"));
    EXPECT_TRUE(log.Contains("refused the name"));
}

}  // namespace
