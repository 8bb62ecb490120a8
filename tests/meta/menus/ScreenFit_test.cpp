// The screen-shape adapter on wide and squarer screens, and the world pictures of the worlds bundle.

#include <gtest/gtest.h>

#include "engine/bundles/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Display.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "meta/menus/AspectRatioEx.h"
#include "meta/menus/WorldRender.h"
#include "tests/support/TestSupport.h"
#include "toolkit/assetbundles/AssetBundles_Reference.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

using engine::Vector3;

namespace {

// Checks two separate things. The first test sets a screen size, switches an object with an
// AspectRatioEx on and off, and compares the scaler, layout padding and car transform with the
// values expected for that shape. The second fills the static list of loaded bundles by hand and
// asks WorldRender for track pictures by world and number.
struct FitCase {
    const char* what;
    int width, height;
    bool fits;
};

class ScreenFit : public testing_support::EngineTest, public testing::WithParamInterface<FitCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager::CreateScene("Meta");
    }
};

TEST_P(ScreenFit, AppliesEveryFitRecordOnceOnScreensNoWiderThan179) {
    const FitCase& c = GetParam();
    engine::ui::Display::SetSize(c.width, c.height);
    engine::GameObject* screen = engine::GameObject::Create("Screen");
    auto* scaler = screen->AddComponent<engine::ui::CanvasScaler>();
    auto* layout = screen->AddComponent<engine::ui::HorizontalLayoutGroup>();
    engine::GameObject* car = engine::GameObject::Create("Car", screen->transform());
    car->transform()->SetLocalPosition({10, 20, 0});
    // Switched off before the adapter is added, so its fields and fit records are complete by the
    // first SetActive(true) in the loop below.
    screen->SetActive(false);
    auto* fit = screen->AddComponent<AspectRatioEx>();
    fit->canvasScaler = engine::Handle<engine::ui::CanvasScaler>(scaler);
    fit->MatchValue = 0.8f;
    fit->horizontalLayout = engine::Handle<engine::ui::HorizontalLayoutGroup>(layout);
    fit->gameObjectList.push_back(GameObjectFit{"car", engine::Handle<engine::GameObject>(car), {0.9f, 0.9f, 1}, {5, -4, 0}});
    // A record whose object handle is empty; the adapter has to pass over it without failing.
    fit->gameObjectList.push_back(GameObjectFit{"gone", {}, {2, 2, 2}, {1, 1, 1}});

    // The second round shows that the fit is not repeated. The car starts at (10, 20) with an
    // offset of (5, -4), so one fit gives (15, 16), while two would give (20, 12).
    for (int enabling = 0; enabling < 2; ++enabling) {
        screen->SetActive(true);
        screen->SetActive(false);
    }
    // On a screen that is too wide the adapter stays pending, even after being enabled twice.
    EXPECT_EQ(fit->isPendingAdapt, !c.fits);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.fits ? 0.8f : 0.0f);
    EXPECT_EQ(layout->padding.left, c.fits ? 158 : 0);
    const Vector3 pos = car->transform()->localPosition(), scale = car->transform()->localScale();
    EXPECT_FLOAT_EQ(pos.x, c.fits ? 15 : 10) << "the offset is added once";
    EXPECT_FLOAT_EQ(pos.y, c.fits ? 16 : 20);
    EXPECT_FLOAT_EQ(scale.x, c.fits ? 0.9f : 1);
}

// The cases close in on the limit from both sides: 1800/1000 = 1.8 is too wide, while 1790/1000 =
// 1.79 lies on the limit and still fits. 1920/1080 is about 1.78.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenFit,
                         testing::Values(FitCase{"2:1", 2000, 1000, false}, FitCase{"1.8:1", 1800, 1000, false},
                                         FitCase{"16:9", 1920, 1080, true}, FitCase{"1.79:1", 1790, 1000, true},
                                         FitCase{"4:3", 1024, 768, true}),
                         [](const testing::TestParamInfo<FitCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

class WorldPictures : public testing_support::EngineTest {
protected:
    // The reference list is static and its handles point at sprites this fixture owns, so it is
    // emptied before the sprites are freed and before another test can see the bundle.
    void TearDown() override {
        AssetBundles_System::references.clear();
        EngineTest::TearDown();
    }
    // Owns the sprites, since the bundle's references hold only handles. Through unique_ptr each
    // sprite keeps its address when the vector grows.
    std::vector<std::unique_ptr<engine::Sprite>> sprites;
    void LoadWorlds(std::vector<std::string> names) {
        auto ref = std::make_unique<AssetBundles_Reference>();
        ref->assetBundleName = "ui_metagame_worlds";
        // The list has to be created before the loop can push into it.
        ref->allReferences.emplace();
        for (auto& n : names) {
            sprites.push_back(std::make_unique<engine::Sprite>(n, std::make_unique<engine::Texture2D>(4, 4)));
            ref->allReferences->push_back({engine::Handle<engine::Object>(sprites.back().get()), "Sprite"});
        }
        AssetBundles_System::references.push_back(std::move(ref));
    }
};

TEST_F(WorldPictures, TrackPictureIsTheLowerCaseSpriteOfTheWorldsBundle) {
    EXPECT_EQ(WorldRender::REF(), nullptr);
    EXPECT_EQ(WorldRender::Return_Render("Desert", 3), nullptr) << "bundle not loaded";
    // The capital in "Coast - 1" is deliberate: the lookup lower-cases the world to "coast - 1",
    // which does not match it, so track 1 gives null.
    LoadWorlds({"desert - 3", "coast - 2", "Coast - 1"});
    ASSERT_NE(WorldRender::REF(), nullptr);
    struct {
        const char* world;
        int track;
        const char* sprite;
    } cases[] = {{"Desert", 3, "desert - 3"}, {"Coast", 2, "coast - 2"}, {"coast", 2, "coast - 2"},
                 {"Coast", 1, nullptr}, {"Snowy", 0, nullptr}};
    for (auto& c : cases) {
        engine::Sprite* s = WorldRender::Return_Render(c.world, c.track, true);
        // A null on either side becomes "none", so found and missing pictures share one comparison
        // and a null sprite is not dereferenced.
        EXPECT_EQ(s ? s->name() : "none", c.sprite ? c.sprite : "none") << c.world << " " << c.track;
    }
}

}  // namespace
