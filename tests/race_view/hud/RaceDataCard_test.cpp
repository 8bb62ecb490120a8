// The player's card on the race data panel with the built bundle "ui_metagame_menurace": an evolved car's
// portrait takes its element's card material, a plain car's none, an element outside the five keeps the
// card as it was, and without the bundle an evolved card has no material.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "race_view/hud/Canvas_RaceData.h"
#include "race_view/hud/RaceData_Player.h"
#include "tests/race_view/hud/HudFixture.h"
#include "toolkit/assetbundles/AssetBundles_System.h"

namespace {

class RaceDataCard : public hud_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        AssetBundles_System::streamingAssetsPath = std::string(GAME_CONTENT_OUT) + "/Android";
        Build();
        player = refs->raceData->Return_Player();
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(player->carImage);
    }
    void TearDown() override {
        engine::Task<void> unload = AssetBundles_System::Unload_AssetBundles_All();
        for (int i = 0; i < 60 && !unload.IsCompleted(); ++i) engine::Engine::RunFrame();
        AssetBundles_System::Reset();
        HudTest::TearDown();
    }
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
        const char* material;  // expected afterwards; none: no material
    } cases[] = {{"red", true, "Card Evo - Red"},       {"light", true, "Card Evo - Light"},
                 {"purple", false, "Card Evo - Light"},  // outside the five: kept as it was
                 {"blue", false, nullptr},                {"dark", true, "Card Evo - Dark"},
                 {"Dark", true, "Card Evo - Dark"}};
    for (const Case& c : cases) {
        player->Initialize("car0", c.element, c.evo);
        engine::Material* want = c.material ? cards->Return_Material(c.material) : nullptr;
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

}  // namespace
