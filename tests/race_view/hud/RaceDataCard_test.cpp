// The player's card on the race data panel with the built bundle "ui_metagame_menurace": an evolved car's
// portrait takes its element's card material, a plain car's none, an element outside the five keeps the
// card as it was, and without the bundle an evolved card has no material; drawn on the software renderer,
// the evolved portrait shows in the material's colour.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "race_view/hud/Canvas_RaceData.h"
#include "race_view/hud/RaceData_Player.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/race_view/hud/HudFixture.h"
#include "tests/support/OffscreenRenderer.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

namespace {

// Checks which material the player's card holds after Initialize, first by comparing pointers and
// then by reading drawn pixels. The fixture points the bundle system at the built content and
// builds the HUD; a test that needs the cards loads their bundle itself before calling Initialize.
// The picture fixture reuses the same panel and teardown but opens a renderer first. Bundle state
// is static and shared between tests, so each teardown unloads and resets it.
class RaceDataCard : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        BuildPanel();
    }
    void BuildPanel() {
        AssetBundles_System::streamingAssetsPath = std::string(GAME_CONTENT_OUT) + "/Android";
        Build();
        player = refs->raceData->Return_Player();
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->carImage);
    }
    void TearDown() override {
        engine::Task<void> unload = AssetBundles_System::Unload_AssetBundles_All();
        // The unload advances with engine frames, so it gets up to 60 of them before Reset drops
        // the bundle state.
        for (int i = 0; i < 60 && !unload.IsCompleted(); ++i) engine::Engine::RunFrame();
        AssetBundles_System::Reset();
        HudTest::TearDown();
    }
    // Runs frames until the load completes or 120 have passed, then looks the bundle up; callers
    // must check the result for null before using it.
    AssetBundles_Reference* LoadCards() {
        AssetBundles_System::AssetBundleLoader loader;
        engine::Task<void> load = loader.Load_AssetBundle(RaceData_Player::CARD_BUNDLE, true);
        for (int i = 0; i < 120 && !load.IsCompleted(); ++i) engine::Engine::RunFrame();
        return AssetBundles_System::Return_Reference(RaceData_Player::CARD_BUNDLE);
    }
    RaceData_Player* player = nullptr;
};

TEST_F(RaceDataCard, AnEvolvedPortraitTakesItsElementsCardMaterial) {
    AssetBundles_Reference* cards = LoadCards();
    ASSERT_NE(cards, nullptr) << "build the content first";
    struct Case {
        std::string element;
        bool evo;
        // The rows run in order on one card, so each starts from the material the row before left:
        // "purple" expects Light only because "light" precedes it, and "blue" then proves that a
        // material gets cleared.
        const char* material;  // expected afterwards; none: no material
    } cases[] = {{"red", true, "Card Evo - Red"},       {"light", true, "Card Evo - Light"},
                 {"purple", false, "Card Evo - Light"},  // outside the five: kept as it was
                 {"blue", false, nullptr},                {"dark", true, "Card Evo - Dark"},
                 {"Dark", true, "Card Evo - Dark"}};
    for (const Case& c : cases) {
        player->Initialize("car0", c.element, c.evo);
        engine::Material* want = c.material ? cards->Return_Material(c.material) : nullptr;
        // A name missing from the bundle would make the expected pointer null too, and a card
        // without a material would then pass.
        if (c.material) {
            ASSERT_NE(want, nullptr) << c.material;
        }
        EXPECT_EQ(player->carImage->material(), want) << c.element << (c.evo ? " evolved" : "");
        EXPECT_EQ(player->carImage->tint, (engine::Color{1, 1, 1, 1})) << "the material alone colours it";
    }
}

TEST_F(RaceDataCard, WithoutTheBundleAnEvolvedPortraitHasNoMaterial) {
    player->Initialize("car0", "red", true);
    EXPECT_EQ(player->carImage->material(), nullptr);
}

class RaceDataCardPicture : public RaceDataCard {
protected:
    static constexpr int kW = 640, kH = 360;
    // Skips RaceDataCard::SetUp, which would build the panel before the renderer is open and the
    // screen size set.
    void SetUp() override {
        HudTest::SetUp();
        started = testing_support::OpenOffscreenRenderer(kW, kH);
        ASSERT_TRUE(started) << testing_support::kNoOffscreenRenderer;
        ScreenSize(kW, kH);
        auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = {0, 0.6f, 0, 1};
        BuildPanel();
    }
    void TearDown() override {
        // The HUD and bundles go while the renderer still exists; it is shut down last, and only
        // if it opened.
        RaceDataCard::TearDown();
        if (started) engine::RenderSystem::Shutdown();
    }
    // The mean colour of the middle of the portrait on this frame's screen.
    engine::Color Portrait() {
        Frame();
        engine::ui::Canvas::ForceUpdateCanvases();
        engine::Vector3 k[4];
        player->carImage->gameObject()->GetComponent<engine::ui::RectTransform>()->GetWorldCorners(k);
        // A quarter of each side is left out, so only the middle half is averaged: corners at x
        // 100 and 180 give w = 20 and samples from 120 to 159.
        const int w = static_cast<int>((k[2].x - k[0].x) / 4), h = static_cast<int>((k[2].y - k[0].y) / 4);
        engine::Texture2D shot(kW, kH);
        shot.ReadPixels({0, 0, kW, kH}, 0, 0);
        engine::Color sum{0, 0, 0, 0};
        int n = 0;
        for (int y = static_cast<int>(k[0].y) + h; y < static_cast<int>(k[2].y) - h; ++y)
            for (int x = static_cast<int>(k[0].x) + w; x < static_cast<int>(k[2].x) - w; ++x, ++n) sum = sum + shot.GetPixel(x, y);
        // A rectangle too small to sample gives zero colour instead of a division by zero.
        return n ? sum * (1.0f / n) : sum;
    }
    bool started = false;
};

TEST_F(RaceDataCardPicture, TheEvolvedPortraitShowsInItsCardMaterialsColour) {
    ASSERT_NE(LoadCards(), nullptr) << "build the content first";
    // A second of racing: the panel is in.
    manager->OnRaceStart();
    for (int i = 0; i < 60; ++i) {
        Frame();
        manager->EarlyStep();
        manager->Step();
    }
    player->Initialize("car0", "red", false);
    const engine::Color plain = Portrait();
    // The camera's background has no red or blue, so high values in both must come from the
    // portrait.
    EXPECT_GT(plain.r, 0.5f) << "the portrait is drawn over the camera's green";
    EXPECT_GT(plain.b, 0.5f);
    player->Initialize("car0", "red", true);
    const engine::Color evolved = Portrait();
    // "Card Evo - Red" is (1, 0.55, 0.5).
    EXPECT_NEAR(evolved.r, plain.r, 0.03f);
    // Expected values scale the plain reading, so the portrait's own colours needn't be known: a
    // plain green of 0.8 expects 0.44, give or take 0.03.
    EXPECT_NEAR(evolved.g, plain.g * 0.55f, 0.03f);
    EXPECT_NEAR(evolved.b, plain.b * 0.5f, 0.03f);
    player->Initialize("car0", "red", false);
    EXPECT_NEAR(Portrait().g, plain.g, 0.02f) << "plain again";
}

}  // namespace
