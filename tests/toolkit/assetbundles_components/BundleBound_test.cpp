// Components that name assets by bundle: they fill in when their bundle loads (by its exact name) and
// follow later loads and unloads.
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFile.h"
#include "engine/bundles/AssetBundle.h"
#include "engine/bundles/BundleWriter.h"
#include "engine/bundles/RenderAssets.h"
#include "engine/bundles/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/core/Application.h"
#include "tests/engine/audio/AudioTestClips.h"
#include "tests/engine/ui/UiFixture.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"
#include "toolkit/assetbundles_components/AssetBundles_Animator.h"
#include "toolkit/assetbundles_components/AssetBundles_AudioSourceController.h"
#include "toolkit/assetbundles_components/AssetBundles_Image.h"
#include "toolkit/assetbundles_components/AssetBundles_Prefab.h"
#include "toolkit/assetbundles_components/AssetBundles_SpriteRenderer.h"

using namespace engine;
using namespace engine::ui;

namespace {
// Builds one bundle holding an asset for each kind of component under test. The picture is 4 x 2
// pixels at 4 bytes each, hence 32 bytes. "icon" and "other" share the same pixels, so tests tell
// them apart by object and not by look.
std::string HudBundle() {
    BundleWriter w;
    auto png = RenderAssets::EncodePng(4, 2, std::vector<uint8_t>(32, 200));
    w.AddAsset("icon", "Sprite", png);
    w.AddAsset("other", "Sprite", png);
    auto wav = AudioFile::Encode(audio_test::Tone(0.2f), AudioFileFormat::Wav);
    w.AddAsset("beep", "AudioClip", std::string(wav.begin(), wav.end()));
    // Position, rotation and scale all differ from the defaults, so a test can see whether the
    // template's transform was kept or replaced.
    w.AddAsset("Badge", "GameObject", R"({"name":"Badge","position":[5,6,7],"rotation":[0,45,0],"scale":[2,2,2]})");
    // Two states and one conditional transition are enough to show that the controller both
    // arrives and runs.
    w.AddAsset("Panel", "AnimatorController",
               R"({"parameters":[{"name":"Open","type":3}],"states":[{"name":"Idle"},{"name":"Open"}],
                   "transitions":[{"from":"Idle","to":"Open","conditions":[{"parameter":"Open"}]}],"defaultState":"Idle"})");
    return *w.Write();
}

// Puts the "hud" bundle file into a scratch streaming folder but does not load it, so each test
// decides whether its component exists before or after the bundle.
class BundleBound : public ui_testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The null backend lets sources play without any sound hardware.
        AudioDevice::Open(AudioBackendKind::Null);
        streaming = testing_support::MakeScratchDir("bound-bundles");
        // Set before the system is initialised, and before streamingAssetsPath is used for the
        // folder and file below.
        Application::SetStreamingAssetsPath(streaming);
        AssetBundles_System::Reset();
        AssetBundles_System::Initialize_StreamingAssets();
        std::filesystem::create_directories(AssetBundles_System::streamingAssetsPath);
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before any test loads it. Binary mode keeps the bytes from being translated.
        std::ofstream(AssetBundles_System::streamingAssetsPath + "/hud", std::ios::binary) << HudBundle();
    }
    void TearDown() override {
        UiTest::TearDown();
        // The registry is cleared before the bundles themselves are unloaded along with their
        // assets; the folder they were read from goes last.
        AssetBundles_System::Reset();
        AssetBundle::UnloadAllAssetBundles(true);
        AudioDevice::Close();
        std::filesystem::remove_all(streaming);
    }
    // Drives the engine until the load ends, so frames pass and bundle events fire inside this
    // call. The loader is local and has to stay alive until its task is done. A failed ASSERT
    // leaves only this helper, not the calling test.
    void Load(const std::string& name) {
        AssetBundles_System::AssetBundleLoader loader;
        auto task = loader.Load_AssetBundle(name, true);
        ASSERT_TRUE(Engine::RunUntilComplete(task, 600));
    }
    void Unload(const std::string& name) {
        auto task = AssetBundles_System::Unload_AssetBundle(name);
        ASSERT_TRUE(Engine::RunUntilComplete(task, 600));
    }
    // Returns the registry's own object, so comparisons check identity. "hud" must be loaded, as
    // the reference is used without a null check.
    static Object* Asset(const std::string& name, const std::string& cls) {
        return AssetBundles_System::Return_Reference("hud")->Return_Object(name, cls);
    }
    // Sets both names before any frame runs, so the component already has them when it starts. The
    // caller gets the Image and can reach the binding through GetComponent.
    Image* BoundImage(const std::string& bundle, const std::string& sprite) {
        auto* go = Place(canvasObject, "img", {0, 0}, {10, 10})->gameObject();
        auto* image = go->AddComponent<Image>();
        auto* bound = go->AddComponent<AssetBundles_Image>();
        bound->SetImage(image);
        bound->SetAssetBundleName(bundle);
        bound->SetSpriteName(sprite);
        return image;
    }
    std::string streaming;
};
}  // namespace

TEST_F(BundleBound, ImageFillsInWhenItsBundleLoadsByItsExactName) {
    Image* exact = BoundImage("hud", "icon");
    Image* otherCase = BoundImage("HUD", "icon");
    Engine::RunFrame();  // started before the bundle: nothing yet
    EXPECT_EQ(exact->sprite(), nullptr);
    Load("hud");
    EXPECT_EQ(exact->sprite(), Asset("icon", "Sprite"));
    EXPECT_EQ(otherCase->sprite(), nullptr);  // the event's name differs in case only
    // 4 x 2 is the size of the encoded picture, so the sprite was really decoded from the bundle.
    EXPECT_EQ(ReadSpriteInfo(exact->sprite()).size, Vector2(4, 2));
}

TEST_F(BundleBound, ImageSetFromCodeUpdatesAndMissingNamesClearOrKeep) {
    // Here the bundle comes first, so the image is filled by the component's own start in the next
    // frame and not by an event.
    Load("hud");
    Image* image = BoundImage("hud", "icon");
    Engine::RunFrame();
    auto* bound = image->GetComponent<AssetBundles_Image>();
    bound->SetSpriteName("other");
    bound->UpdateImage();
    EXPECT_EQ(image->sprite(), Asset("other", "Sprite"));
    // Giving an atlas name also switches getSpriteAtlas on. A missing atlas leaves the picture
    // alone, whereas a missing sprite in a loaded bundle clears it.
    bound->SetSpriteAtlasName("atlas");  // no such atlas: the sprite stays
    EXPECT_TRUE(bound->getSpriteAtlas);
    bound->UpdateImage();
    EXPECT_EQ(image->sprite(), Asset("other", "Sprite"));
    bound->SetSpriteAtlasName("");
    bound->SetSpriteName("missing");  // a registered bundle without it clears the sprite
    bound->UpdateImage();
    EXPECT_EQ(image->sprite(), nullptr);
}

TEST_F(BundleBound, AudioSourceClipFollowsItsBundleAndAMissingClipClearsIt) {
    auto* go = GameObject::Create("speaker");
    auto* source = go->AddComponent<AudioSource>();
    auto* bound = go->AddComponent<AssetBundles_AudioSourceController>();
    bound->bundleName = "hud";
    bound->assetReference = "beep";
    Engine::RunFrame();
    Load("hud");
    EXPECT_EQ(source->clip.get(), Asset("beep", "AudioClip"));
    // Changing the field does nothing by itself; the new name is looked up at the next load. A
    // name the bundle lacks sets the clip to null instead of keeping the old one.
    bound->assetReference = "gone";
    Unload("hud");
    Load("hud");
    EXPECT_EQ(source->clip.get(), nullptr);
}

TEST_F(BundleBound, ASourceMeantToPlayWhenAliveStartsWhenItsClipArrives) {
    struct Case {
        const char* what;
        bool playOnAwake, enabled, plays;
    };
    // The columns are playOnAwake, enabled and the expected result: the source starts only when
    // both are true, though the clip is assigned in all three cases.
    const Case cases[] = {{"plays when alive", true, true, true},
                          {"waits to be played", false, true, false},
                          {"switched off", true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* go = GameObject::Create("speaker");
        auto* source = go->AddComponent<AudioSource>();
        source->playOnAwake = c.playOnAwake;
        source->SetEnabled(c.enabled);
        auto* bound = go->AddComponent<AssetBundles_AudioSourceController>();
        bound->bundleName = "hud";
        bound->assetReference = "beep";
        Engine::RunFrame();
        // With no clip yet there is nothing to play, even for the source that wants to start at
        // once.
        EXPECT_FALSE(source->isPlaying());
        Load("hud");
        EXPECT_EQ(source->clip.get(), Asset("beep", "AudioClip"));
        EXPECT_EQ(source->isPlaying(), c.plays);
        // The next case needs an unloaded bundle, so that its own load raises the event, and no
        // earlier speaker still listening.
        Unload("hud");
        DestroyImmediate(go);
    }
}

TEST_F(BundleBound, AnimatorTakesTheBundlesController) {
    auto* go = GameObject::Create("panel");
    auto* animator = go->AddComponent<Animator>();
    auto* bound = go->AddComponent<AssetBundles_Animator>();
    bound->bundleName = "hud";
    bound->assetReference = "Panel";
    Engine::RunFrame();
    Load("hud");
    ASSERT_NE(animator->runtimeAnimatorController(), nullptr);
    // The controller's default state is active without any trigger.
    EXPECT_EQ(animator->currentState(), "Idle");
    animator->SetTrigger("Open");
    // The trigger is acted on when the animator updates, so a frame must pass before the state
    // changes.
    Engine::RunFrame();
    EXPECT_EQ(animator->currentState(), "Open");
}

TEST_F(BundleBound, PrefabIsPlacedAtTheOriginOfARotatedParentAndFollowsUnloadAndReload) {
    auto* holder = GameObject::Create("holder");
    // A turned and shifted parent exposes a prefab placed in world space: its local position would
    // not come out as zero.
    holder->transform()->SetLocalEulerAngles({0, 90, 0});
    holder->transform()->SetLocalPosition({1, 2, 3});
    auto* bound = holder->AddComponent<AssetBundles_Prefab>();
    bound->assetBundleName = "hud";
    bound->prefabName = "Badge";
    int placed = 0;
    bound->onInstantiatePrefabAction.Add([&](GameObject*) { ++placed; });
    Engine::RunFrame();
    Load("hud");
    ASSERT_TRUE(bound->currentPrefab);
    GameObject* badge = bound->currentPrefab.get();
    EXPECT_EQ(badge->name(), "Badge");
    EXPECT_EQ(badge->transform()->parent(), holder->transform());
    // The template has position (5, 6, 7) and scale 2; both are replaced by the identity because
    // usePrefabsTransform is left off.
    EXPECT_EQ(badge->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(badge->transform()->localScale(), Vector3(1, 1, 1));
    // A child at local zero sits exactly on its parent, whatever the parent's rotation, so the
    // world position is (1, 2, 3) within rounding.
    EXPECT_NEAR(glm::length(badge->transform()->position() - Vector3(1, 2, 3)), 0, 1e-5);
    Unload("hud");
    // A frame passes before the checks, leaving time for destruction that is put off to the end of
    // the frame.
    Engine::RunFrame();
    EXPECT_FALSE(bound->currentPrefab);
    EXPECT_EQ(holder->transform()->childCount(), 0);
    Load("hud");
    EXPECT_TRUE(bound->currentPrefab);
    // One placement for the first load and one for the reload; the unload adds none.
    EXPECT_EQ(placed, 2);
}

TEST_F(BundleBound, PrefabCanKeepTheTemplatesOwnTransform) {
    Load("hud");
    auto* holder = GameObject::Create("holder");
    auto* bound = holder->AddComponent<AssetBundles_Prefab>();
    bound->assetBundleName = "hud";
    bound->prefabName = "Badge";
    // Read when the prefab is placed, so it is set before the frame that starts the component. The
    // expected values below are the ones written in HudBundle.
    bound->usePrefabsTransform = true;
    Engine::RunFrame();
    ASSERT_TRUE(bound->currentPrefab);
    EXPECT_EQ(bound->currentPrefab->transform()->localPosition(), Vector3(5, 6, 7));
    EXPECT_EQ(bound->currentPrefab->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(BundleBound, SpriteRendererShowsTheBundlesSprite) {
    auto* go = GameObject::Create("flag");
    auto* renderer = go->AddComponent<SpriteRenderer>();
    auto* bound = go->AddComponent<AssetBundles_SpriteRenderer>();
    bound->assetBundleName = "hud";
    bound->spriteName = "icon";
    Engine::RunFrame();
    Load("hud");
    // The cast relies on the lookup having asked for class "Sprite". The renderer holds a texture,
    // so it is compared with the sprite's texture and not with the sprite.
    auto* sprite = static_cast<Sprite*>(Asset("icon", "Sprite"));
    EXPECT_EQ(renderer->sprite(), sprite->texture());
}
